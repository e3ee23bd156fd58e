#include <gtest/gtest.h>

#include "corvane/GameEvent.h"
#include "corvane/extensions/RecordingMobileAnalytics.h"
#include "game/corvane/HostFixture.h"
#include "runtime/display/Loader.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/net/SharedObject.h"

namespace {

using corvane::CorvaneMain;
using corvane::GameEvent;

class HostShell : public HostFixture {};

// The game goes under the host's root (stage child 0), and is stretched only horizontally one
// frame after it loaded.
TEST_F(HostShell, LoadsTheGameUnderItselfAndStretchesItToTheStage) {
    host = CorvaneMain::make();
    stage().addChild(host);
    runtime().stepFrame();  // frame 1's script: the load starts
    ASSERT_TRUE(host->loader());
    EXPECT_EQ(stage().getChildAt(0), host->loader());
    EXPECT_EQ(host->currentFrame(), 1);
    runtime().runDue();  // the load completes on a later turn: frame 2
    ASSERT_TRUE(host->content());
    EXPECT_EQ(host->currentFrame(), 2);
    EXPECT_DOUBLE_EQ(host->content()->scaleX(), 1);
    runtime().stepFrame();
    EXPECT_DOUBLE_EQ(host->content()->scaleX(), 905.0 / 700.0);
    EXPECT_DOUBLE_EQ(host->content()->scaleY(), 1);
    EXPECT_NEAR(host->content()->width(), 905, 1e-9);
    EXPECT_NEAR(host->content()->height(), 510, 1e-9);
    EXPECT_EQ(stage().quality(), "low");
}

// The frames follow the game's events: the buttons show only on frame 4.
TEST_F(HostShell, StageEventsMoveBetweenTheFrames) {
    startHost();
    EXPECT_FALSE(host->touchButton("upButton"));
    const std::pair<const char*, int> steps[] = {
        {GameEvent::SHOW_CONTROL, 4}, {GameEvent::HIDE_CONTROL, 3}, {GameEvent::SHOW_CONTROL, 4},
        {GameEvent::SHOW_INTER, 3},   {GameEvent::HIDE_BANNER, 3},  {GameEvent::SHOW_CONTROL, 4}};
    for (const auto& [type, frame] : steps) {
        stage().dispatchEvent(type);
        EXPECT_EQ(host->currentFrame(), frame) << type;
        for (const auto& key : CorvaneMain::touchKeys()) {
            EXPECT_EQ(host->touchButton(key.name) != nullptr, frame == 4) << type << key.name;
        }
    }
    // On the desktop no ad manager exists, so the ad events only change the frame.
    EXPECT_FALSE(CorvaneMain::adMgr);
}

TEST_F(HostShell, StopMutesAndFreezesOnceAndResumeRestoresFortyFramesAndTheVolume) {
    startHost();
    stage().setFrameRate(30);  // as the game sets it when it starts
    rt::SoundMixer::setVolume(0.6);
    runtime().deactivate();
    EXPECT_EQ(stage().frameRate(), 0);
    EXPECT_EQ(rt::SoundMixer::volume(), 0);
    EXPECT_DOUBLE_EQ(host->soundSave()->data()["volume"].get<double>(), 0.6);
    // A second stop (an ad on iOS, then the application leaving) keeps the real volume.
    stage().dispatchEvent(GameEvent::STOP_GAME);
    EXPECT_DOUBLE_EQ(host->soundSave()->data()["volume"].get<double>(), 0.6);
    runtime().activate();
    EXPECT_EQ(stage().frameRate(), GameEvent::FRAME_RATE);
    EXPECT_DOUBLE_EQ(rt::SoundMixer::volume(), 0.6);
    // The value was written out, not only kept in memory.
    rt::SharedObject::forgetAll();
    EXPECT_DOUBLE_EQ(rt::SharedObject::getLocal("soundMgr")->data()["volume"].get<double>(), 0.6);
}

// The save file is outside input: a non-number is ignored, a number is clamped to 0..1, and
// without a stored volume only the frame rate changes.
TEST_F(HostShell, ResumeTakesOnlyAStoredNumberClampedToTheMixersRange) {
    startHost();
    const struct {
        nlohmann::json stored;  // null: no "volume" key
        double expected;
    } cases[] = {{nullptr, 0.25}, {0.5, 0.5}, {7, 1}, {-2, 0}, {"loud", 0.25}, {true, 0.25}};
    for (const auto& c : cases) {
        rt::SoundMixer::setVolume(0.25);
        auto& data = host->soundSave()->data();
        data.erase("volume");
        if (!c.stored.is_null()) data["volume"] = c.stored;
        stage().setFrameRate(30);
        stage().dispatchEvent(GameEvent::RESUME_GAME);
        EXPECT_EQ(stage().frameRate(), 40) << c.stored;
        EXPECT_DOUBLE_EQ(rt::SoundMixer::volume(), c.expected) << c.stored;
    }
}

// The mobile analytics is started, core first, only on Android and iOS.
TEST_F(HostShell, MobileAnalyticsStartsOnlyOnMobilePlatforms) {
    for (const char* word : {"LNX", "IOS"}) {
        auto analytics = std::make_shared<corvane::RecordingMobileAnalytics>();
        CorvaneMain::setMobileAnalytics(analytics);
        platform(word);
        auto root = CorvaneMain::make();
        stage().addChild(root);
        const auto expected = std::string(word) == "IOS"
                                  ? std::vector<std::string>{"core", "analytics"}
                                  : std::vector<std::string>{};
        EXPECT_EQ(analytics->calls(), expected) << word;
        root->destroy();
        stage().removeChild(root.get());
    }
    CorvaneMain::setMobileAnalytics(nullptr);
}

rt::Point centre(const rt::DisplayObject& o) {
    rt::Rectangle r = o.getBounds(o.stage());
    return {r.x + r.width / 2, r.y + r.height / 2};
}

// Every button sends its key codes (and the host's odd character codes) on the stage, without
// modifiers and without bubbling.
TEST_F(HostShell, EachTouchButtonSendsItsKeyDownAndUp) {
    startHost();
    stage().dispatchEvent(GameEvent::SHOW_CONTROL);
    for (const auto& key : CorvaneMain::touchKeys()) {
        auto button = host->touchButton(key.name);
        ASSERT_TRUE(button) << key.name;
        runtime().click(centre(*button));
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"down 38/40", "up 38/40", "down 40/39", "up 40/39",
                                              "down 37/37", "up 37/37", "down 39/38", "up 39/38",
                                              "down 32/32", "up 32/32"}));
    EXPECT_FALSE(modifiers);
    EXPECT_FALSE(bubbled);
}

// A finger that slides off the button lifts the key as it leaves; the finger is also the
// pointer, yet the press gives one key down and one key up.
TEST_F(HostShell, TouchSlidingOffAButtonSendsKeyUpOnce) {
    startHost();
    stage().dispatchEvent(GameEvent::SHOW_CONTROL);
    auto up = host->touchButton("upButton");
    ASSERT_TRUE(up);
    const rt::Point on = centre(*up);
    runtime().touchBegin(1, on);
    EXPECT_EQ(keys, std::vector<std::string>{"down 38/40"});
    runtime().touchMove(1, {on.x + 300, on.y - 200});
    EXPECT_EQ(keys, (std::vector<std::string>{"down 38/40", "up 38/40"}));
    runtime().touchEnd(1, {on.x + 300, on.y - 200});
    EXPECT_EQ(keys, (std::vector<std::string>{"down 38/40", "up 38/40"}));
    // A mouse pressed on it and released outside lifts the key too.
    keys.clear();
    runtime().pointerMove(on);
    runtime().pointerDown(on);
    runtime().pointerMove({on.x + 300, on.y});
    runtime().pointerUp({on.x + 300, on.y});
    EXPECT_EQ(keys, (std::vector<std::string>{"down 38/40", "up 38/40"}));
}

// Entering frame 4 again, with the same buttons or new ones, never stacks adapters: one press
// is one key down.
TEST_F(HostShell, RevisitingTheButtonFrameKeepsOneAdapterPerButton) {
    startHost();
    for (int visit = 0; visit < 4; ++visit) {
        stage().dispatchEvent(GameEvent::SHOW_CONTROL);
        stage().dispatchEvent(GameEvent::SHOW_CONTROL);  // the same frame again
        if (visit < 3) stage().dispatchEvent(GameEvent::HIDE_CONTROL);
    }
    EXPECT_EQ(host->adapterCount(), 5u);
    runtime().click(centre(*host->touchButton("bombButton")));
    EXPECT_EQ(keys, (std::vector<std::string>{"down 32/32", "up 32/32"}));
}

}  // namespace
