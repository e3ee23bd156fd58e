#pragma once
#include <memory>

#include "runtime/geom/Point.h"
#include "tonvex/CellPos.h"
#include "tonvex/items/vehicle/Vehicle.h"

namespace rt {
class MovieClip;
}

namespace tonvex {

// The frog: running into a box or a bomb with a free cell behind it, it jumps over it and lands
// on that cell. At rest a hop in progress plays on to its end before the frog sits still.
class HorseProp : public Vehicle {
public:
    static constexpr const char* NAME = "HorseProp";
    // The body clip's frames: the hop cycle ends on HOP_END, the jump starts at JUMP_START.
    static constexpr int HOP_END = 15;
    static constexpr int JUMP_START = 19;

    using Vehicle::Vehicle;
    void setNum() override { _propNum = 42; }
    // The bump into a blocked cell.
    void frog(int x, int y);
    // The jump's move functions, one step per tick.
    void xJump();
    void yJump();
    // The rest handler of the rider's controller.
    void frogMcStop();
    // The rider's body clip.
    std::shared_ptr<rt::MovieClip> riderClip() const;

    bool jumping() const { return jumping_; }
    CellPos target() const { return target_; }

protected:
    Kind kind() const override { return {"getFog", "_Frog", "horse", true}; }
    void install(AbstractRobot& robot) override;

private:
    void endJump();

    CellPos target_;
    rt::Point step_;  // x: along the jump, y: the drift across it
    bool jumping_ = false;
};

}  // namespace tonvex
