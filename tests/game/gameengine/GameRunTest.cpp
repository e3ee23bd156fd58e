#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "art/ArtSymbols.h"
#include "game/gameengine/GameRunFixture.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/events/Event.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/media/SoundLibrary.h"
#include "runtime/system/ClassRegistry.h"
#include "runtime/text/TextField.h"
#include "support/RegistryGuard.h"
#include "support/StartupFixture.h"
#include "tonvex/GameModel.h"
#include "tonvex/TonvexConst.h"
#include "tonvex/commands/robot/RobotDeadCommand.h"
#include "tonvex/gameengine/AIPlayer.h"
#include "tonvex/gameengine/Game.h"
#include "tonvex/gameengine/GameEndCartoon.h"
#include "tonvex/gameengine/PersonPlayer.h"
#include "tonvex/gameengine/gamemode/AbstractGameMode.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/gameengine/robot/RobotView.h"
#include "tonvex/maps/Map.h"
#include "tonvex/ui/AbstractUI.h"
#include "tonvex/ui/GameInterFace.h"
#include "tonvex/ui/GameStart.h"
#include "tonvex/ui/PauseHelp.h"
#include "tonvex/ui/UIEventConst.h"
#include "tonvex/ui/UIManager.h"
#include "tonvex/utils/XmlManager.h"

namespace {

using namespace tonvex;
using gameruntest::codes;
using gameruntest::GameRun;
using gameruntest::ResultStandIn;
using gameruntest::RunPtr;
using gameruntest::Sound;
using gameruntest::Sprite;

// A run with the real in-game displays, and a wall clock the test moves a second at a time.
class GameRunClock : public GameRun {
protected:
    void SetUp() override {
        GameRun::SetUp();
        tonvex::TonvexConst::STAGE = runtime().stagePtr();
        GameInterFace::registerClass();
        PauseHelp::registerClass();
        GameEndCartoon::registerClass();
    }
    void TearDown() override {
        GameRun::TearDown();
        tonvex::TonvexConst::STAGE.reset();
    }
    int onBoard(bool bombs) const {
        int n = 0;
        for (int x = 0; x < TonvexConst::MAP_WIDTH; ++x)
            for (int y = 0; y < TonvexConst::MAP_HEIGHT; ++y)
                n += bombs ? game->map->getBomb(x, y) != nullptr
                           : game->map->getProp(x, y) != nullptr;
        return n;
    }
    // One clock step on the next wall-clock second.
    void nextSecond() {
        runtime().setWallClock(wall_ += 1000);
        game->countTime();
    }

    double wall_ = 1.7e12;
};

// One player against three: robots on the mode's start cells in slots 0 to 3; play starts
// 10 ms after the last row, not before.
TEST_F(GameRun, LevelSetUpAndStart) {
    start("kill");
    EXPECT_EQ(mainMc->getChildAt(0), game->gameMainContainer);
    EXPECT_EQ(game->levelWinNum, 10);
    EXPECT_EQ(game->textColNum, 8);
    EXPECT_EQ(game->allAttactRobot, "AbstractRobot");
    EXPECT_EQ(game->mapPropArr->size(), 100u);
    buildBoard();
    ASSERT_EQ(game->players.size(), 4u);
    const CellPos cells[] = {{1, 1}, {15, 1}, {1, 13}, {15, 13}};
    for (int i = 0; i < 4; ++i) {
        const auto& player = game->players[static_cast<std::size_t>(i)];
        ASSERT_TRUE(player->robot());
        EXPECT_EQ(player->uiId(), i);
        EXPECT_EQ(player->robotPos().x, cells[i].x);
        EXPECT_EQ(player->robotPos().y, cells[i].y);
        EXPECT_EQ(player->robot()->view->xPos(), 30 * cells[i].x);
    }
    EXPECT_EQ(game->personalPlayers[0]->life(), 3);
    EXPECT_EQ(game->aiPlayers[0]->life(), 1);
    EXPECT_FALSE(game->playStarted());
    runtime().advanceTime(11);
    EXPECT_TRUE(game->playStarted());
}

// Each mode's decisions: the score code and the points the human gets.
TEST_F(GameRun, ModeOutcomes) {
    struct Case {
        const char* mode;
        const char* how;
        int levels;
        int code;
        int points;  // the human's level points, normal difficulty
    };
    const Case cases[] = {
        {"kill", "win", 2, 1, 2000 + 1800},
        {"kill", "win", 1, 2, 2000 + 1800},
        {"kill", "lose", 2, 3, 0},
        {"collect", "timeOut", 2, 1, 2000 + 1800},
        {"painting", "lose", 2, 3, 20},  // its start cell is painted
        {"arcade", "timeOut", 2, 1, 2000 + 1800},
        {"arcade", "lose", 2, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.how);
        codes.clear();
        GameModel::levels(c.levels);
        start(c.mode);
        buildBoard();
        runtime().advanceTime(11);
        auto human = game->personalPlayers[0];
        const std::string how = c.how;
        if (how == "win") mode().win();
        if (how == "lose") mode().lose();
        if (how == "timeOut") mode().timeOut();
        // Outside arcade a second decision changes nothing (arcade's callers test it instead).
        if (std::string(c.mode) != "arcade") mode().win();
        runtime().advanceTime(20);
        ASSERT_EQ(codes, std::vector<int>{c.code});
        EXPECT_EQ(human->levelPoint(), c.points);
        EXPECT_EQ(human->totalPoint(), c.points);
        EXPECT_EQ(human->life(), how == "lose" ? 2 : 3);
        EXPECT_FALSE(game->gameEngine);
        game->dispose();
        game.reset();
    }
}

// Outside arcade a count at the target decides: a human's wins, a computer's loses; a player
// without a robot counts 0 at time-up.
TEST_F(GameRun, CountAtTargetDecides) {
    start("collect");
    buildBoard();
    runtime().advanceTime(11);
    game->aiPlayers[1]->deleteRobot();
    game->aiPlayers[0]->scoreData(10);
    runtime().advanceTime(20);
    EXPECT_EQ(codes, std::vector<int>{3});
}

// A retried level: fresh robots for players with lives, level points cleared, totals kept.
TEST_F(GameRun, RetryMakesFreshRobots) {
    start("kill");
    buildBoard();
    runtime().advanceTime(11);
    auto human = game->personalPlayers[0];
    auto oldRobot = human->robot();
    game->aiPlayers[2]->life(0);
    human->totalPoint(500);
    human->killNum(4);
    mode().lose();
    runtime().advanceTime(20);
    ASSERT_EQ(codes, std::vector<int>{3});
    EXPECT_FALSE(human->robot());
    manager->gameReStart(true);
    buildBoard();
    ASSERT_TRUE(human->robot());
    EXPECT_NE(human->robot(), oldRobot);
    EXPECT_EQ(human->killNum(), 0);
    EXPECT_EQ(human->totalPoint(), 500 + 200);
    EXPECT_FALSE(game->aiPlayers[2]->robot());
    EXPECT_TRUE(game->aiPlayers[0]->robot());
    runtime().advanceTime(11);
    EXPECT_TRUE(game->playStarted());
}

// Disposing mid-build or in play leaves no listener, timer or board behind.
TEST_F(GameRun, DisposeLeavesNothing) {
    for (bool inPlay : {false, true}) {
        SCOPED_TRACE(inPlay);
        start("arcade");
        if (inPlay) buildBoard();
        game->dispose();
        EXPECT_FALSE(stage().hasEventListener(rt::Event::DEACTIVATE));
        EXPECT_FALSE(manager->uiContainer()->hasEventListener(UIEventConst::PAUSE));
        EXPECT_EQ(game->gameMainContainer->parent(), nullptr);
        EXPECT_EQ(game->gameMainContainer->numChildren(), 0);
        EXPECT_TRUE(game->robots.empty());
        EXPECT_FALSE(game->gameEngine);
        std::weak_ptr<Game> weak = game;
        game.reset();
        manager->game.reset();
        EXPECT_TRUE(weak.expired());
        runtime().advanceTime(3000);  // pending build and start timers do nothing
    }
}

// Pause by the panel's request and by focus loss, resume, and the way back to the main menu,
// which drops the run while its own handler runs.
TEST_F(GameRun, PauseResumeAndMainMenu) {
    rt::ClassRegistry::registerClass<Sprite, Sound>(
        Game::PAUSE_HELP, [](const Sprite& c, const Sound&) {
            return std::static_pointer_cast<rt::Object>(AbstractUI::make<ResultStandIn>(c));
        });
    start("arcade");
    buildBoard();
    runtime().advanceTime(11);
    ASSERT_FALSE(game->gameEngine->pauseGame());

    manager->uiContainer()->dispatchEvent(UIEventConst::PAUSE);
    auto screen = game->pauseScreen();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(game->gameEngine->pauseGame());
    EXPECT_FALSE(game->gameMainContainer->visible());
    manager->uiContainer()->dispatchEvent(UIEventConst::PAUSE);
    EXPECT_EQ(game->pauseScreen(), screen);  // a second request changes nothing

    screen->dispatchEvent(UIEventConst::RESUME);
    EXPECT_FALSE(game->pauseScreen());
    EXPECT_TRUE(screen->released());
    EXPECT_FALSE(game->gameEngine->pauseGame());
    EXPECT_TRUE(game->gameMainContainer->visible());

    runtime().deactivate();
    screen = game->pauseScreen();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(game->gameEngine->pauseGame());
    std::weak_ptr<Game> weak = game;
    game.reset();
    screen->dispatchEvent(UIEventConst::MAINMENU);
    EXPECT_FALSE(manager->game);
    EXPECT_TRUE(weak.expired());
    ASSERT_TRUE(manager->gameStartScreen());
    EXPECT_EQ(manager->currentScreen().get(),
              static_cast<AbstractUI*>(manager->gameStartScreen().get()));
}

// The clock counts changes of the wall clock's seconds, not calls; the 180th second ends the
// level by time-up, which the humans win on equal counts with no time points.
TEST_F(GameRun, ClockCountsWallSecondsToTimeUp) {
    start("kill");
    buildBoard();
    runtime().advanceTime(11);
    double wall = 1.7e12;
    runtime().setWallClock(wall);
    game->countTime();
    const int counted = game->pastTime;
    game->countTime();
    EXPECT_EQ(game->pastTime, counted);
    runtime().setWallClock(wall += 1000);
    game->countTime();
    EXPECT_EQ(game->pastTime, counted + 1);

    game->pastTime = 179;
    runtime().setWallClock(wall += 1000);
    game->countTime();
    EXPECT_EQ(game->pastTime, 180);
    EXPECT_TRUE(game->gameOver);
    runtime().advanceTime(20);
    EXPECT_EQ(codes, std::vector<int>{1});
    EXPECT_EQ(game->personalPlayers[0]->timePoint(), 0);
    EXPECT_EQ(game->personalPlayers[0]->levelPoint(), 2000);
}

// Arcade's last side standing, through the real knock-out and death sequence: the last computer
// out wins, the last human out loses; the knocked-out player has no robot afterwards.
TEST_F(GameRun, ArcadeLastSideStanding) {
    GameModel::enemiesNum(1);
    for (bool humanOut : {false, true}) {
        SCOPED_TRACE(humanOut);
        codes.clear();
        start("arcade");
        buildBoard();
        runtime().advanceTime(11);
        auto out = humanOut ? std::static_pointer_cast<AbstractPlayer>(game->personalPlayers[0])
                            : std::static_pointer_cast<AbstractPlayer>(game->aiPlayers[0]);
        std::make_shared<RobotDeadCommand>(out->robot())->execute();
        for (int i = 0; i < 300 && codes.empty(); ++i) runtime().stepFrame();
        ASSERT_EQ(codes, std::vector<int>{humanOut ? 3 : 1});
        EXPECT_FALSE(out->robot());
        EXPECT_EQ(game->personalPlayers[0]->life(), humanOut ? 2 : 3);
        game->dispose();
        game.reset();
    }
}

// Two human players: both get keys and slots 0 and 1, the computer player slot 2, and every
// code goes to the two-player result screen.
TEST_F(GameRun, TwoPlayersUseTheTwoPlayerScreen) {
    int twoPlayerScreens = 0;
    rt::ClassRegistry::registerClass<Sprite, int, RunPtr, Sound>(
        UIManager::TWO_P_SCORE,
        [&twoPlayerScreens](const Sprite& c, int code, const RunPtr&, const Sound&) {
            ++twoPlayerScreens;
            codes.push_back(code);
            return std::static_pointer_cast<rt::Object>(AbstractUI::make<ResultStandIn>(c));
        });
    GameModel::playerCount(2);
    GameModel::enemiesNum(1);
    start("kill");
    buildBoard();
    ASSERT_EQ(game->personalPlayers.size(), 2u);
    ASSERT_EQ(game->aiPlayers.size(), 1u);
    EXPECT_EQ(game->personalPlayers[1]->uiId(), 1);
    EXPECT_EQ(game->aiPlayers[0]->uiId(), 2);
    EXPECT_EQ(game->aiPlayers[0]->robotPos().x, 1);
    EXPECT_EQ(game->aiPlayers[0]->robotPos().y, 13);
    runtime().advanceTime(11);
    game->personalPlayers[0]->life(1);
    game->personalPlayers[1]->life(1);
    mode().lose();
    runtime().advanceTime(20);
    EXPECT_EQ(codes, std::vector<int>{4});
    EXPECT_EQ(twoPlayerScreens, 1);
}

// A focus loss while building pauses play at its start; the pause stops the scheduler.
TEST_F(GameRun, FocusLossWhileBuildingPausesAtStart) {
    start("kill");
    runtime().deactivate();
    buildBoard();
    runtime().advanceTime(11);
    EXPECT_TRUE(game->playStarted());
    EXPECT_FALSE(game->gameMainContainer->visible());
}

// The real status panel and pause screen in a level: the players' counts show, the pause
// button opens the pause screen and Space resumes play.
TEST_F(GameRun, PanelAndPauseScreenInALevel) {
    tonvex::TonvexConst::STAGE = runtime().stagePtr();
    GameInterFace::registerClass();
    PauseHelp::registerClass();
    start("arcade");
    buildBoard();
    runtime().advanceTime(11);
    auto panel = std::dynamic_pointer_cast<GameInterFace>(game->interFace());
    ASSERT_TRUE(panel);
    EXPECT_NE(panel->slot(0).lifeTf->text(), "--");
    EXPECT_EQ(panel->slot(0).speedTf->text(), "2");
    panel->pauseButton()->dispatchEvent(
        std::make_shared<rt::MouseEvent>(rt::MouseEvent::MOUSE_DOWN, true));
    ASSERT_TRUE(std::dynamic_pointer_cast<PauseHelp>(game->pauseScreen()));
    EXPECT_TRUE(game->gameEngine->pauseGame());
    runtime().keyDown(PauseHelp::SPACE);
    runtime().keyUp(PauseHelp::SPACE);
    EXPECT_FALSE(game->pauseScreen());
    EXPECT_FALSE(game->gameEngine->pauseGame());
    tonvex::TonvexConst::STAGE.reset();
}

// Space is the bomb key too: the press that resumes play drops no bomb, the next one does.
TEST_F(GameRunClock, SpaceResumesWithoutDroppingABomb) {
    GameModel::enemiesNum(0);
    GameModel::onePOneBombDate(PauseHelp::SPACE);
    start("collect");  // no base weapon takes the fire key
    buildBoard();
    runtime().advanceTime(11);
    runtime().stepFrames(3);
    game->gamePause();
    ASSERT_TRUE(game->pauseScreen());
    runtime().keyDown(PauseHelp::SPACE);
    EXPECT_FALSE(game->pauseScreen());
    runtime().stepFrames(3);
    runtime().keyUp(PauseHelp::SPACE);
    runtime().stepFrames(3);
    EXPECT_EQ(onBoard(true), 0);
    runtime().keyDown(PauseHelp::SPACE);
    runtime().stepFrames(3);
    runtime().keyUp(PauseHelp::SPACE);
    EXPECT_EQ(onBoard(true), 1);
}

// The time flashes from 9 seconds left: no count-down event with 10 left, one each second after.
TEST_F(GameRunClock, CountdownStartsAtNineSecondsLeft) {
    start("kill");
    buildBoard();
    runtime().advanceTime(11);
    auto panel = std::dynamic_pointer_cast<GameInterFace>(game->interFace());
    ASSERT_TRUE(panel);
    int sent = 0;
    panel->addEventListener(GameInterFace::TIME_COUNT_DOWN,
                            rt::Listener::fromFunction([&sent](rt::Event&) { ++sent; }));
    nextSecond();
    game->pastTime = 169;
    nextSecond();
    EXPECT_EQ(panel->timeText()->text(), "10");
    EXPECT_EQ(sent, 0);
    const auto colour = panel->timeText()->textColor();
    runtime().stepFrames(8);
    EXPECT_EQ(panel->timeText()->textColor(), colour);
    nextSecond();
    EXPECT_EQ(panel->timeText()->text(), "9");
    EXPECT_EQ(sent, 1);
    std::vector<std::uint32_t> seen;
    for (int i = 0; i < 8; ++i) {
        runtime().stepFrame();
        seen.push_back(panel->timeText()->textColor());
    }
    EXPECT_NE(std::find(seen.begin(), seen.end(), GameInterFace::FLASH_RED), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), GameInterFace::FLASH_WHITE), seen.end());
    nextSecond();
    EXPECT_EQ(sent, 2);
}

// The clock's drops: collect mode's coins at the first second and every 15th, kill mode's two
// items at every 15th second after the 45th; nothing on the seconds between.
TEST_F(GameRunClock, TimedDropsFallOnTheirSeconds) {
    struct Case {
        const char* mode;
        int from;   // pastTime before the step
        int least;  // items that appear
        int most;
    };
    const Case cases[] = {{"collect", 0, 1, 4},  {"collect", 1, 0, 0},  {"collect", 14, 1, 4},
                          {"collect", 29, 1, 4}, {"collect", 16, 0, 0}, {"kill", 44, 0, 0},
                          {"kill", 59, 2, 2},    {"kill", 60, 0, 0},    {"kill", 74, 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(c.from + 1));
        start(c.mode);
        buildBoard();
        runtime().advanceTime(11);
        nextSecond();
        game->pastTime = c.from;
        // Items of this build only: the timing is under test, not the level's table.
        game->mapPropArr->assign(4, "SpeedProp");
        const int before = onBoard(false);
        nextSecond();
        ASSERT_EQ(game->pastTime, c.from + 1);
        EXPECT_GE(onBoard(false) - before, c.least);
        EXPECT_LE(onBoard(false) - before, c.most);
        game->dispose();
        game.reset();
    }
}

// A second end animation asked for while one runs (arcade decides without a guard) leaves the
// running one in the run's slot: the pause stops it, and only its handler scores.
TEST_F(GameRunClock, SecondEndAnimationLeavesTheRunningOneHeld) {
    start("arcade");
    buildBoard();
    runtime().advanceTime(11);
    mode().win();
    auto running = game->endCartoon;
    ASSERT_TRUE(running);
    mode().lose();
    EXPECT_EQ(game->endCartoon, running);
    game->gamePause();
    auto clip = std::dynamic_pointer_cast<GameCartoon>(running)->clip();
    ASSERT_TRUE(clip);
    const int at = clip->currentFrame();
    runtime().stepFrames(10);
    EXPECT_EQ(clip->currentFrame(), at);
    game->gameResume();
    for (int i = 0; i < 600 && codes.empty(); ++i) runtime().stepFrame();
    EXPECT_EQ(codes, std::vector<int>{1});
    EXPECT_FALSE(game->endCartoon);
}

}  // namespace
