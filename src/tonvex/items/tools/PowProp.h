#pragma once
#include "tonvex/items/AbstractItem.h"

namespace tonvex {

// One cell longer blasts, up to 5; recorded for the knock-out drop.
class PowProp : public AbstractItem {
public:
    static constexpr const char* NAME = "PowProp";

    using AbstractItem::AbstractItem;
    void setNum() override { _propNum = 2; }
    void changeStage(const std::shared_ptr<AbstractRobot>& robot) override;
};

}  // namespace tonvex
