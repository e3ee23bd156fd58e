#pragma once
#include <memory>
#include <string>
#include <vector>

#include "runtime/events/EventDispatcher.h"

namespace rt {
class Event;
class Timer;
}  // namespace rt

namespace tonvex {

class Game;
class Map;

// The map builder of one level. The world hands it per-cell chances and codes, then it lays the
// fixed walls, breakable boxes and centre blocks out one board row at a time: row 0 at once and
// one more row every 140 ms on a real-time timer that it owns. When every row stands it puts the
// start shields of easy arcade play on the human start cells and calls the run back. For the
// rest of the level it holds the item-drop counters that every breaking box consults.
class MapMaster : public rt::EventDispatcher {
public:
    static constexpr int PROP_TOTAL = 32;
    static constexpr int VEHICLE_NUM = 4;
    static constexpr double BUILD_DELAY_MS = 140;
    // Drop chance of the modes without a game-data value.
    static constexpr double DEFAULT_PROP_PROB = 0.6;

    explicit MapMaster(const std::shared_ptr<Game>& run = nullptr);
    ~MapMaster() override;

    // --- set by the world before the build
    int beginNum = 1;
    int fixedPropNum = 4;
    int unfixedPropNum = 4;
    // The stage being built; "City" would give every box the plain box range.
    std::string mapName;

    // --- per-cell set-up by the layout reader, before the build
    void setNull(int x, int y, double p);
    void setFixedProb(int x, int y, double p, int variant = -1);
    void setUnfixedProb(int x, int y, double p, int area = -1);
    void setMidBox(int x, int y, bool visible = false);

    // Starts the build; called once by the world when its layout has been read.
    void creatBoxs();
    bool building() const { return static_cast<bool>(timer_); }
    // Shows or hides the picture of the cell's block; a cell without one is an error.
    void setBoxVis(int x, int y, bool visible);

    // --- drop settings read by breaking boxes
    // Items dropped by boxes so far; the setter ADDS its argument.
    int propCurrent() const { return propCurrent_; }
    void propCurrent(int add) { propCurrent_ += add; }
    // No drop once propCurrent has reached it; the setter ADDS its argument.
    int propTotal() const { return propTotal_; }
    void propTotal(int add) { propTotal_ += add; }
    // Chance that a break drops an item (the mode's propProp).
    double propProb = DEFAULT_PROP_PROB;
    // The kinds to draw from, each as often as its weight: the run's level list itself.
    std::shared_ptr<std::vector<std::string>> propArr =
        std::make_shared<std::vector<std::string>>();
    // Motorcycles, cars and frogs that may still drop.
    int vehicleNum = VEHICLE_NUM;

    // Stops a build still under way and drops the run and the board. Idempotent.
    void dispose();

private:
    void onTimer(rt::Event& event);
    void buildRow(int y);
    struct Block {
        int frame = 0;  // 0: the cell stays empty
        bool breakable = false;
    };
    // The block a cell's values ask for, drawn anew.
    Block blockFor(int x, int y) const;
    void putStartShields();
    void stopTimer();

    std::weak_ptr<Game> run_;
    std::weak_ptr<Map> map_;
    std::shared_ptr<rt::Timer> timer_;
    int row_ = 0;
    int propCurrent_ = 0;
    int propTotal_ = PROP_TOTAL;
};

using MapMasterPtr = std::shared_ptr<MapMaster>;

}  // namespace tonvex
