/*
 * Attaches the object's container to the main one and draws a random free map cell. The draw is
 * kept in movedCell_, which each containerMove call clears first, so no map or no free cell leaves
 * it empty.
 */
#include "tonvex/AbstractMoveObject.h"

#include <cmath>
#include <vector>

#include "runtime/utils/Random.h"
#include "tonvex/TonvexConst.h"
#include "tonvex/maps/Map.h"

namespace tonvex {

void AbstractMoveObject::addDisplay() {
    if (mainContainer() && container()) mainContainer()->addChild(container());
}

std::optional<CellPos> AbstractMoveObject::containerMove() {
    movedCell_.reset();
    auto board = map();
    if (!board) return movedCell_;
    std::vector<CellPos> free;
    // Both loops start at 1, so cells with x or y of 0 are never offered.
    for (int x = 1; x < TonvexConst::MAP_WIDTH; ++x)
        for (int y = 1; y < TonvexConst::MAP_HEIGHT; ++y)
            if (!board->isBlock(x, y) && !board->getProp(x, y)) free.push_back({x, y});
    if (free.empty()) return movedCell_;
    auto pick =
        static_cast<std::size_t>(std::floor(rt::random() * static_cast<double>(free.size())));
    movedCell_ = free[std::min(pick, free.size() - 1)];
    return movedCell_;
}

}  // namespace tonvex
