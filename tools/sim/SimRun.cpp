/*
 * Sets up the program-wide game state, starts a game through the real screen manager and carries
 * it from level to level. The constructor resets what is shared by the process, registers art and
 * classes, then fills GameModel before it dispatches the start event. Result screens are replaced
 * by factories that only append their score code to codes_. step() picks those codes up after the
 * frame and either restarts the game or ends the run. The destructor undoes the registrations that
 * refer to this object.
 */
#include "SimRun.h"

#include <stdexcept>

#include "art/ArtSymbols.h"
#include "art/SoundAssets.h"
#include "art/layouts/LayoutArt.h"
#include "runtime/display/Library.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/system/ClassRegistry.h"
#include "tonvex/GameModel.h"
#include "tonvex/TonvexConst.h"
#include "tonvex/gameengine/Game.h"
#include "tonvex/gameengine/GameEndCartoon.h"
#include "tonvex/ui/AbstractUI.h"
#include "tonvex/ui/GameInterFace.h"
#include "tonvex/ui/GameStart.h"
#include "tonvex/ui/PauseHelp.h"
#include "tonvex/ui/SoundManger.h"
#include "tonvex/ui/UIEventConst.h"
#include "tonvex/ui/UIManager.h"
#include "tonvex/utils/XmlManager.h"

namespace tonvex {

namespace {

// Stands in for the result screens: shows nothing.
class ResultNote : public AbstractUI {
public:
    using AbstractUI::AbstractUI;
};

}  // namespace

SimRun::SimRun(const Settings& settings) : settings_(settings) {
    // What an earlier run of this process left in the program-wide settings and sound manager
    // would change this one.
    GameModel::init();
    UIManager::firstLoad = false;
    auto sound = SoundManger::getInstance();
    sound->nullUiMusic();
    sound->nullGameMusic();
    sound->soundSwitch(true);
    sound->musicSwitch(true);
    runtime_.seedRandom(settings.seed);
    art::registerSymbols();
    if (settings.sounds) art::registerSounds();
    if (!settings.layoutRows.empty()) {
        // All three layout names of the stage, such as CavernStage1 to CavernStage3, lead to the
        // same grid. The factory holds its own copies of the rows and legend, so it doesn't depend
        // on the settings object.
        for (int n = 1; n <= 3; ++n)
            rt::Library::registerSymbol(
                settings.stage + "Stage" + std::to_string(n),
                [rows = settings.layoutRows, legend = settings.layoutLegend] {
                    return art::LayoutArt::fromRows(rows, legend);
                });
    }
    XmlManager(false).setGameData();
    TonvexConst::STAGE = runtime_.stagePtr();
    GameInterFace::registerClass();
    PauseHelp::registerClass();
    GameEndCartoon::registerClass();
    using Sprite = std::shared_ptr<rt::Sprite>;
    using Sound = std::shared_ptr<SoundManger>;
    for (const char* name : {UIManager::ONE_P_SCORE, UIManager::TWO_P_SCORE}) {
        // The factory captures this, so the destructor has to unregister it before the object is
        // gone. It only notes the code: acting on it here would restart the game from inside the
        // creation of its own result screen.
        rt::ClassRegistry::registerClass<Sprite, int, std::shared_ptr<rt::Object>, Sound>(
            name,
            [this](const Sprite& c, int code, const std::shared_ptr<rt::Object>&, const Sound&) {
                codes_.push_back(code);
                return std::static_pointer_cast<rt::Object>(AbstractUI::make<ResultNote>(c));
            });
    }
    mainMc_ = std::make_shared<rt::Sprite>();
    runtime_.stage().addChild(mainMc_);
    manager_ = UIManager::make(runtime_.stagePtr(), mainMc_);
    // These values must be in GameModel before GAME_START is dispatched below, as the game starts
    // from them.
    GameModel::gameMode(settings.mode);
    GameModel::stages(settings.stage);
    GameModel::difficulty(settings.difficulty);
    GameModel::playerCount(settings.players);
    GameModel::enemiesNum(settings.enemies);
    GameModel::levels(settings.levels);
    GameModel::onePRobot(0);
    GameModel::towPRobot(1);
    GameModel::threePRobot(2);
    GameModel::fourPRobot(3);
    // The start a player makes from the character screen: keys into the settings, the loading
    // screen, then the run.
    Game::registerClass();
    if (auto menu = manager_->gameStartScreen()) menu->destroy();
    manager_->uiContainer()->dispatchEvent(UIEventConst::GAME_START);
    game_ = std::dynamic_pointer_cast<Game>(manager_->game);
    // The cast gives null both when the manager holds no game and when it holds something other
    // than a Game. The rest of the class uses game_ unchecked.
    if (!game_) throw std::runtime_error("the screen manager started no game run");
    game_->personBrain = settings.humanBrain;
}

// The game is disposed of while the manager and the runtime still exist. runtime_ is a member and
// is destroyed after this body, so the references to game, manager and stage are dropped first.
SimRun::~SimRun() {
    game_->dispose();
    manager_->game.reset();
    game_.reset();
    manager_.reset();
    for (const char* name : {UIManager::ONE_P_SCORE, UIManager::TWO_P_SCORE, UIManager::GAME})
        rt::ClassRegistry::unregisterClass(name);
    TonvexConst::STAGE.reset();
}

bool SimRun::step() {
    if (ended_) return false;
    runtime_.stepFrame();
    ++frames_;
    // handled_ counts the codes already acted on, and one code at most is taken per frame. If two
    // arrived in one frame, the second would wait for the next step.
    if (handled_ < codes_.size()) {
        const int code = codes_[handled_++];
        // The clock must be read before gameReStart(), while game_ still shows the level that has
        // just ended.
        if (game_->pastTime >= game_->gameTime) ++timeUps_;
        // Iterates over a copy because keyUp() erases from held_, which would invalidate the
        // iterator of the set being walked.
        for (int key : std::set<int>(held_)) keyUp(key);
        // Code 1 calls gameReStart(false) and code 3 calls gameReStart(true). Any other code, such
        // as 2, ends the run, and this call already returns false.
        if (code == 1 || code == 3)
            manager_->gameReStart(code == 3);
        else
            ended_ = true;
    }
    return !ended_;
}

const rt::BitmapData& SimRun::draw(double scale) {
    return runtime_.drawFrame(scale);
}

void SimRun::keyDown(int code) {
    held_.insert(code);
    runtime_.keyDown(code);
}

void SimRun::keyUp(int code) {
    held_.erase(code);
    runtime_.keyUp(code);
}

// A one-player run has its own key set and ignores the argument. With two players, 0 picks the
// first set and any other number the second.
std::array<int, 5> SimRun::playerKeys(int player) const {
    using M = GameModel;
    if (settings_.players == 1)
        return {M::onePOneUpDate(), M::onePOneDownDate(), M::onePOneLeftDate(),
                M::onePOneRightDate(), M::onePOneBombDate()};
    if (player == 0)
        return {M::twoPOneUpDate(), M::twoPOneDownDate(), M::twoPOneLeftDate(),
                M::twoPOneRightDate(), M::twoPOneBombDate()};
    return {M::twoPTwoUpDate(), M::twoPTwoDownDate(), M::twoPTwoLeftDate(), M::twoPTwoRightDate(),
            M::twoPTwoBombDate()};
}

}  // namespace tonvex
