#include <gtest/gtest.h>

#include "art/ArtSymbols.h"
#include "corvane/CorvaneMain.h"
#include "corvane/GameEvent.h"
#include "runtime/display/Loader.h"
#include "runtime/display/MovieRegistry.h"
#include "runtime/system/ClassRegistry.h"
#include "support/StartupFixture.h"
#include "tonvex/Main.h"
#include "tonvex/Root.h"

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
        tonvex::Root::registerClasses();
        rt::MovieRegistry::registerMovie(CorvaneMain::GAME_MOVIE, [] {
            return rt::ClassRegistry::createAs<rt::DisplayObject>("Root");
        });
    }
    void TearDown() override {
        if (host) host->destroy();
        if (auto root = tonvex::Root::instance()) root->destroy();
        host.reset();
        rt::MovieRegistry::unregisterMovie(CorvaneMain::GAME_MOVIE);
        StartupFixture::TearDown();
    }
    std::shared_ptr<CorvaneMain> host;
};

TEST_F(HostWithGame, TheGameReachesItsMenuStretchedUnderTheTouchButtons) {
    host = CorvaneMain::make();
    stage().addChild(host);
    for (int i = 0; i < 600 && !(tonvex::Main::instance() && tonvex::Main::instance()->uiManager());
         ++i) {
        runtime().stepFrame();
    }
    ASSERT_TRUE(tonvex::Main::instance() && tonvex::Main::instance()->uiManager());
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

}  // namespace
