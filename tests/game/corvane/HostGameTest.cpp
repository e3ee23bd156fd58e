#include <gtest/gtest.h>

#include "art/ArtSymbols.h"
#include "art/SoundAssets.h"
#include "corvane/CorvaneMain.h"
#include "corvane/GameEvent.h"
#include "runtime/display/Loader.h"
#include "runtime/display/MovieRegistry.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/system/ClassRegistry.h"
#include "support/StartupFixture.h"
#include "tonvex/Main.h"
#include "tonvex/Root.h"
#include "tonvex/gameengine/AbstractPlayer.h"
#include "tonvex/gameengine/Game.h"
#include "tonvex/gameengine/IGameRun.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/gameengine/robot/RobotView.h"
#include "tonvex/ui/GameStart.h"
#include "tonvex/ui/UIEventConst.h"
#include "tonvex/ui/UIManager.h"

namespace {

using corvane::CorvaneMain;

// The real game inside the host: it starts under the host's loader, reaches its main menu and
// fills the 905-pixel stage; the host's touch buttons come over it on frame 4.
class HostWithGame : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        stage().setStageSize(CorvaneMain::STAGE_WIDTH, CorvaneMain::STAGE_HEIGHT);
        art::registerSymbols();
        art::registerSounds();
        tonvex::Root::registerClasses();
        rt::MovieRegistry::registerMovie(CorvaneMain::GAME_MOVIE, [] {
            return rt::ClassRegistry::createAs<rt::DisplayObject>("Root");
        });
    }
    void TearDown() override {
        // A level still running is taken down as leaving it would.
        if (auto main = tonvex::Main::instance(); main && main->uiManager()) {
            if (auto run = std::dynamic_pointer_cast<tonvex::IGameRun>(main->uiManager()->game)) {
                run->dispose();
            }
            main->uiManager()->game.reset();
        }
        if (host) host->destroy();
        if (auto root = tonvex::Root::instance()) root->destroy();
        host.reset();
        rt::MovieRegistry::unregisterMovie(CorvaneMain::GAME_MOVIE);
        StartupFixture::TearDown();
    }
    // Starts the host and runs until the game's main menu is up.
    void startToMenu() {
        host = CorvaneMain::make();
        stage().addChild(host);
        for (int i = 0; i < 600 && !menuUp(); ++i) runtime().stepFrame();
        ASSERT_TRUE(menuUp());
    }
    static bool menuUp() {
        return tonvex::Main::instance() && tonvex::Main::instance()->uiManager();
    }
    static rt::Point centre(const rt::DisplayObject& o) {
        rt::Rectangle r = o.getBounds(o.stage());
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    std::shared_ptr<CorvaneMain> host;
};

TEST_F(HostWithGame, TheGameReachesItsMenuStretchedUnderTheTouchButtons) {
    startToMenu();
    runtime().stepFrames(5);
    ASSERT_TRUE(host->content());
    EXPECT_EQ(host->content()->parent(),
              static_cast<rt::DisplayObjectContainer*>(host->loader().get()));
    EXPECT_DOUBLE_EQ(host->content()->scaleX(), 905.0 / 700.0);
    EXPECT_EQ(stage().getChildIndex(host->loader().get()), 0);
    runtime().renderPng(outputPath("host_menu.png").string());
    stage().dispatchEvent(corvane::GameEvent::SHOW_CONTROL);
    runtime().stepFrame();
    EXPECT_TRUE(host->touchButton("bombButton"));
    runtime().renderPng(outputPath("host_buttons.png").string());
}

// A level started in the host shows the touch buttons (the status panel's "Show_Control"), and
// the robot walks while the mouse holds an arrow button.
TEST_F(HostWithGame, TheRobotWalksWhileTheMouseHoldsAnArrowButton) {
    startToMenu();
    auto manager = tonvex::Main::instance()->uiManager();
    manager->gameStartScreen()->destroy();  // as the screens before a start would have
    manager->uiContainer()->dispatchEvent(tonvex::UIEventConst::GAME_START);
    std::shared_ptr<tonvex::Game> game;
    for (int i = 0; i < 900; ++i) {
        runtime().stepFrame();
        game = std::dynamic_pointer_cast<tonvex::Game>(manager->game);
        if (game && game->playStarted() && host->currentFrame() == 4) break;
    }
    ASSERT_TRUE(game && game->playStarted());
    ASSERT_EQ(host->currentFrame(), 4);
    auto robot = game->players.at(0)->robot();
    ASSERT_TRUE(robot);
    const double x0 = robot->view->xPos(), y0 = robot->view->yPos();
    bool moved = false;
    for (const char* name : {"rightButton", "downButton", "leftButton", "upButton"}) {
        const rt::Point at =
            centre(*std::static_pointer_cast<rt::DisplayObject>(host->touchButton(name)));
        runtime().pointerMove(at);
        runtime().pointerDown(at);
        runtime().stepFrames(20);
        runtime().pointerUp(at);
        runtime().stepFrames(5);
        moved = robot->view->xPos() != x0 || robot->view->yPos() != y0;
        if (moved) break;
    }
    EXPECT_TRUE(moved);
    runtime().renderPng(outputPath("host_play.png").string());
}

}  // namespace
