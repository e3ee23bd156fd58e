#pragma once
#include <memory>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Sprite.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/geom/Point.h"

namespace tonvex {

class Game;
class Map;

// Base of everything that stands on the board and is drawn there. Its position is its
// container's position less the board origin (183, 40), in board pixels; its cell is the one
// that holds its centre. The run and the board are weak back-references: the board owns what
// stands on it, and the run owns the board.
class AbstractObject : public rt::EventDispatcher {
public:
    explicit AbstractObject(const std::shared_ptr<Game>& game);
    ~AbstractObject() override;

    const rt::Point& transSpeed() const { return transSpeed_; }
    virtual void xPos(double v);
    const rt::SpritePtr& container() const { return container_; }
    virtual double xPos() const;
    // Takes the art and the container out of their parents and drops them. Idempotent.
    virtual void dispose();
    void transSpeed(const rt::Point& v) { transSpeed_ = v; }
    const rt::SpritePtr& mainContainer() const { return mainContainer_; }
    void mainContainer(const rt::SpritePtr& layer) { mainContainer_ = layer; }
    const rt::DisplayObjectPtr& mc() const { return mc_; }
    virtual double yPos() const;
    virtual int xGrid() const;
    virtual int yGrid() const;
    rt::Point& aspect() { return aspect_; }
    const rt::Point& aspect() const { return aspect_; }
    virtual void mc(const rt::DisplayObjectPtr& art) { mc_ = art; }
    virtual void yPos(double v);

    std::shared_ptr<Game> game() const { return game_.lock(); }
    std::shared_ptr<Map> map() const { return map_.lock(); }

    bool isExist = false;
    int itemWid = 30;
    int itemHei = 30;

protected:
    // Puts the container on the floor layer (the first child) of a display row; nothing when the
    // row or the layer is missing.
    void toFloorLayer(int row);

    int _xGrid = 0;
    int _yGrid = 0;
    int _prevXGrid = 0;
    int _prevYGrid = 0;

private:
    // The container of a disposed object is gone: reading or moving it is an error.
    rt::Sprite& requireContainer() const;

    std::weak_ptr<Game> game_;
    std::weak_ptr<Map> map_;
    rt::SpritePtr container_;
    rt::SpritePtr mainContainer_;
    rt::DisplayObjectPtr mc_;
    rt::Point aspect_;
    rt::Point transSpeed_;
};

using AbstractObjectPtr = std::shared_ptr<AbstractObject>;

}  // namespace tonvex
