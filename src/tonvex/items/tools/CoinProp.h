#pragma once
#include "tonvex/items/AbstractItem.h"

namespace tonvex {

// A coin: one more carried, and in collect mode one point; no item points.
class CoinProp : public AbstractItem {
public:
    static constexpr const char* NAME = "CoinProp";

    using AbstractItem::AbstractItem;
    void setNum() override { _propNum = 36; }
    void changeStage(const std::shared_ptr<AbstractRobot>& robot) override;
};

}  // namespace tonvex
