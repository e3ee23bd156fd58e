#pragma once
#include "tonvex/items/AbstractItem.h"

namespace tonvex {

// One life more for a human player; a computer player gets the points only.
class LifeProp : public AbstractItem {
public:
    static constexpr const char* NAME = "LifeProp";

    using AbstractItem::AbstractItem;
    void setNum() override { _propNum = 4; }
    void changeStage(const std::shared_ptr<AbstractRobot>& robot) override;
};

}  // namespace tonvex
