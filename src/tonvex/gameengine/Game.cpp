/*
 * Carries one run from building to teardown. Building sets up the mode controller, the display
 * layers and the map; a loaded map brings in the players and arms a short timer, which sets the
 * engine going. During play a per-second count, robot deaths and scores are handed to the mode
 * controller, which rules on the level. A later level rebuilds display, map and engine but keeps
 * the players. Timers hold the run weakly, and a run has to be owned by a shared pointer because
 * it hands out pointers to itself.
 */
#include "tonvex/gameengine/Game.h"

#include <ctime>
#include <map>

#include "runtime/display/Stage.h"
#include "runtime/events/Event.h"
#include "runtime/system/ClassRegistry.h"
#include "runtime/system/Log.h"
#include "runtime/utils/Random.h"
#include "runtime/utils/Timeout.h"
#include "tonvex/GameModel.h"
#include "tonvex/TonvexConst.h"
#include "tonvex/gameengine/AIPlayer.h"
#include "tonvex/gameengine/PersonPlayer.h"
#include "tonvex/gameengine/gamemode/AbstractGameMode.h"
#include "tonvex/gameengine/gamemode/GameModeConst.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/gameengine/robot/PersonInteractiveController.h"
#include "tonvex/gameengine/robot/PersonRobot.h"
#include "tonvex/gameengine/robot/RobotController.h"
#include "tonvex/gameengine/robot/RobotView.h"
#include "tonvex/items/weapons/AbstractWeapon.h"
#include "tonvex/maps/MapMaster.h"
#include "tonvex/maps/mapData/AbstractMapSet.h"
#include "tonvex/maps/platform/Rail.h"
#include "tonvex/ui/AbstractUI.h"
#include "tonvex/ui/SoundManger.h"
#include "tonvex/ui/UIEventConst.h"
#include "tonvex/ui/UIManager.h"
#include "tonvex/utils/XmlManager.h"

namespace tonvex {

Game::Game() = default;

Game::~Game() {
    cancelTimers();
}

void Game::registerClass() {
    // The screen manager's name for the game maps to this factory, which returns the run as a
    // plain Object.
    rt::ClassRegistry::registerClass<std::shared_ptr<UIManager>>(
        UIManager::GAME, [](const std::shared_ptr<UIManager>& owner) {
            return std::static_pointer_cast<rt::Object>(make(owner));
        });
}

std::shared_ptr<Game> Game::make(const std::shared_ptr<UIManager>& owner) {
    auto game = std::make_shared<Game>();
    game->uiManager = owner;
    game->gameMode = GameModel::gameMode();
    game->gameDiff = GameModel::difficulty();
    // Done here and not in the constructor, since the shared pointer passed along exists only once
    // make_shared has returned.
    game->gameModeController = AbstractGameMode::create(game->gameMode, game);
    game->dataInit();
    game->displayInit();
    // Follows dataInit, so that defaults such as the 180 of gameTime cannot overwrite what a mode
    // sets in init().
    game->gameModeController->init();
    // Has to be settled before initMap, because mapLoadComplete uses it to choose between making
    // players and restarting them.
    game->laterLevel_ = false;
    game->initMap();
    game->initEvent();
    return game;
}

std::shared_ptr<SoundManger> Game::soundManager() const {
    auto owner = uiManager.lock();
    return owner ? owner->soundManager() : nullptr;
}

void Game::dataInit() {
    gameTime = 180;
    gameEngine = std::make_shared<GameEngine>();
    map = std::make_shared<Map>(sharedFrom(this));
    hitArr.clear();
    rows_.clear();
    robots.clear();
    players.clear();
    personalPlayers.clear();
    aiPlayers.clear();
    playerCount = GameModel::playerCount();
    pastTime = 0;
    currentLevels = 1;
}

void Game::displayInit() {
    // With no owner the containers stay null, and the display code below tests them before use.
    if (auto owner = uiManager.lock()) {
        stageContainer = owner->mainMC();
        stage = owner->stageContainer();
        uiContainer_ = owner->uiContainer();
    }
    displayReInit();
    buildInterFace();
}

void Game::buildInterFace() {
    interFace_.reset();
    // The interface is optional: without a container or a registered class interFace_ stays null,
    // and its users test for that.
    if (!uiContainer_ || !rt::ClassRegistry::has(IGameInterFace::GAME_INTERFACE)) return;
    auto made = rt::ClassRegistry::create<std::shared_ptr<rt::Sprite>, std::shared_ptr<Game>,
                                          std::shared_ptr<SoundManger>>(
        IGameInterFace::GAME_INTERFACE, uiContainer_, sharedFrom(this), soundManager());
    interFace_ = std::dynamic_pointer_cast<IGameInterFace>(made);
}

void Game::initEvent() {
    // gameReInit calls this again without delEvent in between; the flag keeps the listeners from
    // being added twice.
    if (listening_) return;
    listening_ = true;
    if (uiContainer_) uiContainer_->addEventListener(UIEventConst::PAUSE, this, &Game::onPause);
    if (auto s = stage.lock()) {
        s->addEventListener(rt::Event::DEACTIVATE, this, &Game::gameDeactived);
        s->addEventListener(rt::Event::ACTIVATE, this, &Game::gameAeactived);
    }
}

void Game::delEvent() {
    // Handled ahead of the listening_ test, since these listeners belong to the pause screen and
    // come and go with it. Both resume handlers are removed because openPause may have added
    // either one.
    if (pauseHelp_) {
        pauseHelp_->removeEventListener(UIEventConst::RESUME, this, &Game::onResume);
        pauseHelp_->removeEventListener(UIEventConst::RESUME, this, &Game::onResumeNotInGame);
        pauseHelp_->removeEventListener(UIEventConst::MAINMENU, this, &Game::mainMenu);
    }
    if (!listening_) return;
    listening_ = false;
    if (uiContainer_) uiContainer_->removeEventListener(UIEventConst::PAUSE, this, &Game::onPause);
    if (auto s = stage.lock()) {
        s->removeEventListener(rt::Event::DEACTIVATE, this, &Game::gameDeactived);
        s->removeEventListener(rt::Event::ACTIVATE, this, &Game::gameAeactived);
    }
}

rt::SpritePtr Game::getDisArr(int row) const {
    // Rows outside the board give null, so callers can ask about neighbouring rows without
    // checking the range first.
    if (row < 0 || static_cast<std::size_t>(row) >= rows_.size()) return nullptr;
    return rows_[static_cast<std::size_t>(row)];
}

void Game::deleRobot(const std::shared_ptr<AbstractRobot>& robot) {
    auto player = robot ? robot->player() : nullptr;
    if (!player) return;
    // Set before end() is called, so the mode controller can find out whose robot died.
    deadRobotPlayer = player;
    const bool arcade = gameMode == GameModeConst::ARCADE_MODE;
    if (arcade && interFace_) interFace_->showOut(player->uiId());
    // The controller decides what a death means. Without one, arcade removes the robot for good
    // and other modes revive it while the game is not over.
    if (gameModeController) {
        gameModeController->end();
    } else if (arcade) {
        player->deleteRobot();
    } else if (!gameOver) {
        player->robotRelive();
    }
}

void Game::judgeGameWin(const AbstractPlayer& player) {
    // Reaching the number is enough: with a levelWinNum of 10, 9 points change nothing and 10
    // decide the level.
    if (!gameModeController || player.levelPoint() < levelWinNum) return;
    // The player's type picks the outcome, so in a two-player game either human reaching the
    // number wins for both.
    if (dynamic_cast<const PersonPlayer*>(&player))
        gameModeController->win();
    else
        gameModeController->lose();
}

void Game::addhitArr(const AbstractObjectPtr& object) {
    hitArr.push_back(object);
}

void Game::setKeys() {
    using M = GameModel;
    struct Keys {
        int bomb, left, right, up, down;
    };
    const Keys onePlayer{M::onePOneBombDate(), M::onePOneLeftDate(), M::onePOneRightDate(),
                         M::onePOneUpDate(), M::onePOneDownDate()};
    const Keys first{M::twoPOneBombDate(), M::twoPOneLeftDate(), M::twoPOneRightDate(),
                     M::twoPOneUpDate(), M::twoPOneDownDate()};
    const Keys second{M::twoPTwoBombDate(), M::twoPTwoLeftDate(), M::twoPTwoRightDate(),
                      M::twoPTwoUpDate(), M::twoPTwoDownDate()};
    // Two key sets exist for two humans, so further entries would keep the keys they have.
    for (std::size_t i = 0; i < personalPlayers.size() && i < 2; ++i) {
        const auto& player = personalPlayers[i];
        if (!player || !player->robot()) continue;
        auto robot = std::dynamic_pointer_cast<PersonRobot>(player->robot());
        auto keyboard = robot ? robot->keyboard() : nullptr;
        if (!keyboard) continue;
        // Chosen by playerCount, not by the length of the list: in a two-player game with just one
        // human present, that human still uses the first two-player set.
        const Keys& k = playerCount == 2 ? (i == 0 ? first : second) : onePlayer;
        keyboard->bombKey(k.bomb);
        keyboard->leftKey(k.left);
        keyboard->rightKey(k.right);
        keyboard->upKey(k.up);
        keyboard->downKey(k.down);
    }
}

void Game::displayReInit() {
    gameMainContainer = std::make_shared<rt::Sprite>();
    gameMainContainer->setMouseChildren(false);
    // Draws 30 units as 32 pixels. With the shift below, x = 30 lands at 30 * 32 / 30 - 35 = -3.
    gameMainContainer->setScaleX(32.0 / 30.0);
    gameMainContainer->setScaleY(32.0 / 30.0);
    gameMainContainer->setX(-35);
    gameMainContainer->setY(-30);
    // Index 0 puts the board beneath whatever the container already holds.
    if (stageContainer) stageContainer->addChildAt(gameMainContainer, 0);
    bgContainer = std::make_shared<rt::Sprite>();
    floorContainer = std::make_shared<rt::Sprite>();
    gameMainContainer->addChild(bgContainer);
    gameMainContainer->addChild(floorContainer);
    rows_.clear();
    // Rows are added from top to bottom, so a lower row is drawn over the ones above it. Each has
    // five layers of its own, and getDisArr hands the row out by index.
    for (int row = 0; row < TonvexConst::MAP_HEIGHT; ++row) {
        auto sprite = std::make_shared<rt::Sprite>();
        for (int layer = 0; layer < 5; ++layer) sprite->addChild(std::make_shared<rt::Sprite>());
        gameMainContainer->addChild(sprite);
        rows_.push_back(std::move(sprite));
    }
}

void Game::initMap() {
    auto self = sharedFrom(this);
    mapLoaded = false;
    mapMaster = std::make_shared<MapMaster>(self);
    // Given to the master before the world is created, because creation already builds the first
    // row.
    mapMaster->propArr = mapPropArr;
    // Row 0 is built inside this construction, before the run holds the world.
    auto world = AbstractMapSet::create(GameModel::stages(), mapMaster, self);
    worldSet = std::move(world);
}

void Game::mapLoadComplete() {
    if (uiManager.lock()) {
        if (laterLevel_)
            reMapLoadOver();
        else
            firstMapLoadOver();
    }
    // Set last. Until then a loss of focus is merely remembered, as there is no finished board to
    // pause.
    mapLoaded = true;
}

void Game::firstMapLoadOver() {
    if (interFace_) interFace_->currentLevel(currentLevels);
    levelReady();
    robotInit();
    // Has to be repeated for each level, since dataReInit replaces the engine and its handlers go
    // with the old one.
    if (gameEngine) gameEngine->addTweenHandler(GameEngine::Handler(this, &Game::countTime));
}

void Game::reMapLoadOver() {
    if (interFace_) interFace_->currentLevel(currentLevels);
    GameModel::currentLevel(currentLevels);
    // Players without lives get no new robot but stay in the lists with their points.
    for (const auto& player : personalPlayers)
        if (player->life() > 0) player->reStartRobot();
    for (const auto& player : aiPlayers)
        if (player->life() > 0) player->reStartRobot();
    // The restarted robots are new objects, so the keys have to be assigned to their keyboards
    // again.
    setKeys();
    levelReady();
    if (gameEngine) gameEngine->addTweenHandler(GameEngine::Handler(this, &Game::countTime));
}

void Game::levelReady() {
    // Clearing the earlier timer keeps two calls from starting the level twice. The delay lets the
    // caller finish setting up robots before play begins.
    rt::clearTimeout(startTimer_);
    std::weak_ptr<Game> weak = sharedFrom(this);
    startTimer_ = rt::setTimeout(10, [weak] {
        if (auto game = weak.lock()) game->gameStartHandler();
    });
}

void Game::robotInit() {
    const auto& cells = gameMode == GameModeConst::SPEED_MODE ? TonvexConst::ROBOT_SPEED_POSITION
                                                              : TonvexConst::ROBOT_ARCADE_POSITION;
    // Index of the next free start cell, shared by humans and computer players so that no two
    // begin on the same one.
    std::size_t next = 0;
    auto self = sharedFrom(this);
    auto addHuman = [&](int clothes, int character) {
        // A non-empty personBrain makes a human's player run by a brain, with item classes and
        // answer time taken for that difficulty.
        auto player =
            personBrain.empty()
                ? std::make_shared<PersonPlayer>(self, std::vector<std::string>{},
                                                 GameModel::difficulty(), clothes)
                : std::make_shared<PersonPlayer>(
                      self, aiItemClasses(personBrain), personBrain, clothes, randomActionNum,
                      gameModeController ? gameModeController->answerTimeFor(personBrain)
                                         : aiAnswerTime);
        player->brainDriven(!personBrain.empty());
        // Lives and list entries come before addRobot, which shows the lives and already runs the
        // win check.
        player->initLife(personLife);
        personalPlayers.push_back(player);
        players.push_back(player);
        player->addRobot(character, cells[next], static_cast<int>(next));
        ++next;
    };
    addHuman(GameModel::onePClothId(), GameModel::onePRobot());
    // A second robot of -1 means that nobody took the second place.
    if (GameModel::playerCount() == 2 && GameModel::twoPRobot() != -1)
        addHuman(GameModel::twoPClothId(), GameModel::twoPRobot());
    setKeys();
    // The characters left over for computer players: two in a two-player game, three otherwise.
    const std::vector<int> characters =
        playerCount == 2 ? std::vector<int>{GameModel::threePRobot(), GameModel::fourPRobot()}
                         : std::vector<int>{GameModel::twoPRobot(), GameModel::threePRobot(),
                                            GameModel::fourPRobot()};
    const auto& items = aiItemClasses(GameModel::difficulty());
    for (int i = 0; i < GameModel::enemiesNum(); ++i) {
        // Stops quietly when characters or start cells run out, even if more enemies were asked
        // for.
        if (static_cast<std::size_t>(i) >= characters.size() || next >= cells.size()) break;
        // Gives 0 to 6, as the cast drops the fraction.
        const int clothes = static_cast<int>(rt::random() * 7);
        auto player = std::make_shared<AIPlayer>(self, items, GameModel::difficulty(), clothes,
                                                 randomActionNum, aiAnswerTime);
        player->initLife(aiLife);
        aiPlayers.push_back(player);
        players.push_back(player);
        // The slot counts from playerCount but the cell from next, so they can differ: in a
        // two-player game without a second human the first computer player takes cell 1 and slot
        // 2.
        player->addRobot(characters[static_cast<std::size_t>(i)], cells[next], i + playerCount);
        ++next;
    }
}

void Game::gameStartHandler() {
    startTimer_ = 0;
    if (auto owner = uiManager.lock()) owner->reStartHandle();
    playStarted_ = true;
    if (gameEngine) gameEngine->start();
    // Focus lost during loading takes effect now. It has to follow start(), which would otherwise
    // set the engine going again behind the pause screen.
    if (focusLost_) gamePause();
}

void Game::stopPause() {
    if (gameEngine) {
        gameEngine->stop();
        gameEngine->dispose();
    }
    if (interFace_) interFace_->disablePauseButton();
    if (auto sound = soundManager()) sound->pauseGameMusic();
    // From here a loss of focus no longer opens the pause screen, and a resume does not restart
    // the engine.
    gameOver = true;
    rt::clearTimeout(stopTimer_);
    std::weak_ptr<Game> weak = sharedFrom(this);
    // The robots are stopped from a timer, after the current call has unwound.
    stopTimer_ = rt::setTimeout(10, [weak] {
        if (auto game = weak.lock()) game->stopRobots();
    });
}

void Game::stopRobots() {
    stopTimer_ = 0;
    // Disposing a weapon can change the robot list.
    const auto inPlay = robots;
    for (const auto& robot : inPlay) {
        // The copy can still hold robots disposed of earlier in this loop.
        if (!robot || robot->disposed()) continue;
        if (robot->view) {
            if (auto weapon = robot->view->weaponObj()) weapon->dispose();
        }
        robot->isExist = false;
        robot->robotStop();
    }
}

void Game::overInit() {
    // Cancelled first, so that neither a start nor a stop can fire on a run being taken apart.
    rt::clearTimeout(startTimer_);
    rt::clearTimeout(stopTimer_);
    startTimer_ = stopTimer_ = 0;
    if (gameEngine) {
        gameEngine->pauseGame(true);
        gameEngine->dispose();
    }
    // A copy, so the loop holds even if deleting a robot leads to a change of the list.
    const auto all = players;
    for (const auto& player : all) player->deleteRobot();
    if (map) map->disposeSheep();
    // The rail list is shared by the whole class, so it is swapped for an empty one; otherwise the
    // next run would find this run's rails.
    Rail::railArr(std::make_shared<Rail::RailList>());
    gameEngine.reset();
    overDisplay();
    delEvent();
}

void Game::overDisplay() {
    if (interFace_) interFace_->destroy();
    interFace_.reset();
    closePause();
    if (gameMainContainer) {
        if (auto parent = gameMainContainer->parent()) parent->removeChild(gameMainContainer.get());
        gameMainContainer->removeChildren();
    }
    if (worldSet) worldSet->dispose();
    worldSet.reset();
    // Drops a pending end handler, which would otherwise act on a level that is already gone.
    rt::clearTimeout(cartoonTimer_);
    cartoonTimer_ = 0;
    // An animation whose own handler runs this only marks itself released.
    if (auto cartoon = std::move(endCartoon)) cartoon->dispose();
}

void Game::gameReInit() {
    // The order matters: the old display goes first, dataReInit then empties the rows and makes a
    // new map and engine, and displayReInit fills the rows that initMap builds into.
    overDisplay();
    dataReInit();
    displayReInit();
    buildInterFace();
    if (gameModeController) gameModeController->reInit();
    // Sends mapLoadComplete down the path that restarts the existing players instead of adding new
    // ones.
    laterLevel_ = true;
    initMap();
    initEvent();
}

void Game::dataReInit() {
    if (map) map->dispose();
    map = std::make_shared<Map>(sharedFrom(this));
    hitArr.clear();
    robots.clear();
    if (gameEngine) gameEngine->dispose();
    gameEngine = std::make_shared<GameEngine>();
    rows_.clear();
    // Just the level's points are cleared; the players themselves carry over with their lives and
    // totals.
    for (const auto& player : personalPlayers) player->clearPoint();
    for (const auto& player : aiPlayers) player->clearPoint();
    pastTime = 0;
    // The three flags return to the loading phase, so gameDeactived treats the new level like a
    // first one.
    mapLoaded = false;
    playStarted_ = false;
    gameOver = false;
}

void Game::dispose() {
    // Also takes down a level still building or in play (the main menu, a closed program).
    cancelTimers();
    // Runs before the lists are cleared, because it walks the players to delete their robots.
    overInit();
    if (gameModeController) gameModeController->dispose();
    gameModeController.reset();
    deadRobotPlayer.reset();
    players.clear();
    aiPlayers.clear();
    robots.clear();
    personalPlayers.clear();
    if (mapMaster) mapMaster->dispose();
    mapMaster.reset();
    if (map) map->dispose();
    map.reset();
}

void Game::cancelTimers() {
    // Taken by address, so each stored id is zeroed along with its timer and a repeated call has
    // nothing left to cancel.
    for (auto* id : {&startTimer_, &stopTimer_, &cartoonTimer_}) {
        rt::clearTimeout(*id);
        *id = 0;
    }
}

void Game::reportScore(int code) {
    auto owner = uiManager.lock();
    if (!owner) return;
    // The number of players chosen for the game picks the score screen, not how many are still
    // alive.
    if (playerCount > 1)
        owner->twoPScore(code);
    else
        owner->onePScore(code);
}

void Game::playEndCartoon(const std::string& symbol, IGameCartoon::EndHandler handler) {
    // When an animation class is registered, the handler is moved into the animation and the timer
    // below is not used.
    if (rt::ClassRegistry::has(IGameCartoon::GAME_END_CARTOON)) {
        auto made =
            rt::ClassRegistry::create<std::shared_ptr<Game>, std::string, IGameCartoon::EndHandler>(
                IGameCartoon::GAME_END_CARTOON, sharedFrom(this), symbol, std::move(handler));
        // One made while another runs stays inert; the running one keeps the slot, so it is
        // still the one paused, resumed and disposed.
        if (!endCartoon) endCartoon = std::dynamic_pointer_cast<IGameCartoon>(made);
        return;
    }
    // Never inside the frame or event that decided the level: the handler takes the level down.
    rt::clearTimeout(cartoonTimer_);
    std::weak_ptr<Game> weak = sharedFrom(this);
    // The id is zeroed before the handler runs, so an overDisplay reached from the handler sees no
    // pending timer.
    cartoonTimer_ = rt::setTimeout(0, [weak, handler = std::move(handler)] {
        if (auto game = weak.lock()) game->cartoonTimer_ = 0;
        handler();
    });
}

void Game::countTime() {
    const double wall = rt::MainLoop::instance().clock().wallMs();
    const auto t = static_cast<std::time_t>(wall / 1000);
    std::tm local{};
    localtime_r(&t, &local);
    const double second = local.tm_sec;
    // Counts changes of the clock's second, not elapsed time. Calls at :14, :14 and :15 add two,
    // one on the first call and one at :15, and the wrap from 59 to 0 counts like any other
    // change. A pause from :14 to :40 therefore costs a single second.
    if (pastSecond && *pastSecond == second) return;
    ++pastTime;
    pastSecond = second;
    const int left = gameTime - pastTime;
    if (interFace_) interFace_->time(std::to_string(left));
    // With 180 seconds the countdown begins at pastTime 171, when 9 are left.
    if (left < 10 && interFace_) interFace_->timeCountDown();
    if (pastTime >= gameTime) {
        if (interFace_) interFace_->overTimeCountDown();
        // The engine is emptied before timeOut(), so this handler does not go on counting past the
        // end.
        if (gameEngine) gameEngine->dispose();
        if (gameModeController) gameModeController->timeOut();
    }
    // Tested after timeOut() because a run that has been disposed of has no map.
    if (!map) return;
    if (GameModel::gameMode() == GameModeConst::KILL_MODE) {
        // The first props come at second 60, as 45 itself fails the first test; then at 75, 90 and
        // so on.
        if (pastTime > 45 && pastTime % 15 == 0) map->createRamdonProp(2);
    } else if (GameModel::gameMode() == GameModeConst::COLLECT_MODE) {
        const int every = XmlManager::integer("CollectMode/coinsGenerate", "time");
        // Coins come at second 1 and at multiples of the interval: with 20 that is 1, 20, 40. The
        // test for a positive interval also keeps the remainder from dividing by zero.
        if (pastTime == 1 || (every > 0 && pastTime % every == 0)) {
            const int most = XmlManager::integer("CollectMode/coinsGenerate", "num");
            // Gives 1 up to the configured number: with 5, a random 0.0 yields 1 and 0.99 yields
            // 5.
            map->createCoins(static_cast<int>(rt::random() * most + 1));
        }
    }
}

void Game::onPause(rt::Event&) {
    gamePause();
}

void Game::gamePause() {
    // An open screen means the game is already paused; a second one would take over the pointer to
    // the first.
    if (pauseHelp_) return;
    openPause(true);
    if (gameMainContainer) gameMainContainer->setVisible(false);
    if (gameEngine) gameEngine->stop();
    // The robots are paused one by one as well as the engine, over a copy in case the list changes
    // meanwhile.
    const auto inPlay = robots;
    for (const auto& robot : inPlay)
        if (robot && robot->controller) robot->controller->robotPause();
    if (auto sound = soundManager()) sound->pauseGameMusic();
}

void Game::openPause(bool inGame) {
    // Happens even when no pause screen can be made.
    if (endCartoon) endCartoon->pause();
    if (!uiContainer_ || !rt::ClassRegistry::has(PAUSE_HELP)) {
        rt::Log::write("game run: no pause screen in this build");
        return;
    }
    auto made =
        rt::ClassRegistry::create<std::shared_ptr<rt::Sprite>, std::shared_ptr<SoundManger>>(
            PAUSE_HELP, uiContainer_, soundManager());
    pauseHelp_ = std::dynamic_pointer_cast<AbstractUI>(made);
    if (!pauseHelp_) return;
    // A resume during play restarts engine and robots. Before play has begun those have not been
    // started, so the other handler leaves them alone.
    if (inGame)
        pauseHelp_->addEventListener(UIEventConst::RESUME, this, &Game::onResume);
    else
        pauseHelp_->addEventListener(UIEventConst::RESUME, this, &Game::onResumeNotInGame);
    pauseHelp_->addEventListener(UIEventConst::MAINMENU, this, &Game::mainMenu);
}

void Game::closePause() {
    if (!pauseHelp_) return;
    // pauseHelp_ is emptied first, so a nested call returns at once and gamePause can open a new
    // screen.
    auto screen = std::move(pauseHelp_);
    screen->removeEventListener(UIEventConst::RESUME, this, &Game::onResume);
    screen->removeEventListener(UIEventConst::RESUME, this, &Game::onResumeNotInGame);
    screen->removeEventListener(UIEventConst::MAINMENU, this, &Game::mainMenu);
    // Safe inside the screen's own dispatch, which holds it until it returns.
    screen->destroy();
}

void Game::onResume(rt::Event&) {
    gameResume();
}

void Game::gameResume() {
    // A running end animation is all that resumes, since the level behind it is decided. Otherwise
    // the engine starts again unless stopPause has ended the game.
    if (endCartoon)
        endCartoon->resume();
    else if (gameEngine && !gameOver)
        gameEngine->start();
    if (gameMainContainer) gameMainContainer->setVisible(true);
    closePause();
    // Comes after the screen is gone, so that the focus ends up on the board.
    focusBoard();
    const auto inPlay = robots;
    for (const auto& robot : inPlay)
        if (robot && robot->controller) robot->controller->robotResume();
    if (auto sound = soundManager()) sound->restartGameMusic();
}

void Game::onResumeNotInGame(rt::Event&) {
    if (endCartoon) endCartoon->resume();
    closePause();
    focusBoard();
    if (auto sound = soundManager()) sound->restartGameMusic();
}

void Game::focusBoard() {
    // bgContainer is replaced for each level, so the focus has to be set on the current one.
    if (auto s = stage.lock()) s->setFocus(bgContainer.get());
}

void Game::gameDeactived(rt::Event&) {
    if (gameOver) return;
    // The phase decides: in play the whole game pauses; between loading and the start timer just
    // the screen opens; during loading the loss is noted for gameStartHandler.
    if (mapLoaded && playStarted_) {
        gamePause();
    } else if (mapLoaded) {
        // openPause does not test for an open screen itself, so this branch has to.
        if (pauseHelp_) return;
        openPause(false);
        if (auto sound = soundManager()) sound->pauseGameMusic();
    } else {
        focusLost_ = true;
    }
}

void Game::gameAeactived(rt::Event&) {
    // Forgets a loss noted during loading but resumes nothing; an open pause screen stays until
    // the player leaves it.
    focusLost_ = false;
}

void Game::mainMenu(rt::Event&) {
    // The screen manager drops the run while handling "main_menu" below.
    auto self = sharedFrom(this);
    closePause();
    if (auto sound = soundManager()) sound->nullGameMusic();
    overInit();
    // Sent last, when the level is already down. overInit leaves uiContainer_ alone, so it can
    // still carry the event.
    if (uiContainer_) uiContainer_->dispatchEvent(UIEventConst::MAINMENU);
}

Game::Tally::Slot* Game::Tally::of(const AbstractRobot& robot) {
    auto player = robot.player();
    // Slots are indexed by the player's uiId. A robot without a player, or with an id outside the
    // array, gives null, which callers have to test.
    if (!player || player->uiId() < 0 || player->uiId() >= static_cast<int>(slots.size()))
        return nullptr;
    return &slots[static_cast<std::size_t>(player->uiId())];
}

const std::vector<std::string>& Game::aiItemClasses(const std::string& difficulty) {
    // Built once on first use. The returned references point into static storage, so they stay
    // valid for the rest of the program.
    static const std::map<std::string, std::vector<std::string>> table = {
        {"easy", {"CoinProp"}},
        {"normal",
         {"CoinProp", "SpeedProp", "NumProp", "PowProp", "ShieldProp", "InvincibilityProp",
          "HammerProp", "NinjialProp", "DragonProp", "HorseProp", "MotoCycle", "CarProp"}},
        {"hard",
         {"CoinProp", "SpeedProp", "NumProp", "PowProp", "ShieldProp", "InvincibilityProp",
          "BoxingProp", "GrenadeProp", "FlamerProp", "HammerProp", "LaserGunProp", "NinjialProp",
          "DragonProp", "HorseProp", "MotoCycle", "CarProp"}}};
    static const std::vector<std::string> none;
    auto it = table.find(difficulty);
    // Difficulty names have to match exactly; an unknown one gives the shared empty list, not an
    // error.
    return it == table.end() ? none : it->second;
}

}  // namespace tonvex
