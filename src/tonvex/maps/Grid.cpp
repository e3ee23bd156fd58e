/*
 * Keeps the slots of one board cell and works out from them whether it is blocked or empty. Robots
 * are held by weak references: reads skip those that are gone, and each change of the list sweeps
 * them out. Paint is kept apart from the slots, as one square that is made on first use and then
 * recoloured.
 */
#include "tonvex/maps/Grid.h"

#include <algorithm>

#include "runtime/display/Shape.h"
#include "tonvex/TonvexConst.h"
#include "tonvex/gameengine/AbstractPlayer.h"
#include "tonvex/gameengine/Game.h"

namespace tonvex {

Grid::Grid(const std::shared_ptr<Game>& game, int column, int row)
    : x(TonvexConst::EXCURSION_X + TonvexConst::GRID_WIDTH * column),
      y(TonvexConst::EXCURSION_Y + TonvexConst::GRID_WIDTH * row),
      game_(game) {}

Grid::~Grid() = default;

bool Grid::isBlock() const {
    return box || bomb || tramcar || platForm;
}

// Not the opposite of isBlock: a cell with only a floor tile is both blocked and empty.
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
    if (!robot) return;
    std::erase_if(robots_, [](const auto& held) { return held.expired(); });
    // Registering a robot again keeps its one entry and its place in the order.
    for (const auto& held : robots_)
        if (held.lock() == robot) return;
    robots_.push_back(robot);
}

void Grid::deleRobot(const std::shared_ptr<AbstractRobot>& robot) {
    std::erase_if(robots_, [&robot](const auto& held) {
        auto r = held.lock();
        return !r || r == robot;
    });
}

std::vector<std::shared_ptr<AbstractRobot>> Grid::getRobot() const {
    std::vector<std::shared_ptr<AbstractRobot>> live;
    for (const auto& held : robots_)
        if (auto robot = held.lock()) live.push_back(std::move(robot));
    return live;
}

bool Grid::hasRobot() const {
    return std::any_of(robots_.begin(), robots_.end(),
                       [](const auto& held) { return !held.expired(); });
}

// Lets go without disposing, since a breaking box still has its explosion to play.
void Grid::deleItem() {
    box.reset();
    bomb.reset();
}

void Grid::paint(const std::shared_ptr<AbstractPlayer>& player) {
    // A painter that no longer exists reads as null and so never equals the player, and the cell
    // is painted anew.
    if (!player || curPaintedPlayer() == player) return;
    if (!paintSquare_) {
        paintSquare_ = std::make_shared<rt::Shape>();
        paintSquare_->setX(x);
        paintSquare_->setY(y);
        auto run = game_.lock();
        if (run && run->bgContainer) run->bgContainer->addChild(paintSquare_);
    }
    rt::Graphics& g = paintSquare_->graphics();
    // Without the clear, the new colour at alpha 0.8 would let the old one show through.
    g.clear();
    g.beginFill(player->paintColor(), 0.8);
    g.drawRect(0, 0, TonvexConst::GRID_WIDTH, TonvexConst::GRID_WIDTH);
    g.endFill();
    curPaintedPlayer_ = player;
}

void Grid::clearPaint() {
    if (!paintSquare_) return;
    if (auto* parent = paintSquare_->parent()) parent->removeChild(paintSquare_.get());
    paintSquare_.reset();
    curPaintedPlayer_.reset();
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
