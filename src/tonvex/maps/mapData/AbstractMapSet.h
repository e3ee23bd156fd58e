#pragma once
#include <memory>
#include <string>

#include "runtime/system/Object.h"

namespace rt {
class Bitmap;
class BitmapData;
class Sprite;
}  // namespace rt

namespace tonvex {

class AbstractMapData;
class Game;
class Map;
class MapMaster;

// Base of the six worlds. A world gives the level its background picture, its range of block
// pictures and its layout reader; its set-up hands the frame range to the builder, draws the
// background, reads one of the three layouts (making the hazards) and starts the block build.
class AbstractMapSet : public rt::Object {
public:
    // Registry keys of the worlds are this prefix followed by the stage name.
    static constexpr const char* CLASS_PREFIX = "korvan.tonvex4.maps.mapData.";
    static constexpr int BACKGROUND_SIZE = 540;

    // The world of a stage, made by its registered class name; throws for a stage without one.
    static std::shared_ptr<AbstractMapSet> create(const std::string& stage,
                                                  const std::shared_ptr<MapMaster>& builder,
                                                  const std::shared_ptr<Game>& run);
    // Registers the six worlds under their qualified names, those not registered yet.
    static void registerWorlds();

    ~AbstractMapSet() override;

    // Frees the background's pixels and drops every reference. Idempotent.
    void dispose();

    std::string mapName;
    const std::shared_ptr<AbstractMapData>& mapData() const { return mapData_; }
    const std::shared_ptr<rt::Bitmap>& bmp() const { return bmp_; }

protected:
    struct WorldValues {
        const char* background;
        int beginNum;
        int fixedPropNum;
        int unfixedPropNum;
    };

    AbstractMapSet(const std::shared_ptr<MapMaster>& builder, const std::shared_ptr<Game>& run,
                   std::string stage);
    // Takes the world's values and reader, then runs the set-up.
    void setUp(const WorldValues& values, std::shared_ptr<AbstractMapData> reader);

private:
    void drawBackground(const std::string& symbol);

    std::weak_ptr<Game> run_;
    std::shared_ptr<MapMaster> builder_;
    std::shared_ptr<rt::Sprite> container_;
    std::shared_ptr<AbstractMapData> mapData_;
    std::string background_;
    std::shared_ptr<rt::BitmapData> bitmapData_;
    std::shared_ptr<rt::Bitmap> bmp_;
};

using AbstractMapSetPtr = std::shared_ptr<AbstractMapSet>;

}  // namespace tonvex
