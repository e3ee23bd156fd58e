/*
 * Runs the house banner, interstitial and video on the headless stage and checks the events they
 * send. Loads and playback finish only when the test runs due work or advances time, so each state
 * can be examined just before and just after it changes. Listeners are added before the first load
 * or show, and the events land in one list in the order they were sent.
 */
#include <gtest/gtest.h>

#include "corvane/extensions/AdEvent.h"
#include "corvane/extensions/HouseAdExtension.h"
#include "corvane/extensions/HouseVideoAds.h"
#include "game/corvane/HostFixture.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"
#include "support/TestOutput.h"

namespace {

using corvane::AdEvent;
using corvane::HouseAdExtension;
using corvane::HouseVideoAds;

class HouseAds : public HostFixture {
protected:
    void listen(rt::EventDispatcher& d, std::initializer_list<const char*> types) {
        for (const char* type : types) {
            d.addEventListener(
                type, rt::Listener::fromFunction([this](rt::Event& e) {
                    // The cast gives null for an event that is not an AdEvent, which is then
                    // listed by its type alone.
                    auto* ad = dynamic_cast<AdEvent*>(&e);
                    events.push_back(e.type() + (ad && ad->isBanner() ? " banner" : ""));
                }));
        }
    }
    std::vector<std::string> events;
};

// Loads end on a later turn; the interstitial covers the stage until its close button.
TEST_F(HouseAds, TheInterstitialOpensOverEverythingAndClosesByItsButton) {
    // With the host on the stage there is something for the interstitial to cover.
    startHost();
    auto ext = std::make_shared<HouseAdExtension>();
    listen(*ext, {AdEvent::LOADED, AdEvent::OPENED, AdEvent::CLOSED, AdEvent::FAILED});
    ext->init(&stage(), "app");
    ext->setupBanner(corvane::CorvaneSetting::testBannerID(true));
    ext->setupInterstitial("inter");
    ext->loadBanner();
    ext->loadInterstitial();
    // Nothing may be reported from inside the load calls; both results arrive with runDue.
    EXPECT_TRUE(events.empty());
    runtime().runDue();
    EXPECT_EQ(events, (std::vector<std::string>{"AD_LOADED banner", "AD_LOADED"}));
    EXPECT_TRUE(ext->interstitialLoaded());
    auto tag = std::dynamic_pointer_cast<rt::TextField>(ext->banner()->getChildByName("adTag"));
    ASSERT_TRUE(tag);
    EXPECT_EQ(tag->text(), "Test ad");
    ext->setBannerPosition((905 - ext->bannerWidth()) / 2, 0);
    ext->showInterstitial();
    ASSERT_TRUE(ext->interstitial());
    // The last child is drawn on top, so this is what covering everything means.
    EXPECT_EQ(stage().getChildAt(stage().numChildren() - 1), ext->interstitial());
    runtime().stepFrame();
    runtime().renderPng(testsupport::outputPath("host_interstitial.png").string());
    auto close = ext->interstitial()->getChildByName("closeButton");
    ASSERT_TRUE(close);
    // Bounds are taken in stage coordinates because click() expects a stage point.
    rt::Rectangle r = close->getBounds(&stage());
    runtime().click({r.x + r.width / 2, r.y + r.height / 2});
    EXPECT_FALSE(ext->interstitial());
    EXPECT_EQ(events.back(), "AD_CLOSED");
    // Showing uses the loaded ad up, so another load is needed before the next one.
    EXPECT_FALSE(ext->interstitialLoaded());
    // An empty ad unit fails, on a later turn.
    ext->setupInterstitial("");
    ext->loadInterstitial();
    runtime().runDue();
    EXPECT_EQ(events.back(), "AD_FAILED");
}

// The video plays on real time, also while the host is stopped, counting down what is left, and
// the next one takes time.
TEST_F(HouseAds, AVideoPlaysItsTimeThenCompletesAndTheNextNeedsTime) {
    startHost();
    HouseVideoAds::setStage(&stage());
    auto video = HouseVideoAds::instance();
    listen(*video, {HouseVideoAds::VIDEO_STARTED, HouseVideoAds::VIDEO_COMPLETED});
    video->setGameId("1234567");
    // Setting the game id starts the wait of READY_MS; the video is not ready at once.
    EXPECT_FALSE(video->isReady());
    runtime().advanceTime(HouseVideoAds::READY_MS);
    ASSERT_TRUE(video->isReady());
    // A stopped host has frame rate 0, so playback that counted frames would never end here.
    stage().setFrameRate(0);
    video->show();
    ASSERT_TRUE(video->playing());
    runtime().advanceTime(HouseVideoAds::PLAY_MS / 2);
    runtime().renderPng(testsupport::outputPath("host_video.png").string());
    // The count has the room its line needs.
    auto count =
        std::dynamic_pointer_cast<rt::TextField>(video->playing()->getChildByName("countText"));
    ASSERT_TRUE(count);
    EXPECT_EQ(count->text(), "Video ends in 3 s");
    EXPECT_GE(count->height(), count->textHeight());
    // Together with the first half this stops one step before PLAY_MS, where the video must still
    // be playing; the next step ends it.
    runtime().advanceTime(HouseVideoAds::PLAY_MS / 2 - HouseVideoAds::STEP_MS);
    EXPECT_TRUE(video->playing());
    runtime().advanceTime(HouseVideoAds::STEP_MS);
    EXPECT_FALSE(video->playing());
    EXPECT_EQ(events, (std::vector<std::string>{"VIDEO_STARTED", "VIDEO_COMPLETED"}));
    EXPECT_FALSE(video->isReady());
    // A finished video is not ready again until NEXT_VIDEO_MS has passed.
    runtime().advanceTime(HouseVideoAds::NEXT_VIDEO_MS);
    EXPECT_TRUE(video->isReady());
}

}  // namespace
