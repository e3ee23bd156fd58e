#pragma once
#include "tonvex/items/AbstractItem.h"

namespace tonvex {

// A shield that absorbs one hit, shown by "nombril" art on the robot. A computer robot on easy
// takes it off the board and gets nothing.
class ShieldProp : public AbstractItem {
public:
    static constexpr const char* NAME = "ShieldProp";
    static constexpr const char* ART = "nombril_Right";

    using AbstractItem::AbstractItem;
    void setNum() override { _propNum = 22; }
    void changeStage(const std::shared_ptr<AbstractRobot>& robot) override;
    // One absorbed hit; the last allowed one takes the shield and its art off the robot.
    void addUseNum();

    int allowedUses() const { return allowedUses_; }
    int uses() const { return uses_; }

private:
    std::weak_ptr<AbstractRobot> robot_;
    int allowedUses_ = 1;
    int uses_ = 0;
};

}  // namespace tonvex
