#pragma once
#include "tonvex/items/AbstractItem.h"

namespace tonvex {

// One more bomb on the board at a time, up to 9; recorded for the knock-out drop.
class NumProp : public AbstractItem {
public:
    static constexpr const char* NAME = "NumProp";

    using AbstractItem::AbstractItem;
    void setNum() override { _propNum = 1; }
    void changeStage(const std::shared_ptr<AbstractRobot>& robot) override;
};

}  // namespace tonvex
