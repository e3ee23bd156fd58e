#pragma once
#include "tonvex/items/AbstractItem.h"

namespace tonvex {

// A faster own speed, up to the game data's maximum; recorded for the knock-out drop.
class SpeedProp : public AbstractItem {
public:
    static constexpr const char* NAME = "SpeedProp";

    using AbstractItem::AbstractItem;
    void setNum() override { _propNum = 3; }
    void changeStage(const std::shared_ptr<AbstractRobot>& robot) override;
};

}  // namespace tonvex
