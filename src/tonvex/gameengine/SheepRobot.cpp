/*
 * Runs a creature on the robot classes from two sides: a step in the run's sequence list, which
 * executes the command chain and then updates the position, and a frame handler on the animation,
 * which ends a cycle when the clip reaches its last frame. The end of a cycle moves the creature,
 * hides it and starts a timer that shows it again; fall() joins the same path by jumping to
 * another part of the clip. While reappearTimer_ is not 0 the frame handler does nothing. Make one
 * through create(), since init() needs the shared owner to exist already.
 */
#include "tonvex/gameengine/SheepRobot.h"

#include <vector>

#include "runtime/display/MovieClip.h"
#include "runtime/events/Event.h"
#include "runtime/utils/Random.h"
#include "runtime/utils/Timeout.h"
#include "tonvex/TonvexConst.h"
#include "tonvex/commands/map/BlackHoleCommand.h"
#include "tonvex/commands/map/WaterSlideCommand.h"
#include "tonvex/gameengine/Game.h"
#include "tonvex/gameengine/robot/InteractiveController.h"
#include "tonvex/gameengine/robot/RobotController.h"
#include "tonvex/gameengine/robot/RobotModel.h"
#include "tonvex/gameengine/robot/RobotView.h"
#include "tonvex/maps/Map.h"
#include "tonvex/ui/SoundManger.h"
#include "tonvex/utils/SafeAttach.h"

namespace tonvex {

SheepRobot::SheepRobot(const std::shared_ptr<Game>& game, int characterNum)
    : AbstractRobot(game, characterNum, nullptr, 0) {}

// The timer callback holds only a weak reference, so a sheep that goes without dispose() can get
// here with the timer pending.
SheepRobot::~SheepRobot() {
    rt::clearTimeout(reappearTimer_);
}

std::shared_ptr<SheepRobot> SheepRobot::create(const std::shared_ptr<Game>& game, int characterNum,
                                               int x, int y) {
    auto sheep = std::make_shared<SheepRobot>(game, characterNum);
    sheep->init();
    // Cell numbers become pixels here, and this replaces the random cell that init() has just
    // picked.
    if (sheep->view) {
        sheep->view->xPos(x * TonvexConst::GRID_WIDTH);
        sheep->view->yPos(y * TonvexConst::GRID_WIDTH);
    }
    return sheep;
}

void SheepRobot::init() {
    auto run = game.lock();
    model = std::make_shared<RobotModel>();  // character -1: the view draws no robot
    model->resistance = RESISTANCE;
    view = std::make_shared<RobotView>(model, run, 0);
    view->robotRow = 3;
    controller = std::make_shared<RobotController>(*this, view, model);
    input_ = std::make_shared<InteractiveController>(sharedFrom(this));
    isExist = true;
    initEngine();
    if (auto board = map()) board->addSheep(std::static_pointer_cast<SheepRobot>(strongRef()));
    // Picks one of three symbols: a random value of 0.7 gives int(2.1) + 1 = 3, hence "sheep3".
    auto art = SafeAttach::clip("sheep" + std::to_string(static_cast<int>(rt::random() * 3) + 1));
    sheepMc_ = std::dynamic_pointer_cast<rt::MovieClip>(art->getChildByName("sheep"));
    view->mc(art);
    if (view->container()) view->container()->addChild(art);
    if (sheepMc_) sheepMc_->addEventListener(rt::Event::ENTER_FRAME, this, &SheepRobot::onFrame);
    randomPosition();
    model->robotDirect.clear();
}

void SheepRobot::initEngine() {
    auto chain = std::make_shared<CommandChain>();
    auto self = sharedFrom(this);
    chain->addCommand(std::make_shared<WaterSlideCommand>(self));
    chain->addCommand(std::make_shared<BlackHoleCommand>(self));
    engineArr(chain);
    positionChangeEngine(std::make_shared<CommandChain>());
    if (auto run = game.lock(); run && run->gameEngine) {
        run->gameEngine->addSeqEngineHandler(step());
        run->gameEngine->addMovHandler(moveSlot());
    }
}

void SheepRobot::robotEngine() {
    // Keeps the sheep alive through the whole step even if a command drops the last other
    // reference to it; the view is tested again after the chain for the same reason.
    auto hold = strongRef();
    if (auto chain = engineArr()) chain->execute();
    if (view) view->resetMainContainer();
    updateRobotPosition();
}

void SheepRobot::randomPosition() {
    auto board = map();
    if (!board || !view) return;
    const int cx = view->xGrid(), cy = view->yGrid();
    std::vector<CellPos> cells;
    for (int x = 2; x <= 14; ++x) {
        for (int y = 2; y <= 12; ++y) {
            // Skips the whole current column and row: from (5, 7) at most 12 x 10 = 120 of the 13
            // x 11 cells remain.
            if (x == cx || y == cy || !board->isEmpty(x, y) || board->getPlatForm(x, y) ||
                board->getProp(x, y))
                continue;
            bool sheep = false;
            // Hidden sheep count too: they stay in the list, and their view already stands on the
            // cell where they will show up.
            for (const auto& other : board->sheepsArr)
                if (other && other->view && other->view->xGrid() == x && other->view->yGrid() == y)
                    sheep = true;
            if (!sheep) cells.push_back({x, y});
        }
    }
    if (cells.empty()) return;
    // The product is cut down to an index: 0.5 with 7 cells gives 3, the fourth cell.
    const auto pick =
        cells[static_cast<std::size_t>(rt::random() * static_cast<double>(cells.size()))];
    view->xPos(pick.x * TonvexConst::GRID_WIDTH);
    view->yPos(pick.y * TonvexConst::GRID_WIDTH);
}

bool SheepRobot::hidden() const {
    return view && view->container() && !view->container()->visible();
}

// The end of a cycle (grazing or falling): hidden at a new cell for 5 s.
void SheepRobot::onFrame(rt::Event&) {
    // A pending timer blocks this, so frames that go by while the sheep is hidden cannot start a
    // second one.
    if (!sheepMc_ || reappearTimer_ || sheepMc_->currentFrame() < sheepMc_->totalFrames()) return;
    if (!game.lock()) return;
    randomPosition();
    if (view && view->container()) view->container()->setVisible(false);
    std::weak_ptr<SheepRobot> weak = std::static_pointer_cast<SheepRobot>(strongRef());
    reappearTimer_ = rt::setTimeout(REAPPEAR_MS, [weak] {
        if (auto sheep = weak.lock()) sheep->reappear();
    });
}

void SheepRobot::reappear() {
    rt::clearTimeout(reappearTimer_);
    // Must go back to 0, or onFrame() would ignore the end of the next cycle and the sheep would
    // never hide again.
    reappearTimer_ = 0;
    if (sheepMc_) sheepMc_->gotoAndPlay(1);
    // Undoes what fall() set; after plain grazing it is true already.
    isExist = true;
    if (view && view->container()) view->container()->setVisible(true);
}

// Starts no timer itself: the clip plays on from "dead", and onFrame() takes over at its last
// frame.
void SheepRobot::fall() {
    if (sheepMc_) sheepMc_->gotoAndPlay("dead");
    if (auto run = game.lock())
        if (auto sound = run->soundManager()) sound->creatSound("sheepfall");
    isExist = false;
}

void SheepRobot::dispose() {
    if (disposed()) return;
    // Taking the sheep off the board may release its last owner, while the lines after that still
    // use its members.
    auto hold = strongRef();
    rt::clearTimeout(reappearTimer_);
    reappearTimer_ = 0;
    if (sheepMc_) {
        sheepMc_->removeEventListener(rt::Event::ENTER_FRAME, this, &SheepRobot::onFrame);
        sheepMc_->stop();
    }
    sheepMc_.reset();
    if (auto board = map()) board->deleteSheep(std::static_pointer_cast<SheepRobot>(hold));
    if (auto run = game.lock(); run && run->gameEngine) {
        run->gameEngine->removeSeqEngineHandler(step());
        run->gameEngine->removeMoveHandler(moveSlot());
    }
    AbstractRobot::dispose();
}

}  // namespace tonvex
