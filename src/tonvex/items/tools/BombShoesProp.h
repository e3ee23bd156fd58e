#pragma once
#include "tonvex/items/AbstractItem.h"

namespace tonvex {

// Kicking shoes: taken on foot, walking into a bomb kicks it along the robot's facing. The feet
// show the shoes in any case. The kick lasts until the next ride is taken or lost, or a relive.
class BombShoesProp : public AbstractItem {
public:
    static constexpr const char* NAME = "BombShoesProp";
    static constexpr int KICK_SPEED = 7;

    using AbstractItem::AbstractItem;
    void setNum() override { _propNum = 6; }
    void changeStage(const std::shared_ptr<AbstractRobot>& robot) override;

private:
    // The bump action: the robot ran into the cell (x, y).
    void kick(int x, int y);

    std::weak_ptr<AbstractRobot> robot_;
    int speed_ = KICK_SPEED;
};

}  // namespace tonvex
