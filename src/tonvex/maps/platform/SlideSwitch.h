#pragma once
#include <memory>

#include "tonvex/maps/platform/AbstractPlatForm.h"

namespace tonvex {

// A slide switch: struck by a blast, a melee weapon, a lava vent or the biting plant, it turns
// round every water slide that listens to it. Robots cannot walk onto it and it stops other
// moving objects. Its holder lies on the floor layer of its own row.
class SlideSwitch : public AbstractPlatForm {
public:
    static constexpr const char* DIRECTION_CHANGE = "directionChange";
    static constexpr int ART_FRAME = 102;

    using AbstractPlatForm::AbstractPlatForm;
    static std::shared_ptr<SlideSwitch> create(const std::shared_ptr<Game>& run, int x, int y);

    // Tells the listening slides, then plays the flip.
    void changeDirection();
    // Turns the switch lying in the cell, if there is one.
    static void strike(const Map& board, int x, int y);

protected:
    int floorRow(int y) const override { return y; }
    void setMc() override;
};

}  // namespace tonvex
