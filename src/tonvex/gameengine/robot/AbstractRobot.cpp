/*
 * Runs a robot from its start cell to its release, tying together model, view, controller and
 * input. While registered, the robot is in the run's list and gets engine ticks; each tick runs
 * the added functions, updates the occupied cell and executes the command chains. A knock-out
 * stops input, unregisters the robot and frees its cell, and relive() registers it again. init()
 * must come before use, and after dispose() the parts are null, which is why the methods test
 * them.
 */
#include "tonvex/gameengine/robot/AbstractRobot.h"

#include <algorithm>
#include <cmath>

#include "runtime/system/Log.h"
#include "tonvex/GameModel.h"
#include "tonvex/TonvexConst.h"
#include "tonvex/bombs/AbstractBomb.h"
#include "tonvex/commands/map/BlackHoleCommand.h"
#include "tonvex/commands/map/SlideTableCommand.h"
#include "tonvex/commands/map/WaterSlideCommand.h"
#include "tonvex/commands/robot/GetFireCommand.h"
#include "tonvex/commands/robot/GetItemCommand.h"
#include "tonvex/commands/robot/InvincibilityCommand.h"
#include "tonvex/commands/robot/SpeedBannerCommand.h"
#include "tonvex/gameengine/AbstractPlayer.h"
#include "tonvex/gameengine/Game.h"
#include "tonvex/gameengine/ai/AIEvent.h"
#include "tonvex/gameengine/ai/FSMAIControl.h"
#include "tonvex/gameengine/gamemode/GameModeConst.h"
#include "tonvex/gameengine/robot/AIInteractiveController.h"
#include "tonvex/gameengine/robot/InteractiveController.h"
#include "tonvex/gameengine/robot/RobotController.h"
#include "tonvex/gameengine/robot/RobotModel.h"
#include "tonvex/gameengine/robot/RobotView.h"
#include "tonvex/items/weapons/AbstractWeapon.h"
#include "tonvex/maps/Grid.h"
#include "tonvex/maps/Map.h"
#include "tonvex/ui/SoundManger.h"
#include "tonvex/utils/Direction.h"
#include "tonvex/utils/RobotState.h"

namespace tonvex {

// Only stores its arguments. init() does the rest, as it needs shared ownership and calls methods
// that subclasses override, which a base constructor would not reach.
AbstractRobot::AbstractRobot(const std::shared_ptr<Game>& g, int robotNum,
                             const std::shared_ptr<AbstractPlayer>& player, int cloth)
    : game(g), robotNum_(robotNum), player_(player), cloth_(cloth) {}

AbstractRobot::~AbstractRobot() = default;

std::shared_ptr<GameEngine> AbstractRobot::engine() const {
    auto g = game.lock();
    return g ? g->gameEngine : nullptr;
}

std::shared_ptr<Map> AbstractRobot::map() const {
    return view ? view->map() : nullptr;
}

// The order matters: the view takes the model, the controller takes both, and the chains and the
// protection need all of them. A robot without a player starts at the default cell.
void AbstractRobot::init() {
    auto g = game.lock();
    model = std::make_shared<RobotModel>();
    model->robotNum = robotNum_;
    view = std::make_shared<RobotView>(model, g, cloth_);
    view->robotRow = robotLayer();
    controller = std::make_shared<RobotController>(*this, view, model);
    auto p = player();
    const CellPos start = p ? p->robotPos() : CellPos{};
    // The start cell's resistance is set here because speed() divides by a value derived from it.
    if (auto m = map()) model->resistance = m->getResistance(start.x, start.y);
    view->xPos(start.x * TonvexConst::GRID_WIDTH);
    view->yPos(start.y * TonvexConst::GRID_WIDTH);
    registRobot();
    initInteractiveController();
    initEngine();
    initEvent(true);
    protect();
    updateRobotPosition();
    view->resetMainContainer();
}

void AbstractRobot::registRobot() {
    auto g = game.lock();
    if (!g) return;
    auto self = sharedFrom(this);
    // The search keeps a robot that is already listed from being added twice, which would make it
    // count double in ArcadeMode::sides().
    if (std::find(g->robots.begin(), g->robots.end(), self) == g->robots.end())
        g->robots.push_back(self);
    if (auto e = engine()) {
        e->addMovHandler(moveSlot_);
        e->addEngineHandler(tick());
    }
}

void AbstractRobot::unRegistRobot() {
    if (auto g = game.lock()) {
        auto it = std::find_if(g->robots.begin(), g->robots.end(),
                               [this](const auto& r) { return r.get() == this; });
        if (it != g->robots.end()) g->robots.erase(it);
    }
    if (auto e = engine()) {
        e->removeMoveHandler(moveSlot_);
        e->removeEngine(tick());
    }
}

// Adding and removing must name the same event, target and handler, or a listener stays behind. It
// needs the controller, so dispose() calls it before letting the controller go.
void AbstractRobot::initEvent(bool on) {
    if (!controller) return;
    for (const char* d : {Direction::LEFT, Direction::RIGHT, Direction::UP, Direction::DOWN}) {
        if (on)
            addEventListener(d, controller.get(), &RobotController::robot_turnHandler);
        else
            removeEventListener(d, controller.get(), &RobotController::robot_turnHandler);
    }
    if (on) {
        addEventListener("_Bomb", controller.get(), &RobotController::robot_addBoomHandler);
        addEventListener("_Bomb_UP", controller.get(), &RobotController::robot_addBoomHandler_UP);
    } else {
        removeEventListener("_Bomb", controller.get(), &RobotController::robot_addBoomHandler);
        removeEventListener("_Bomb_UP", controller.get(),
                            &RobotController::robot_addBoomHandler_UP);
    }
}

// Protected after a start or a relive until the blinking count ends.
void AbstractRobot::protect() {
    InvincibilityCommand::protect(sharedFrom(this), 80);
}

// The first two chains start empty and are filled by others; the main chain holds the checks made
// every tick. The position chain runs only when updateRobotPosition() sees a change.
void AbstractRobot::initEngine() {
    engineArr_ = std::make_shared<CommandChain>();
    inEngineArr_ = std::make_shared<CommandChain>();
    mainEngineArr_ = std::make_shared<CommandChain>();
    mainEngineArr_->addCommand(std::make_shared<GetItemCommand>(sharedFrom(this)));
    mainEngineArr_->addCommand(std::make_shared<WaterSlideCommand>(sharedFrom(this)));
    mainEngineArr_->addCommand(std::make_shared<BlackHoleCommand>(sharedFrom(this)));
    mainEngineArr_->addCommand(std::make_shared<SlideTableCommand>(sharedFrom(this)));
    initPositionChangeEngine();
}

void AbstractRobot::initPositionChangeEngine() {
    positionChangeEngine_ = std::make_shared<CommandChain>();
    positionChangeEngine_->addCommand(std::make_shared<SpeedBannerCommand>(sharedFrom(this)));
    positionChangeEngine_->addCommand(std::make_shared<GetFireCommand>(sharedFrom(this)));
    updateRobotPosition();
}

void AbstractRobot::robotEngine() {
    auto hold = sharedFrom(this);  // a command may release the robot mid-tick
    // Looping by index over a copied function lets a function add to or remove from the list while
    // it runs.
    for (std::size_t i = 0; i < _aiFuncArr.size(); ++i) {
        const Func f = _aiFuncArr[i];
        f();
        if (disposed()) return;
    }
    updateRobotPosition();
    if (view) view->resetMainContainer();
    // The local copy keeps a chain alive while one of its commands clears or disposes it; chains
    // dropped that way are null and skipped.
    for (const auto* chain : {&inEngineArr_, &engineArr_, &mainEngineArr_}) {
        if (auto c = *chain) c->execute();
    }
}

// Does nothing unless the cell, the state or the vehicle differs from the last recorded one. A
// step from cell (3,4) to (4,4) takes the robot out of the first and enters it in the second;
// cells outside the scene are left alone.
void AbstractRobot::updateRobotPosition() {
    if (!view || !model || !view->container()) return;
    const int x = view->xGrid(), y = view->yGrid();
    if (model->positionKnown && x == model->currentX && y == model->currentY &&
        model->state == model->currentState && model->vehicle == model->currentVehicle)
        return;
    auto m = map();
    auto self = sharedFrom(this);
    if (m && model->positionKnown && !m->isOutofScene(model->currentX, model->currentY))
        m->deleRobot(model->currentX, model->currentY, self);
    if (m && !m->isOutofScene(x, y)) m->setRobot(x, y, self);
    // Recorded before the chain runs, so that a command calling back in here with nothing further
    // changed returns at once.
    model->currentX = x;
    model->currentY = y;
    model->currentVehicle = model->vehicle;
    model->currentState = model->state;
    model->positionKnown = true;
    if (auto c = positionChangeEngine_) c->execute();
    // the fire check may have knocked the robot out, or a command released it
    if (!model || !view) return;
    if (GameModel::gameMode() == GameModeConst::PAINTING_MODE && m && !m->isOutofScene(x, y)) {
        if (auto p = player()) {
            m->getGrid(x, y)->paint(p);
            // The count is read from the map and assigned, not added up, so the score follows the
            // map's own tally.
            model->paintedNum = m->getPaintedNum(p);
            p->scoreData(model->paintedNum);
        }
    }
}

void AbstractRobot::leaveCell() {
    auto m = map();
    // Uses the recorded cell, not the view's position, since the recorded one is where the map
    // holds the robot.
    if (m && model && !m->isOutofScene(model->currentX, model->currentY))
        m->deleRobot(model->currentX, model->currentY, sharedFrom(this));
}

// Input and ticks stop before the state turns DEAD, so the robot neither moves nor acts during its
// death clip. Unregistering also takes it off the list from which ArcadeMode counts the sides. The
// clip is swapped before play() so that the new one runs.
void AbstractRobot::knockOut(const std::string& sound, const std::string& clipSuffix) {
    if (!model || !view) return;
    robotStop();
    unRegistRobot();
    model->state = RobotState::DEAD;
    SoundManger::getInstance()->creatSound(sound);
    leaveCell();
    view->setRobotMc(robotNum_, clipSuffix);
    if (auto c = view->bodyClip()) c->play();
    view->clearDisplay();
    // An effect clip left in the holder (an invincibility intro) would swallow the next pick-up.
    if (auto holder = view->itemMc())
        while (holder->numChildren() > 0) holder->removeChildAt(0);
}

void AbstractRobot::kill() {
    knockOut("dead", "_Dead");
}

void AbstractRobot::fall() {
    // fallDirection completes the clip name, so it has to be set before the call; when empty, the
    // clip is the one kill() uses.
    knockOut("robotfall", "_Dead" + fallDirection);
}

// Undoes a knock-out: weapon and model values are reset first, then the robot is registered,
// protected and given its input back. It needs a robot that is knocked out but not disposed.
void AbstractRobot::relive() {
    if (!model || !view || !controller) return;
    model->weapon.clear();
    view->clearWeapon();
    model->initModel();
    allowBomb(0);
    bombPow(0);
    // Adds nothing to the robot's own velocity, but without a vehicle it copies that velocity into
    // the one speed() reads.
    speed(0);
    controller->initStage();
    controller->initBombHandle();
    view->mcFilter(nullptr);
    registRobot();
    protect();
    robotStart();
}

void AbstractRobot::robotStart() {
    if (input_) input_->start();
}

void AbstractRobot::robotStop() {
    if (input_) input_->stop();
}

// The main chain is left in place; only dispose() drops it.
void AbstractRobot::clearEngineArr() {
    for (auto* chain : {&engineArr_, &inEngineArr_, &positionChangeEngine_}) {
        if (*chain) (*chain)->dispose();
        chain->reset();
    }
    _aiFuncArr.clear();
}

void AbstractRobot::addAiFunc(const Func& f) {
    // An equal function already in the list is not added again, so it runs once a tick and one
    // deleteAiFunc() removes it.
    if (std::find(_aiFuncArr.begin(), _aiFuncArr.end(), f) == _aiFuncArr.end())
        _aiFuncArr.push_back(f);
}

void AbstractRobot::deleAiFunc(const Func& f) {
    auto it = std::find(_aiFuncArr.begin(), _aiFuncArr.end(), f);
    if (it != _aiFuncArr.end()) _aiFuncArr.erase(it);
}

namespace {
// Cell n sits at n times the grid width. While moving, the next cell is reported only within 5
// units of it; otherwise the nearest one is. If a cell were 40 wide, going back from 120 to 80
// gives 3 down to 85 and 2 below that, and going ahead from 80 to 120 gives 2 until 115 and then
// 3. With no matching code, the halfway point 100 gives 3.
int probe(double pos, int code, int back, int ahead) {
    const double C = TonvexConst::GRID_WIDTH;
    if (code == back) return static_cast<int>(std::floor((pos - 5 + C) / C));
    if (code == ahead) return static_cast<int>(std::floor((pos + 5) / C));
    return static_cast<int>(std::floor((pos + C / 2) / C));
}
}  // namespace

// A vertical code matches neither side here, so x is rounded to the nearest cell.
int AbstractRobot::getXGrid(int code) const {
    return view ? probe(view->xPos(), code, AIEvent::LEFT, AIEvent::RIGHT) : 0;
}

int AbstractRobot::getYGrid(int code) const {
    return view ? probe(view->yPos(), code, AIEvent::UP, AIEvent::DOWN) : 0;
}

void AbstractRobot::say(const std::string& text) {
    if (view) view->say(text);
    rt::Log::write("|AI|" + text);
}

// Null when the input is not a computer robot's controller.
std::shared_ptr<AIInteractiveController> AbstractRobot::synthetic() const {
    return std::dynamic_pointer_cast<AIInteractiveController>(input_);
}

// The brain belongs to the player, not the robot, so it can outlast this robot.
std::shared_ptr<FSMAIControl> AbstractRobot::brain() const {
    auto p = player();
    return p ? p->fsmAIController : nullptr;
}

void AbstractRobot::brainStop() {
    if (auto b = brain()) b->stop();
}

void AbstractRobot::brainStart() {
    if (auto b = brain()) b->start();
}

// Unlike a knock-out, this leaves the state and the occupied cell as they are, but the robot still
// goes off the run's list.
void AbstractRobot::robotFrozen() {
    clearEngineArr();
    unRegistRobot();
    robotStop();
}

void AbstractRobot::deleteInteractiveController() {
    if (input_) input_->dispose();
}

void AbstractRobot::dispose() {
    // The flag is set before anything is released, so a call that comes back in during the
    // teardown returns here.
    if (disposed_) return;
    disposed_ = true;
    // Unregistering may drop the run's reference to the robot, so this one keeps it alive to the
    // end of the method.
    auto hold = sharedFrom(this);
    isExist = false;
    // Listeners and registration go first, because they need the controller and the run, which are
    // reset further down.
    initEvent(false);
    unRegistRobot();
    if (controller) controller->dispose();
    if (view) view->dispose();
    if (model) model->dispose();
    clearEngineArr();
    if (mainEngineArr_) mainEngineArr_->dispose();
    mainEngineArr_.reset();
    if (input_) input_->dispose();
    // Moved out first, so the member is already null if the weapon's disposal reaches back to the
    // robot.
    if (auto weapon = std::move(baseWeapon_)) weapon->dispose();
    baseCarProp_.reset();
    (*moveSlot_)[0] = Func();
    view.reset();
    controller.reset();
    model.reset();
    game.reset();
    curOrgan.reset();
    input_.reset();
    player_.reset();
}

int AbstractRobot::allowBomb() const {
    return model ? model->allowBomb : 0;
}

// Adds to the value, so a negative argument lowers it; bombPow(int) and speed(double) work the
// same way.
void AbstractRobot::allowBomb(int add) {
    if (!model) return;
    model->allowBomb += add;
}

int AbstractRobot::bombPow() const {
    return model ? model->bombPow : 0;
}

void AbstractRobot::bombPow(int add) {
    if (!model) return;
    model->bombPow += add;
}

double AbstractRobot::speed() const {
    // Velocity 4 gives 4 at resistance 0 and 8 at 0.5; the resistance has to stay below 1 for the
    // division to hold.
    return model ? model->velocity / (1 - model->resistance) : 0;
}

void AbstractRobot::speed(double add) {
    if (!model) return;
    model->robotVelocity += add;
    // While riding, the change is kept in robotVelocity only and the ride's velocity stays in
    // force.
    if (model->vehicle.empty()) model->velocity = model->robotVelocity;
}

void AbstractRobot::bombRobotScore() {
    if (auto p = player()) {
        p->modePoint(p->modePoint() + TonvexConst::ROBOT_POINT);
        // This tally is what KillMode, SpeedMode and WaterMode return from count().
        p->killNum(p->killNum() + 1);
    }
}

void AbstractRobot::bombBoxScore() {
    if (auto p = player()) p->boxPoint(p->boxPoint() + TonvexConst::BOX_POINT);
}

void AbstractRobot::killSelf() {
    auto p = player();
    if (!p) return;
    // Noted before the handler runs, so that a robot already down is not counted as knocked out
    // again. A hit that leaves the robot standing raises ownHits only.
    const bool down = model && model->state == RobotState::DEAD;
    p->killSelfHandler();
    auto run = game.lock();
    auto* slot = run ? run->tally.of(*this) : nullptr;
    if (!slot) return;
    ++slot->ownHits;
    // The model is tested again because the handler may have released the robot.
    if (!down && model && model->state == RobotState::DEAD) ++slot->ownKnockOuts;
}

bool AbstractRobot::deleteBomb(const std::shared_ptr<AbstractBomb>& bomb) {
    return controller && controller->deleteBomb(bomb);
}

void AbstractRobot::baseWeapon(const std::shared_ptr<AbstractWeapon>& weapon) {
    // The previous weapon is disposed unless the same one is set again, which would otherwise be
    // attached after its disposal. Null just removes the weapon.
    if (baseWeapon_ && baseWeapon_ != weapon) baseWeapon_->dispose();
    baseWeapon_ = weapon;
    if (weapon) weapon->changeStage(sharedFrom(this));
}

void AbstractRobot::baseCarProp(const std::shared_ptr<AbstractItem>& ride) {
    // The previous ride is only let go here, not disposed as a weapon is.
    baseCarProp_ = ride;
    if (ride) ride->changeStage(sharedFrom(this));
}

void AbstractRobot::reattachBaseWeapon() {
    if (baseWeapon_) baseWeapon_->changeStage(sharedFrom(this));
}

// The model's counters; a released robot reads 0 and ignores writes.
#define TONVEX_MODEL_COUNTER(name)      \
    int AbstractRobot::name() const {   \
        return model ? model->name : 0; \
    }                                   \
    void AbstractRobot::name(int v) {   \
        if (model) model->name = v;     \
    }
// These setters assign the value, unlike allowBomb(int) and bombPow(int), which add.
TONVEX_MODEL_COUNTER(coinsNum)
TONVEX_MODEL_COUNTER(paintedNum)
TONVEX_MODEL_COUNTER(bombNum)
TONVEX_MODEL_COUNTER(currentX)
TONVEX_MODEL_COUNTER(currentY)
#undef TONVEX_MODEL_COUNTER

int AbstractRobot::loseHalfCoins() {
    if (!model) return 0;
    // Rounds up: 5 coins lose 3 and keep 2, a single coin is lost, and 0 stays 0.
    const int n = (model->coinsNum + 1) / 2;
    model->coinsNum -= n;
    // In collect mode the player's score falls by the same number, so it keeps step with the coins
    // carried.
    if (GameModel::gameMode() == GameModeConst::COLLECT_MODE) {
        if (auto p = player()) p->scoreData(p->scoreData() - n);
    }
    return n;
}

}  // namespace tonvex
