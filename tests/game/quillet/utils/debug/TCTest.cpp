// The on-screen debug console: tabs per tag, toggling with its slide, and its life cycle.
#include <gtest/gtest.h>

#include "quillet/utils/FrameTimer.h"
#include "quillet/utils/animationEffect/MoveEffect.h"
#include "quillet/utils/debug/TC.h"
#include "quillet/utils/debug/TcShow.h"
#include "quillet/utils/debug/Trace.h"
#include "runtime/display/Sprite.h"
#include "support/HeadlessFixture.h"

namespace quillet {
namespace {

constexpr int kKeyD = 68;

class TCTest : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        game = rt::make<rt::Sprite>();
        stage().addChild(game);
    }
    void TearDown() override {
        TC::Destroy();
        MoveEffect::delAll();
        FrameTimer::delAll();
        HeadlessFixture::TearDown();
    }
    // Lets a running slide end.
    void settle() { runtime().stepFrames(8); }

    std::shared_ptr<rt::Sprite> game;
};

TEST_F(TCTest, OffStageParentMakesNothing) {
    auto loose = rt::make<rt::Sprite>();
    TC::InitTC(loose.get());
    EXPECT_FALSE(TC::exists());
    EXPECT_FALSE(TcShow);
    TC::SHOW("", {"nothing"});  // no console: harmless
}

TEST_F(TCTest, LinesReachTheirTagsTabAndTheAllTab) {
    TC::InitTC(game.get());
    ASSERT_TRUE(TC::exists());
    EXPECT_TRUE(TcShow);
    EXPECT_EQ(TC::width(), 466);
    EXPECT_EQ(TC::height(), 340);
    EXPECT_EQ(TC::tabNames(), (std::vector<std::string>{"*", "&NT&"}));
    EXPECT_TRUE(TC::tabShown("&NT&"));
    EXPECT_FALSE(TC::tabShown("*"));
    EXPECT_DOUBLE_EQ(TC::root()->alpha(), 0.5);

    Trace("||KFW||", "ready", 3);
    Trace("plain");
    EXPECT_EQ(TC::tabNames(), (std::vector<std::string>{"*", "&NT&", "|KFW|"}));
    EXPECT_NE(TC::tabText("|KFW|").find(": ready 3\n"), std::string::npos);
    EXPECT_EQ(TC::tabText("|KFW|").find("plain"), std::string::npos);
    EXPECT_NE(TC::tabText("&NT&").find(": plain\n"), std::string::npos);
    EXPECT_NE(TC::tabText("*").find("ready 3"), std::string::npos);
    EXPECT_NE(TC::tabText("*").find("plain"), std::string::npos);

    TC::onTabTitle("|KFW|");
    EXPECT_TRUE(TC::tabShown("|KFW|"));
    EXPECT_FALSE(TC::tabShown("&NT&"));
}

// Titles are 80 wide until the tabs no longer fit; then they share the width, not cut to whole
// pixels.
TEST_F(TCTest, TabTitlesShrinkOnceTheyNoLongerFit) {
    TC::InitTC(game.get());
    for (const char* tag : {"|a|", "|b|", "|c|"}) TC::SHOW(tag, {"x"});
    EXPECT_DOUBLE_EQ(TC::tabTitleWidth("|c|"), 80.0);
    EXPECT_DOUBLE_EQ(TC::tabTitleX("|c|"), 320.0);
    TC::SHOW("|d|", {"x"});
    EXPECT_NEAR(TC::tabTitleWidth("*"), 466.0 / 6.0, 1e-9);
    EXPECT_NEAR(TC::tabTitleX("|d|"), 5 * 466.0 / 6.0, 1e-9);
}

TEST_F(TCTest, ToggleKeysCloseAndOpenWithASlide) {
    TC::InitTC(game.get());
    ASSERT_TRUE(TC::isOpen());
    runtime().keyDown(kKeyD);        // D alone
    runtime().keyDown(70, 0, true);  // another key with Ctrl
    EXPECT_FALSE(TC::sliding());

    runtime().keyDown(kKeyD, 0, true);  // Ctrl+D
    EXPECT_TRUE(TC::sliding());
    runtime().keyDown(kKeyD, 0, false, false, true);  // during the slide: ignored
    settle();
    EXPECT_FALSE(TC::isOpen());
    EXPECT_FALSE(TC::sliding());
    // Closed: only the bar is left, just above the top edge, out of view.
    EXPECT_DOUBLE_EQ(TC::bar()->y(), -20.0);
    EXPECT_LE(TC::bar()->y() + TC::TITLE_HEIGHT, 0.0);

    runtime().keyDown(kKeyD, 0, false, false, true);  // Shift+D
    settle();
    EXPECT_TRUE(TC::isOpen());
    EXPECT_EQ(TC::bar()->parent(), nullptr);
}

TEST_F(TCTest, CloseButtonToggles) {
    TC::InitTC(game.get());
    const rt::Point close = TC::closeButton()->localToGlobal({9, 9});
    runtime().click(close);
    settle();
    EXPECT_FALSE(TC::isOpen());
}

TEST_F(TCTest, StartClosedConsoleSlidesShutAtOnce) {
    TC::InitTC(game.get(), 300, 200, false);
    EXPECT_TRUE(TC::sliding());
    settle();
    EXPECT_FALSE(TC::isOpen());
    EXPECT_EQ(TC::width(), 300);
}

// The console stays above what the game adds later: at the next log line, or within a second.
TEST_F(TCTest, ConsoleRisesAboveNewChildren) {
    TC::InitTC(game.get());
    game->addChild(rt::make<rt::Sprite>());
    Trace("line");
    EXPECT_EQ(game->getChildAt(game->numChildren() - 1).get(), TC::root());

    game->addChild(rt::make<rt::Sprite>());
    runtime().advanceTime(1001);
    EXPECT_EQ(game->getChildAt(game->numChildren() - 1).get(), TC::root());
}

TEST_F(TCTest, SecondInitReplacesTheFirstAndDestroyLeavesNothing) {
    TC::InitTC(game.get());
    Trace("||old||", "line");
    TC::InitTC(game.get());
    EXPECT_EQ(TC::tabNames().size(), 2u);
    EXPECT_EQ(TC::tabText("*"), "");
    EXPECT_EQ(game->numChildren(), 1);

    TC::Destroy();
    EXPECT_FALSE(TC::exists());
    EXPECT_FALSE(TcShow);
    EXPECT_EQ(game->numChildren(), 0);
    runtime().keyDown(kKeyD, 0, true);  // its key listener has gone too
    runtime().advanceTime(2000);
}

// The console as a player of a debug build sees it: the title bar, the tab row and the lines.
TEST_F(TCTest, RendersItsBarTabsAndLines) {
    TC::InitTC(game.get());
    for (int i = 0; i < 3; ++i) Trace("||KFW||", "frame", i, "ok");
    Trace("a line without a tag");
    const auto picture = runtime().renderImage();
    ASSERT_TRUE(picture);
    // Half-transparent title-bar blue over the stage, and the "&NT&" body's colour below it.
    const std::uint32_t bar = picture->getPixel(200, 10) & 0xFFFFFF;
    const std::uint32_t body = picture->getPixel(300, 200) & 0xFFFFFF;
    EXPECT_NE(bar, picture->getPixel(600, 450) & 0xFFFFFF);
    EXPECT_NE(body, bar);
    runtime().renderPng(outputPath("debug_console.png").string(), 1);
}

}  // namespace
}  // namespace quillet
