#pragma once
#include <optional>

#include "tonvex/AbstractObject.h"
#include "tonvex/CellPos.h"

namespace tonvex {

// A board object that is placed and moved while a level runs (items and bombs).
class AbstractMoveObject : public AbstractObject {
public:
    using AbstractObject::AbstractObject;

    // Adds the container to mainContainer (nothing when either is missing).
    void addDisplay();
    // A random cell of columns 1 to 16 and rows 1 to 14 that is not blocked and holds no item,
    // with equal chances; none when no cell qualifies. The choice is also kept.
    std::optional<CellPos> containerMove();
    // Hooks for items and bombs: move the container to the layer of the current row, and the end
    // of a movement.
    virtual void resetDisplay() {}
    virtual void motionEnd() {}

    const std::optional<CellPos>& movedCell() const { return movedCell_; }

private:
    std::optional<CellPos> movedCell_;
};

}  // namespace tonvex
