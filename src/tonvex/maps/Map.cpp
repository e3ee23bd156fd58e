/*
 * Keeps the board as two tables of equal size, both indexed by column and then row: the grids with
 * what stands on each cell, and the nodes with the block flags and costs for the path search. The
 * two are separate records, so methods that change a cell must also set its node where paths
 * depend on it. Access by coordinates goes through cell() and node(), which turn a position off
 * the board into null; readers then return a default and writers do nothing.
 */
#include "tonvex/maps/Map.h"

#include <algorithm>
#include <cmath>

#include "runtime/utils/Random.h"
#include "tonvex/TonvexConst.h"
#include "tonvex/gameengine/Game.h"
#include "tonvex/gameengine/SheepRobot.h"
#include "tonvex/gameengine/robot/Tool.h"

namespace tonvex {

namespace {

// The size must be at least 1, because size - 1 wraps around at 0 and the result would index
// nothing. For five entries a draw of 0.73 gives 3.65 and so index 3.
std::size_t randomIndex(std::size_t size) {
    auto i = static_cast<std::size_t>(std::floor(rt::random() * static_cast<double>(size)));
    return std::min(i, size - 1);
}

}  // namespace

Map::Map(const std::shared_ptr<Game>& game) : game_(game) {
    mapArr.resize(TonvexConst::MAP_WIDTH);
    nodes.resize(TonvexConst::MAP_WIDTH);
    // Both tables are filled in the same loop, so that [x][y] names the same cell in each.
    for (int x = 0; x < TonvexConst::MAP_WIDTH; ++x) {
        for (int y = 0; y < TonvexConst::MAP_HEIGHT; ++y) {
            mapArr[x].push_back(std::make_shared<Grid>(game, x, y));
            nodes[x].push_back(std::make_shared<Node>(x, y));
        }
    }
}

Map::~Map() = default;

// The pointer belongs to the table and is for use at once; dispose empties the table, after which
// each lookup gives null.
Grid* Map::cell(int x, int y) const {
    if (isOutofScene(x, y) || mapArr.empty()) return nullptr;
    return mapArr[x][y].get();
}

// Uses the same bounds as cell(), so methods that already have a grid use the node without
// checking it again.
Node* Map::node(int x, int y) const {
    if (isOutofScene(x, y) || nodes.empty()) return nullptr;
    return nodes[x][y].get();
}

void Map::dispose() {
    // Sheep go first, while the cells are still there.
    disposeSheep();
    for (auto& column : mapArr)
        for (auto& grid : column) grid->dispose();
    mapArr.clear();
    nodes.clear();
    sheepsArr.clear();
    checkPoint.clear();
}

bool Map::isOutofScene(int x, int y) {
    return x < 0 || x >= TonvexConst::MAP_WIDTH || y < 0 || y >= TonvexConst::MAP_HEIGHT;
}

// Off the board this is false, and so is isEmpty; a caller that must tell the edge from an open
// cell needs isOutofScene.
bool Map::isBlock(int x, int y) const {
    const Grid* g = cell(x, y);
    return g && g->isBlock();
}

bool Map::isEmpty(int x, int y) const {
    const Grid* g = cell(x, y);
    return g && g->isEmpty();
}

AbstractObjectPtr Map::getItem(int x, int y) const {
    const Grid* g = cell(x, y);
    return g ? g->item() : nullptr;
}

BoxPtr Map::getBox(int x, int y) const {
    const Grid* g = cell(x, y);
    return g ? g->box : nullptr;
}

BombPtr Map::getBomb(int x, int y) const {
    const Grid* g = cell(x, y);
    return g ? g->bomb : nullptr;
}

TractorPtr Map::getTramcar(int x, int y) const {
    const Grid* g = cell(x, y);
    return g ? g->tramcar : nullptr;
}

AbstractPlatFormPtr Map::getPlatForm(int x, int y) const {
    const Grid* g = cell(x, y);
    return g ? g->platForm : nullptr;
}

AbstractItemPtr Map::getProp(int x, int y) const {
    const Grid* g = cell(x, y);
    return g ? g->prop : nullptr;
}

bool Map::getFire(int x, int y) const {
    const Grid* g = cell(x, y);
    return g && g->fire;
}

double Map::getResistance(int x, int y) const {
    const Grid* g = cell(x, y);
    // The same value a new grid starts with, so the outside behaves like an untouched cell.
    return g ? g->resistance : 0.6;
}

GridPtr Map::getGrid(int x, int y) const {
    // The raw lookup only checks the position; the caller gets a shared pointer and may keep the
    // cell.
    return cell(x, y) ? mapArr[x][y] : nullptr;
}

NodePtr Map::getNode(int x, int y) const {
    return node(x, y) ? nodes[x][y] : nullptr;
}

std::vector<std::shared_ptr<AbstractRobot>> Map::getRobot(int x, int y) const {
    const Grid* g = cell(x, y);
    return g ? g->getRobot() : std::vector<std::shared_ptr<AbstractRobot>>{};
}

bool Map::hasRobot(int x, int y) const {
    const Grid* g = cell(x, y);
    return g && g->hasRobot();
}

int Map::getPaintedNum(const std::shared_ptr<AbstractPlayer>& player) const {
    // An unpainted cell reports a null painter, so without this check a null player would be
    // credited with all of them.
    if (!player) return 0;
    int n = 0;
    for (const auto& column : mapArr)
        for (const auto& grid : column)
            if (grid->curPaintedPlayer() == player) ++n;
    return n;
}

double Map::getNull(int x, int y) const {
    const Grid* g = cell(x, y);
    return g ? g->allNull : 0;
}

double Map::getFixedBox(int x, int y) const {
    const Grid* g = cell(x, y);
    // Off the board gives 1, although a new cell starts at 0, so the two can be told apart by this
    // value.
    return g ? g->fixedBox : 1;
}

int Map::getFixedBoxMc(int x, int y) const {
    const Grid* g = cell(x, y);
    return g ? g->fixedBoxMc : 0;
}

double Map::getUnfixedBox(int x, int y) const {
    const Grid* g = cell(x, y);
    return g ? g->unfixedBox : 0;
}

int Map::getArea(int x, int y) const {
    const Grid* g = cell(x, y);
    return g ? g->area : -1;
}

int Map::getMidBox(int x, int y) const {
    const Grid* g = cell(x, y);
    return g ? g->midBox : -1;
}

void Map::addItem(const BoxPtr& box, int x, int y) {
    Grid* g = cell(x, y);
    if (!g || !box) return;
    g->box = box;
    // The path search reads the node and not the grid, so the block has to be recorded in both.
    node(x, y)->isBlock = true;
    // Cell (2, 3) with cells 30 wide gives position (60, 90), without the board offset that Grid
    // adds to its own corner.
    box->xPos(x * TonvexConst::GRID_WIDTH);
    box->yPos(y * TonvexConst::GRID_WIDTH);
}

void Map::addItem(const AbstractItemPtr& item, int x, int y) {
    Grid* g = cell(x, y);
    if (!g || !item) return;
    // The node is left as it is, since items do not stand in the way of a path.
    g->prop = item;
    item->xPos(x * TonvexConst::GRID_WIDTH);
    item->yPos(y * TonvexConst::GRID_WIDTH);
}

void Map::addItem(const AbstractPlatFormPtr& tile, int x, int y) {
    Grid* g = cell(x, y);
    if (!g || !tile) return;
    // A floor tile makes isBlock true for the cell, yet its node is not blocked here, so the path
    // search can still cross it.
    g->platForm = tile;
    tile->xPos(x * TonvexConst::GRID_WIDTH);
    tile->yPos(y * TonvexConst::GRID_WIDTH);
}

void Map::addProp(int x, int y, const AbstractItemPtr& item) {
    // Unlike addItem, this leaves the item's position alone, and a null item empties the slot.
    if (Grid* g = cell(x, y)) g->prop = item;
}

void Map::deleProp(int x, int y) {
    if (Grid* g = cell(x, y)) g->deleProp();
}

void Map::addBomb(int x, int y, const BombPtr& bomb) {
    Grid* g = cell(x, y);
    if (!g || !bomb) return;
    g->bomb = bomb;
    node(x, y)->isBlock = true;
    // The bomb's own cell is blocked; the cells its flames can reach stay open to the path search
    // but at a raised cost.
    raiseBlastCosts(x, y, bomb->bombPow());
}

// Walks outwards one distance at a time, all four arms together. With power 3 at (5, 5) and a box
// at (3, 5), the left arm raises (4, 5) and closes at the box, while the right arm raises (6, 5),
// (7, 5) and (8, 5) if those are clear and on the board.
void Map::raiseBlastCosts(int x, int y, int power) {
    // Arms in the order left, right, down, up; only a box closes an arm, the edge ends it.
    constexpr int dx[] = {-1, 1, 0, 0};
    constexpr int dy[] = {0, 0, 1, -1};
    bool open[] = {true, true, true, true};
    for (int d = 1; d <= power; ++d) {
        for (int arm = 0; arm < 4; ++arm) {
            if (!open[arm]) continue;
            const int cx = x + dx[arm] * d;
            const int cy = y + dy[arm] * d;
            Grid* g = cell(cx, cy);
            // Once an arm has left the board its further cells are outside too, so skipping them
            // one by one ends the arm.
            if (!g) continue;
            // The cell's item is its box if it has one; a bomb, cart or floor tile fails the cast
            // and lets the arm go on.
            if (std::dynamic_pointer_cast<Box>(g->item()))
                open[arm] = false;
            else
                node(cx, cy)->costMultiplier = FIRE_COST;
        }
    }
}

void Map::deleBomb(int x, int y, const BombPtr& bomb) {
    Grid* g = cell(x, y);
    // Only the bomb named is removed, so a late call for an old bomb cannot take away another that
    // now lies on the cell.
    if (!g || !bomb || g->bomb != bomb) return;
    g->bomb.reset();
    // isEmpty ignores floor tiles, so the node opens on a tile but stays blocked under a box or
    // cart.
    if (g->isEmpty()) node(x, y)->isBlock = false;
}

void Map::moveBomb(int fromX, int fromY, int toX, int toY, const BombPtr& bomb) {
    Grid* from = cell(fromX, fromY);
    // Everything is checked before anything changes, so a move to a place off the board leaves the
    // bomb where it lies.
    if (!from || !bomb || from->bomb != bomb || !cell(toX, toY)) return;
    // Removal comes first: if both cells were the same, the reverse order would delete the bomb
    // just placed. Adding it again also raises the costs around the new cell.
    deleBomb(fromX, fromY, bomb);
    addBomb(toX, toY, bomb);
    bomb->moveBombPos(toX, toY);
}

// Empties the box and bomb slots but leaves the node blocked; a broken box opens it with blockNode
// when its explosion ends.
void Map::deleteItem(int x, int y) {
    if (Grid* g = cell(x, y)) g->deleItem();
}

void Map::setTramcar(int x, int y, const TractorPtr& cart) {
    Grid* g = cell(x, y);
    if (!g || !cart) return;
    // The cart's own position is not set here, unlike that of a box or item.
    g->tramcar = cart;
    node(x, y)->isBlock = true;
}

void Map::deleTramcar(int x, int y) {
    Grid* g = cell(x, y);
    if (!g) return;
    g->deleTramcar();
    node(x, y)->isBlock = false;
}

void Map::setRobot(int x, int y, const std::shared_ptr<AbstractRobot>& robot) {
    if (Grid* g = cell(x, y)) g->setRobot(robot);
}

void Map::deleRobot(int x, int y, const std::shared_ptr<AbstractRobot>& robot) {
    if (Grid* g = cell(x, y)) g->deleRobot(robot);
}

void Map::setFire(int x, int y, bool on) {
    if (Grid* g = cell(x, y)) g->fire = on;
}

void Map::setResistance(int x, int y, double value) {
    if (Grid* g = cell(x, y)) g->resistance = value;
}

void Map::setNodeCost(int x, int y, double factor) {
    if (Node* n = node(x, y)) n->costMultiplier = factor;
}

void Map::setNodeDirection(int x, int y, const std::string& direction) {
    if (Node* n = node(x, y)) n->walkDirection = direction;
}

// Changes the path search's view only; isBlock reads the grid's slots and is not affected.
void Map::blockNode(int x, int y, bool blocked) {
    if (Node* n = node(x, y)) n->isBlock = blocked;
}

void Map::clearPlayerPaintedGrid(const std::shared_ptr<AbstractPlayer>& player) {
    if (!player) return;
    for (auto& column : mapArr)
        for (auto& grid : column)
            if (grid->curPaintedPlayer() == player) grid->clearPaint();
}

void Map::setNull(int x, int y, double value) {
    if (Grid* g = cell(x, y)) g->allNull = value;
}

void Map::setFixedBox(int x, int y, double value) {
    if (Grid* g = cell(x, y)) g->fixedBox = value;
}

void Map::setFixedBoxMc(int x, int y, int value) {
    if (Grid* g = cell(x, y)) g->fixedBoxMc = value;
}

void Map::setUnfixedBox(int x, int y, double value) {
    if (Grid* g = cell(x, y)) g->unfixedBox = value;
}

void Map::setArea(int x, int y, int value) {
    if (Grid* g = cell(x, y)) g->area = value;
}

void Map::setMidBox(int x, int y, int value) {
    if (Grid* g = cell(x, y)) g->midBox = value;
}

std::vector<CellPos> Map::randomCandidates() const {
    std::vector<CellPos> free;
    if (mapArr.empty()) return free;
    // Starts at 1, so column 0 and row 0 are never offered.
    for (int x = 1; x < TonvexConst::MAP_WIDTH; ++x) {
        for (int y = 1; y < TonvexConst::MAP_HEIGHT; ++y) {
            const Grid& g = *mapArr[x][y];
            // Tests isBlock and not isEmpty, so cells with a floor tile are left out as well.
            if (!g.isBlock() && !g.prop && !g.hasRobot() && !g.quickSandOrgan)
                free.push_back({x, y});
        }
    }
    return free;
}

// Each chosen cell is taken out of the candidates, so none comes up twice. When space runs short
// the result is shorter: a count of 5 with three free cells gives 3. A count of zero or less gives
// none.
std::vector<CellPos> Map::drawFreeCells(int count) const {
    std::vector<CellPos> candidates = randomCandidates();
    std::vector<CellPos> chosen;
    for (int i = 0; i < count && !candidates.empty(); ++i) {
        auto at = candidates.begin() + static_cast<std::ptrdiff_t>(randomIndex(candidates.size()));
        chosen.push_back(*at);
        candidates.erase(at);
    }
    return chosen;
}

void Map::createRamdonProp(int count) {
    auto run = game();
    if (!run || !run->mapPropArr || run->mapPropArr->empty()) return;
    // The cells are all drawn before the first item is created, so items made in this loop do not
    // affect the choice.
    for (const CellPos& c : drawFreeCells(count)) {
        const auto& kinds = *run->mapPropArr;  // a drop may change the list
        // Checked again on each pass, because randomIndex needs at least one entry and the list
        // may have been emptied since the last.
        if (kinds.empty()) return;
        AbstractItem::create(kinds[randomIndex(kinds.size())], run, c.x, c.y);
    }
}

void Map::createCoins(int count) {
    auto run = game();
    if (!run) return;
    for (const CellPos& c : drawFreeCells(count)) AbstractItem::create("CoinProp", run, c.x, c.y);
}

void Map::setCheckPoint(const std::shared_ptr<CheckPoint>& point) {
    checkPoint.push_back(point);
}

void Map::drawPath(const std::vector<NodePtr>&, const std::shared_ptr<AbstractPlayer>&) {}

void Map::clearPath(const std::shared_ptr<AbstractPlayer>&) {}

// Sheep on this list are disposed along with the map, unless deleteSheep takes them off first.
void Map::addSheep(const std::shared_ptr<SheepRobot>& sheep) {
    sheepsArr.push_back(sheep);
}

void Map::deleteSheep(const std::shared_ptr<SheepRobot>& sheep) {
    Tool::safeRemove(sheepsArr, sheep);
}

void Map::disposeSheep() {
    // Each sheep leaves the list as it goes, so the walk is a copy.
    const auto sheep = sheepsArr;
    for (const auto& s : sheep)
        if (s) s->dispose();
}

}  // namespace tonvex
