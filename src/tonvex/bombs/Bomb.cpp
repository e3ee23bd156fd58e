/*
 * Takes a bomb from placement to the end of its flames. After init, the engine calls bombEngine
 * each tick, which runs a list of steps: the fuse, the cell tracking and, after a kick, the
 * flight. When the fuse runs out, the bomb swaps its tick handler for a blast handler, and ended
 * later clears the fire and the board entry. Position decides the registered cell, so moves have
 * to be followed by a new registration.
 */
#include "tonvex/bombs/Bomb.h"

#include "runtime/display/MovieClip.h"
#include "runtime/events/Event.h"
#include "tonvex/TonvexConst.h"
#include "tonvex/gameengine/Game.h"
#include "tonvex/gameengine/HitMove.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/gameengine/robot/RobotView.h"
#include "tonvex/maps/Map.h"
#include "tonvex/maps/platform/JumpTable.h"
#include "tonvex/ui/SoundManger.h"
#include "tonvex/utils/Direction.h"
#include "tonvex/utils/SafeAttach.h"

namespace tonvex {

namespace {
constexpr int C = TonvexConst::GRID_WIDTH;
// Child index within a display row, counted from 0, so a row needs at least three children.
constexpr int BOMB_LAYER = 2;

// The arms in blast order, with their middle and end flame frames.
struct Arm {
    int dx, dy, middle, end;
};
constexpr Arm ARMS[] = {{0, -1, 2, 3}, {0, 1, 8, 9}, {-1, 0, 6, 7}, {1, 0, 4, 5}};
}  // namespace

Bomb::Bomb(const std::shared_ptr<Game>& game) : AbstractBomb(game, nullptr) {}

Bomb::Bomb(const std::shared_ptr<Game>& game, std::shared_ptr<AbstractRobot> owner)
    : AbstractBomb(game, std::move(owner)) {}

Bomb::~Bomb() = default;

// Set-up is separate from construction because init hands out shared references to the bomb, which
// need an owner to exist first.
std::shared_ptr<Bomb> Bomb::create(const std::shared_ptr<Game>& game,
                                   const std::shared_ptr<AbstractRobot>& owner, int x, int y) {
    auto bomb = std::make_shared<Bomb>(game, owner);
    bomb->init(x, y);
    return bomb;
}

std::shared_ptr<GameEngine> Bomb::engine() const {
    auto run = game();
    return run ? run->gameEngine : nullptr;
}

// The order matters: the position comes before the map entry and the display row, since both are
// worked out from it, and the art is chosen before creatMc builds a clip from it. The engine
// handler is added once the steps are in place.
void Bomb::init(int x, int y) {
    auto self = std::static_pointer_cast<Bomb>(strongRef());
    _hitMove = std::make_shared<HitMove>(self);
    isExist = true;
    _isMovedByBasket = false;
    setBombPow();
    setBombPosition(x, y);
    setMapInfo();
    _continueTime = 0;
    resetDisplay();
    setBombMc();
    setBlastMc();
    creatMc();
    blastMode();
    if (auto e = engine()) e->addBombHandler(GameEngine::owning(self, &Bomb::bombEngine));
    _blastArr.clear();
    addEventListener(BLAST_EVENT, this, &Bomb::blastHandle);
    addBombSound();
}

void Bomb::setBombPow() {
    // A bomb without an owner, or whose owner has lost its model, reaches one cell.
    _bombPow = robot_ && robot_->model ? robot_->bombPow() : 1;
}

void Bomb::setBombPosition(int x, int y) {
    xPos(x * C);
    yPos(y * C);
}

void Bomb::setMapInfo() {
    resetMap();
}

// Registers the bomb in the cell that holds its centre. It only adds an entry; the one for an
// earlier cell is not removed here.
void Bomb::resetMap() {
    auto board = map();
    if (!board) return;
    _regX = xGrid();
    _regY = yGrid();
    board->addBomb(_regX, _regY, std::static_pointer_cast<Bomb>(strongRef()));
}

void Bomb::creatMc() {
    _bombArt = SafeAttach::clip(_bombMc);
    mc(_bombArt);
    if (container()) container()->addChild(_bombArt);
}

void Bomb::addBombSound() {
    SoundManger::getInstance()->creatSound("addBomb");
}

void Bomb::blastMode() {
    _time = 0;
    _blastTime = NORMAL_BLAST_TIME;
    resetEngine();
}

void Bomb::resetEngine() {
    // This replaces the whole list, so it also ends a flight in progress. The fuse runs before the
    // cell tracking.
    _engineArr = {Step(this, &Bomb::takeCount), Step(this, &Bomb::bombPos)};
}

// Steps added or removed during a tick take effect at the next one.
void Bomb::bombEngine() {
    // The steps can make the engine and the owner let go of the bomb; this reference keeps it
    // alive until the tick is over.
    auto hold = strongRef();
    const std::vector<Step> steps = _engineArr;
    for (const Step& step : steps) step();
}

// Counts up while _time is at most _blastTime. With a limit of 2, the calls at 0, 1 and 2 only
// count and the fourth one blasts.
void Bomb::takeCount() {
    if (_time <= _blastTime) {
        ++_time;
        return;
    }
    SoundManger::getInstance()->creatSound("bomb");
    // The tick handler goes before the blast, so the fuse cannot run out a second time.
    if (auto e = engine()) e->removeBombHandler(GameEngine::key(this));
    // A released owner has no controller or model and no longer keeps a bomb list to update.
    if (robot_ && robot_->controller && robot_->model)
        robot_->deleteBomb(std::static_pointer_cast<Bomb>(strongRef()));
    blast();
}

void Bomb::bombPos() {
    auto board = map();
    if (!board || (xGrid() == _regX && yGrid() == _regY)) return;
    auto self = std::static_pointer_cast<Bomb>(strongRef());
    const int oldX = _regX, oldY = _regY;
    _regX = xGrid();
    _regY = yGrid();
    // The new cell is entered before the old one is left, so the bomb stays on the board
    // throughout.
    board->addBomb(_regX, _regY, self);
    board->deleBomb(oldX, oldY, self);
}

// Uses up the fuse instead of blasting on the spot. The bomb goes off at its next takeCount, so
// bombs that set each other off do not call one another in a nested chain.
void Bomb::blastHandle(rt::Event&) {
    _time = _blastTime + 1;
}

void Bomb::addFlame(int frame, int cells, int dx, int dy) {
    if (!container()) return;
    auto piece = SafeAttach::clip(_blastMc);
    piece->gotoAndStop(frame);
    // Offsets count from the bomb art's place in the container: two cells to the left is 60 pixels
    // less.
    const double x0 = _bombArt ? _bombArt->x() : 0, y0 = _bombArt ? _bombArt->y() : 0;
    piece->setX(x0 + dx * cells * C);
    piece->setY(y0 + dy * cells * C);
    container()->addChild(piece);
}

void Bomb::blast() {
    auto self = std::static_pointer_cast<Bomb>(strongRef());
    _blasted = true;
    // The hit on the bomb's own cell can find this very bomb and send it the event, which must
    // have no effect by now.
    removeEventListener(BLAST_EVENT, this, &Bomb::blastHandle);
    if (_bombArt)
        if (auto* parent = _bombArt->parent()) parent->removeChild(_bombArt.get());
    auto board = map();
    if (!board) return;
    const int x = xGrid(), y = yGrid();
    board->setFire(x, y, true);
    _blastArr.push_back({x, y});
    hitItem(x, y);
    hitRobotUnderPoint(x, y, true);
    bool open[] = {true, true, true, true};
    // Works outwards ring by ring: all four arms at distance 1, then those still open at distance
    // 2, and so on up to the power.
    for (int d = 1; d <= _bombPow; ++d) {
        for (int a = 0; a < 4; ++a) {
            const Arm& arm = ARMS[a];
            const int cx = x + arm.dx * d, cy = y + arm.dy * d;
            if (!open[a] || Map::isOutofScene(cx, cy)) continue;
            // Both are read before hitItem, which may remove the item. Read afterwards, a broken
            // box would look like an empty cell and the arm would run on through it.
            const bool empty = board->isEmpty(cx, cy);
            const auto what = board->getItem(cx, cy);
            // A cell with another bomb gets no flame from this blast, but hitItem still sets that
            // bomb off.
            if (empty || (what && what->isExist && !std::dynamic_pointer_cast<Bomb>(what))) {
                // The end piece appears only at full reach: with power 3, an arm stopped by a box
                // at distance 1 shows a middle piece.
                addFlame(d == _bombPow ? arm.end : arm.middle, d, arm.dx, arm.dy);
                board->setFire(cx, cy, true);
                _blastArr.push_back({cx, cy});
            }
            hitItem(cx, cy);
            if (empty)
                hitRobotUnderPoint(cx, cy, true);
            else
                open[a] = false;
        }
    }
    // The centre flame is added last, so it is drawn over the arms.
    addFlame(1, 0, 0, 0);
    if (auto e = engine()) e->addBlast(GameEngine::owning(self, &Bomb::ended));
}

// The first FLAME_RUNS calls only count; the next one takes the bomb off the board and the display
// and puts the fire out.
void Bomb::ended() {
    if (_continueTime > FLAME_RUNS - 1) {
        auto hold = strongRef();
        if (auto board = map()) board->deleBomb(_regX, _regY, std::static_pointer_cast<Bomb>(hold));
        if (container())
            if (auto* parent = container()->parent()) parent->removeChild(container().get());
        if (auto e = engine()) e->removeBlast(GameEngine::key(this));
        deleFire();
    }
    ++_continueTime;
}

// Clears just the cells recorded by blast, the centre included, and sets their path cost back to
// 1.
void Bomb::deleFire() {
    auto board = map();
    if (!board) return;
    for (const CellPos& c : _blastArr) {
        board->setFire(c.x, c.y, false);
        board->setNodeCost(c.x, c.y, 1);
    }
}

void Bomb::startFly() {
    _engineArr.push_back(Step(this, &Bomb::kickedFly));
}

void Bomb::shootFunc() {
    // The row is corrected before the move, so the display follows the cell reached on the
    // previous tick.
    resetDisplay();
    if (_shootFuncDeputize) _shootFuncDeputize(_shootSpeed);
}

// The fuse is held only while the bomb really travels: a kick straight into a blocker moves
// nothing, so that tick counts, and a bomb kicked against a wall on every frame still goes off.
void Bomb::kickedFly() {
    const double x = xPos(), y = yPos();
    shootFunc();
    changeBombDirection();
    if (!_hitMove || !_hitMove->hasHit) return;
    // The flight has ended: the usual steps come back, the final cell is registered, and speed,
    // mover and hit flag are cleared so that the next kick starts fresh.
    resetEngine();
    resetMap();
    _shootSpeed = 0;
    _shootFuncDeputize = Mover();
    _hitMove->hasHit = false;
    if (xPos() == x && yPos() == y) takeCount();
}

void Bomb::upAfoul(double speed) {
    if (_hitMove) _hitMove->upAfoul(speed);
}
void Bomb::downAfoul(double speed) {
    if (_hitMove) _hitMove->downAfoul(speed);
}
void Bomb::leftAfoul(double speed) {
    if (_hitMove) _hitMove->leftAfoul(speed);
}
void Bomb::rightAfoul(double speed) {
    if (_hitMove) _hitMove->rightAfoul(speed);
}

void Bomb::changeBombDirection() {
    auto board = map();
    if (!board) return;
    const int x = xGrid(), y = yGrid();
    // A jump table does nothing to the bomb while its owner stands in the same cell.
    if (robot_ && robot_->view && robot_->view->xGrid() == x && robot_->view->yGrid() == y) return;
    auto table = std::dynamic_pointer_cast<JumpTable>(board->getPlatForm(x, y));
    if (!table) return;
    hitself = true;
    int sign = 1;
    _shootFuncDeputize = moverFor(table->direction(), sign);
    _shootSpeed = JUMP_SPEED * sign;
    const std::string& d = table->direction();
    // Frames 1, 2 and 3 belong to left, right and up; whatever else comes gets 4.
    const int frame = d == Direction::LEFT    ? 1
                      : d == Direction::RIGHT ? 2
                      : d == Direction::UP    ? 3
                                              : 4;
    if (_bombArt) _bombArt->gotoAndStop(frame);
}

// Up and left run towards smaller coordinates, hence the sign of -1. A direction that is none of
// the first three tested moves right.
Bomb::Mover Bomb::moverFor(const std::string& facing, int& sign) {
    sign = facing == Direction::UP || facing == Direction::LEFT ? -1 : 1;
    if (facing == Direction::UP) return Mover(this, &Bomb::upAfoul);
    if (facing == Direction::DOWN) return Mover(this, &Bomb::downAfoul);
    if (facing == Direction::LEFT) return Mover(this, &Bomb::leftAfoul);
    return Mover(this, &Bomb::rightAfoul);
}

void Bomb::resetDisplay() {
    auto run = game();
    auto row = run && container() ? run->getDisArr(yGrid()) : nullptr;
    if (!row || row->numChildren() <= BOMB_LAYER) return;
    auto layer = std::dynamic_pointer_cast<rt::Sprite>(row->getChildAt(BOMB_LAYER));
    // Already in the right layer: returning here keeps the bomb's place among its neighbours.
    if (!layer || container()->parent() == layer.get()) return;
    mainContainer(layer);
    layer->addChild(container());
}

// Sets the registered cell and the position together, so bombPos sees no change and leaves the
// board's entries alone. The caller answers for those; motionEnd registers the final cell.
void Bomb::moveBombPos(int x, int y) {
    _regX = x;
    _regY = y;
    xPos(x * C);
    yPos(y * C);
    resetDisplay();
}

void Bomb::motionEnd() {
    resetMap();
    auto run = game();
    if (auto row = run && container() ? run->getDisArr(yGrid()) : nullptr)
        row->addChild(container());
    AbstractBomb::motionEnd();
}

void Bomb::dispose() {
    // The handler is removed before the base drops the container, because a later tick would read
    // the position and throw.
    if (auto e = engine()) e->removeBombHandler(GameEngine::key(this));
    _engineArr.clear();
    AbstractBomb::dispose();
}

}  // namespace tonvex
