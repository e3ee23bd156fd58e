/*
 * Keeps one participant's state and passes each change on to the status panel and the mode's
 * rules. A robot is set up in a fixed order: made, put on its start cell, equipped for the mode,
 * then shown in its slot. Points meet in the score setter, which outside arcade also asks the run
 * whether the level is decided, so a plain change of count can end a level. The run is held weakly
 * and locked for each use; once it is gone, panel and mode work is skipped.
 */
#include "tonvex/gameengine/AbstractPlayer.h"

#include <array>

#include "runtime/display/Library.h"
#include "runtime/filters/GlowFilter.h"
#include "tonvex/GameModel.h"
#include "tonvex/TonvexConst.h"
#include "tonvex/commands/robot/TryToKillCommandChain.h"
#include "tonvex/gameengine/Game.h"
#include "tonvex/gameengine/ai/FSMAIControl.h"
#include "tonvex/gameengine/ai/SpeedAIControl.h"
#include "tonvex/gameengine/gamemode/GameModeConst.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/gameengine/robot/RobotModel.h"
#include "tonvex/gameengine/robot/RobotView.h"
#include "tonvex/items/vehicle/SpeedModeRide.h"
#include "tonvex/items/weapons/KillModeWeapon.h"
#include "tonvex/items/weapons/SpeedModeWeapon.h"
#include "tonvex/items/weapons/WaterModeWeapon.h"

namespace tonvex {

AbstractPlayer::AbstractPlayer(const std::shared_ptr<Game>& game,
                               std::vector<std::string> itemClasses, std::string difficulty,
                               int clothes, double actionValue, int answerTime)
    : game_(game),
      difficulty_(std::move(difficulty)),
      clothes_(clothes),
      itemClasses_(std::move(itemClasses)),
      actionValue_(actionValue),
      answerTime_(answerTime) {
    // Without the symbol in the library aimMc stays null, so users of the marker have to test it.
    if (rt::Library::has("aimMC")) {
        aimMc = rt::Library::create("aimMC");
        aimMc->setFilters({std::make_shared<rt::GlowFilter>(0xFFFFFF)});
    }
}

AbstractPlayer::~AbstractPlayer() {
    releaseBrain();
}

void AbstractPlayer::makeBrain(const std::shared_ptr<AbstractRobot>& robot) {
    // The old brain gets its del() here; overwriting the pointer alone would drop it without that
    // call.
    releaseBrain();
    if (inMode(GameModeConst::SPEED_MODE))
        fsmAIController =
            SpeedAIControl::create(robot, answerTime_, itemClasses_, actionValue_, difficulty_);
    else
        fsmAIController =
            FSMAIControl::create(robot, answerTime_, itemClasses_, actionValue_, difficulty_);
}

void AbstractPlayer::releaseBrain() {
    // The move empties the field before del() runs, so a second release, such as the destructor's
    // after deleteRobot, finds nothing to do.
    if (auto brain = std::move(fsmAIController)) brain->del();
}

std::uint32_t AbstractPlayer::paintColorOf(int character) {
    static constexpr std::array<std::uint32_t, 6> colours = {0x09CEFF, 0xFE45A0, 0x35DE28,
                                                             0xFF8409, 0xA506F0, 0x332D2D};
    // Characters 0 to 5 have a colour; -1 or 6 gets white instead of an index outside the table.
    if (character < 0 || character >= static_cast<int>(colours.size())) return 0xFFFFFF;
    return colours[static_cast<std::size_t>(character)];
}

// With the run gone no mode matches, so makeBrain takes its else branch and the point setters
// award nothing.
bool AbstractPlayer::inMode(const char* mode) const {
    auto run = game();
    return run && run->gameMode == mode;
}

void AbstractPlayer::life(int v) {
    life_ = v;
    lifeData(v);
}

void AbstractPlayer::lifeData(int v) {
    if (auto run = game(); run && run->interFace()) run->interFace()->lifeData(uiId_, v);
}

void AbstractPlayer::bombData(int v) {
    if (auto run = game(); run && run->interFace()) run->interFace()->bombData(uiId_, v);
}

void AbstractPlayer::powerData(int v) {
    if (auto run = game(); run && run->interFace()) run->interFace()->powerData(uiId_, v);
}

void AbstractPlayer::speedData(double velocity) {
    if (auto run = game(); run && run->interFace()) run->interFace()->speedData(uiId_, velocity);
}

void AbstractPlayer::scoreData(int v) {
    auto run = game();
    const auto& panel = run ? run->interFace() : nullptr;
    if (panel) panel->scoreData(uiId_, v);
    // Stored before the win check, because judgeGameWin reads levelPoint() and not v.
    levelPoint_ = v;
    if (!run || run->gameMode == GameModeConst::ARCADE_MODE) return;
    if (panel && run->gameEngine) {
        const auto flash = panel->setTextCol(uiId_);
        // The handler is added only on the way up and removed only on the way down. With a
        // textColNum of 8, a count going 7, 8, 9 adds it at 8 and leaves it alone at 9; falling
        // back to 7 removes it and restores the colour.
        if (v >= run->textColNum) {
            if (!run->gameEngine->hasTweenEngine(flash)) run->gameEngine->addTweenHandler(flash);
        } else if (run->gameEngine->hasTweenEngine(flash)) {
            run->gameEngine->removeTweenHandler(flash);
            panel->defaultTextCol(uiId_);
        }
    }
    run->judgeGameWin(*this);
}

// In kill and water modes this goes through the score setter and can therefore decide the level.
void AbstractPlayer::killNum(int v) {
    killNum_ = v;
    if (inMode(GameModeConst::KILL_MODE) || inMode(GameModeConst::WATER_MODE)) scoreData(v);
}

void AbstractPlayer::boxPoint(int v) {
    boxPoint_ = v;
    // One call earns one fixed award whatever the size of v: going from 3 to 5 still adds a single
    // BOX_POINT. Setting 0 resets the count without an award.
    if (v != 0 && inMode(GameModeConst::ARCADE_MODE))
        scoreData(scoreData() + TonvexConst::BOX_POINT);
}

void AbstractPlayer::itemPoint(int v) {
    itemPoint_ = v;
    if (v != 0 && inMode(GameModeConst::ARCADE_MODE))
        scoreData(scoreData() + TonvexConst::PROP_POINT);
}

void AbstractPlayer::modePoint(int v) {
    modePoint_ = v;
    if (v != 0 && inMode(GameModeConst::ARCADE_MODE))
        scoreData(scoreData() + TonvexConst::ROBOT_POINT);
}

void AbstractPlayer::addRobot(int character, const CellPos& start, int slot) {
    // The fields are filled before createRobot, which reads the start cell for placing and the
    // slot for the panel.
    character_ = character;
    robotPos_ = start;
    uiId_ = slot;
    paintColor_ = paintColorOf(character);
    createRobot();
}

void AbstractPlayer::reStartRobot() {
    createRobot();
}

void AbstractPlayer::createRobot() {
    robot_ = makeRobot();
    placeOnStart();
    updateGameModeData();
    // Last, so that the slot shows the robot's values with the mode's equipment already on.
    updateUI();
}

void AbstractPlayer::updateGameModeData() {
    auto run = game();
    if (!robot_ || !run) return;
    const int x = robotPos_.x;
    const int y = robotPos_.y;
    if (inMode(GameModeConst::KILL_MODE)) {
        robot_->baseWeapon(AbstractItem::make<KillModeWeapon>(run, x, y));
    } else if (inMode(GameModeConst::WATER_MODE)) {
        robot_->baseWeapon(AbstractItem::make<WaterModeWeapon>(run, x, y));
    } else if (inMode(GameModeConst::SPEED_MODE)) {
        robot_->baseWeapon(AbstractItem::make<SpeedModeWeapon>(run, x, y));
        const std::string ride = SpeedModeRide::ofStage(GameModel::stages());
        // An empty name means the stage has no ride, and the robot keeps just the weapon.
        if (!ride.empty()) robot_->baseCarProp(AbstractItem::create(ride, run, x, y));
    }
}

void AbstractPlayer::updateUI() {
    if (!robot_) return;
    powerData(robot_->bombPow());
    bombData(robot_->allowBomb());
    if (robot_->model) speedData(robot_->model->robotVelocity);
    lifeData(life_);
    // Goes through the setter, so outside arcade a robot's creation also runs the win check. In
    // arcade the 0 overwrites the stored level points too.
    scoreData(inMode(GameModeConst::ARCADE_MODE) ? 0 : levelPoint_);
}

void AbstractPlayer::placeOnStart() {
    if (!robot_ || !robot_->view) return;
    // Cells are square, so one width serves both axes: cell 3 lies three grid widths from the
    // origin.
    robot_->view->xPos(robotPos_.x * TonvexConst::GRID_WIDTH);
    robot_->view->yPos(robotPos_.y * TonvexConst::GRID_WIDTH);
}

void AbstractPlayer::robotDead() {
    if (robot_) robot_->kill();
    // The brain is stopped but kept, which lets robotRelive start the same one again.
    if (fsmAIController) fsmAIController->stop();
}

void AbstractPlayer::robotRelive() {
    if (!robot_) return;
    // The robot is placed, revived and armed before its brain starts, so the brain begins with a
    // robot ready on its start cell.
    placeOnStart();
    robot_->relive();
    updateGameModeData();
    if (fsmAIController) fsmAIController->start();
}

void AbstractPlayer::deleteRobot() {
    releaseBrain();
    // robot_ is already empty while dispose() runs, so code reached from there sees no robot and a
    // repeated call does nothing.
    if (auto gone = std::move(robot_)) gone->dispose();
}

void AbstractPlayer::killSelfHandler() {
    if (robot_) TryToKillCommandChain(robot_).execute();
    // Uses the setter so that score and panel follow: 3 kills become 2, while 0 stays 0 instead of
    // going negative.
    if (inMode(GameModeConst::KILL_MODE) && scoreData() > 0) killNum(killNum() - 1);
}

void AbstractPlayer::clearPoint() {
    // Writes the fields directly; the setters would touch the panel and run the win check in the
    // middle of a reset.
    boxPoint_ = itemPoint_ = modePoint_ = timePoint_ = diffiPoint_ = levelPoint_ = killNum_ = 0;
}

}  // namespace tonvex
