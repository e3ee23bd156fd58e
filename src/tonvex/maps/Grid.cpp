#include "tonvex/maps/Grid.h"

#include <algorithm>

#include "tonvex/TonvexConst.h"
#include "tonvex/gameengine/robot/Tool.h"

namespace tonvex {

Grid::Grid(const std::shared_ptr<Game>& game, int column, int row)
    : x(TonvexConst::EXCURSION_X + TonvexConst::GRID_WIDTH * column),
      y(TonvexConst::EXCURSION_Y + TonvexConst::GRID_WIDTH * row),
      game_(game) {}

Grid::~Grid() = default;

bool Grid::isBlock() const {
    return box || bomb || tramcar || platForm;
}

bool Grid::isEmpty() const {
    return !box && !bomb && !tramcar;
}

AbstractObjectPtr Grid::item() const {
    if (box) return box;
    if (bomb) return bomb;
    if (tramcar) return tramcar;
    if (platForm) return platForm;
    return nullptr;
}

void Grid::setRobot(const std::shared_ptr<AbstractRobot>& robot) {
    if (robot) Tool::safeAdd(robots_, robot);
}

void Grid::deleRobot(const std::shared_ptr<AbstractRobot>& robot) {
    Tool::safeRemove(robots_, robot);
}

void Grid::deleItem() {
    box.reset();
    bomb.reset();
}

void Grid::dispose() {
    // Clear each slot before disposing what it held, so a dispose that reaches back into the
    // board finds the cell already empty.
    if (auto b = std::move(box)) b->dispose();
    if (auto p = std::move(platForm)) p->dispose();
    if (auto i = std::move(prop)) i->dispose();
    if (auto t = std::move(tramcar)) t->dispose();
}

}  // namespace tonvex
