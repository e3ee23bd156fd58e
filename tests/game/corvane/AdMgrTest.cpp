/*
 * Drives the ad manager against scripted extensions that record each call, with the wall clock set
 * by hand, so pacing, retries and host events are checked without a network or waiting. A test
 * builds a JSON document, and making the manager from it runs the extension factory that fills ads
 * and video. The test then fires ad events or asks for an interstitial, and counts the recorded
 * calls. The time of the last show lives in the "gameProject" shared object, not in the manager,
 * so it carries over from one manager to the next.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "corvane/GameEvent.h"
#include "corvane/extensions/AdEvent.h"
#include "game/corvane/HostFixture.h"
#include "runtime/net/SharedObject.h"

namespace {

using corvane::AdEvent;
using corvane::AdMgr;
using corvane::CorvaneSetting;
using corvane::GameEvent;

class Ads : public HostFixture {
protected:
    // The base set-up comes first because it creates the runtime that stage() returns.
    void SetUp() override {
        HostFixture::SetUp();
        for (const char* type : {GameEvent::STOP_GAME, GameEvent::RESUME_GAME}) {
            stage().addEventListener(type, rt::Listener::fromFunction([this](rt::Event& e) {
                                         hostEvents.push_back(e.type());
                                     }));
        }
    }
    // The manager goes while the runtime and its stage still exist. Some tests have already
    // destroyed it, so destroy() must bear a second call.
    void TearDown() override {
        if (manager) manager->destroy();
        manager.reset();
        HostFixture::TearDown();
    }

    void make(const nlohmann::json& ads) {
        // Held as a member so that the address given to the manager stays valid for the whole
        // test.
        document = {{"ads", ads}};
        manager = AdMgr::make(stage(), &document);
    }
    void makeShowing(const std::string& timeWait = "60") {
        make({{"isShow", "true"},
              {"timeWait", timeWait},
              {"unityAdsID", "1234567"},
              {"appID", "app"},
              {"bannerID", "banner"},
              {"interID", "inter"}});
    }
    // Compares the whole recorded text, so a call logged with an argument, such as "init app", is
    // not counted under "init".
    int count(const std::string& call) const {
        return static_cast<int>(std::count(ads->calls().begin(), ads->calls().end(), call));
    }
    void at(double wallMs) { runtime().setWallClock(wallMs); }

    nlohmann::json document;
    std::shared_ptr<AdMgr> manager;
    // STOP_GAME and RESUME_GAME in the order the stage heard them.
    std::vector<std::string> hostEvents;
};

// The document's values are texts, integers from leading digits, flags only for the text
// "true"; a missing key reads as empty or 0.
TEST_F(Ads, ConfigurationIsReadByTheDocumentsLooseRules) {
    // A JSON number is taken as it is, a text stops at its first non-digit ("30abc" gives 30), and
    // a number too large for an int ends at 2147483647.
    const struct {
        nlohmann::json ads;
        bool isShow;
        int timeWait;
    } cases[] = {{{{"isShow", true}, {"timeWait", 30}}, false, 30},
                 {{{"isShow", "true"}, {"timeWait", "30abc"}}, true, 30},
                 {{{"isShow", "TRUE"}, {"timeWait", "abc"}}, false, 0},
                 {{{"isShow", "true"}, {"timeWait", "99999999999999999999"}}, true, 2147483647},
                 {nlohmann::json::object(), false, 0}};
    for (const auto& c : cases) {
        make(c.ads);
        EXPECT_EQ(manager->isShow(), c.isShow) << c.ads;
        EXPECT_EQ(manager->timeWait(), c.timeWait) << c.ads;
        EXPECT_EQ(manager->unityAdsID(), "") << c.ads;  // a missing key is empty
        // The next round replaces both the document and the manager, so this one is shut down
        // before that.
        manager->destroy();
    }
}

TEST_F(Ads, WithoutADocumentTheBuiltInIdsStayAndAdsAreOff) {
    manager = AdMgr::make(stage(), nullptr);
    const auto& setting = CorvaneSetting::current();
    EXPECT_EQ(manager->appID(), setting.appID);
    EXPECT_EQ(manager->interID(), setting.interID);
    EXPECT_FALSE(manager->isShow());
    runtime().runDue();
    // No banner is loaded, but an interstitial is.
    EXPECT_EQ(count("loadBanner"), 0);
    // isShow being false holds back the banner only; the interstitial is still prepared.
    EXPECT_EQ(count("loadInterstitial"), 1);
    EXPECT_EQ(ads->calls().front(), "init " + setting.appID);
}

TEST_F(Ads, TestModeTakesThePlatformsTestUnits) {
    // Set before the manager is made, so that it sees Android when it picks its ad units.
    platform("AND");
    make({{"isTest", "true"}, {"bannerID", "b"}, {"interID", "i"}});
    EXPECT_EQ(manager->bannerID(), CorvaneSetting::testBannerID(true));
    EXPECT_EQ(manager->interID(), CorvaneSetting::testInterID(true));
    manager->destroy();
    platform("IOS");
    make({{"isTest", true}, {"bannerID", "b"}, {"interID", "i"}});
    EXPECT_EQ(manager->bannerID(), "b");  // a JSON true is not the text "true"
}

// The first request on a device shows at once and stores the time; later ones wait until
// strictly more than timeWait whole seconds have passed.
TEST_F(Ads, PacingCountsWholeSecondsStrictlyAboveTimeWait) {
    makeShowing("60");
    ads->setInterstitialLoaded(true);
    at(1e12);
    manager->showInterstitial();
    EXPECT_EQ(count("showInterstitial"), 1);
    // The time is kept as a date value; dateOf turns it back into milliseconds.
    auto stored =
        rt::SharedObject::dateOf(rt::SharedObject::getLocal("gameProject")->data()["timeShow"]);
    ASSERT_TRUE(stored);
    EXPECT_DOUBLE_EQ(*stored, 1e12);
    // With timeWait 60, a gap of 60999 ms is 60 whole seconds, which is not above 60, while 61000
    // ms is 61 and shows.
    const struct {
        double afterMs;
        int shows;
    } steps[] = {{30000, 1}, {60000, 1}, {60999, 1}, {61000, 2}};
    for (const auto& s : steps) {
        ads->setInterstitialLoaded(true);
        at(1e12 + s.afterMs);
        manager->showInterstitial();
        EXPECT_EQ(count("showInterstitial"), s.shows) << s.afterMs;
        if (s.shows == 2) break;
    }
}

// 999 ms is 0 whole seconds and 0 is not above 0; 1000 ms is 1 and passes.
TEST_F(Ads, WithTimeWaitZeroA999msGapShowsNothingAndA1000msGapShows) {
    makeShowing("0");
    ads->setInterstitialLoaded(true);
    at(5e11);
    manager->showInterstitial();
    ads->setInterstitialLoaded(true);
    at(5e11 + 999);
    manager->showInterstitial();
    EXPECT_EQ(count("showInterstitial"), 1);
    // The ad is not marked as loaded again here: a request refused by the pacing leaves the loaded
    // ad in place for the next one.
    at(5e11 + 1000);
    manager->showInterstitial();
    EXPECT_EQ(count("showInterstitial"), 2);
}

TEST_F(Ads, AReadyVideoIsPreferredAndARequestWithNothingReadyStartsALoad) {
    makeShowing();
    runtime().runDue();
    ads->setInterstitialLoaded(true);
    video->setReady(true);
    manager->showInterstitial();
    EXPECT_EQ(video->shows(), 1);
    EXPECT_EQ(count("showInterstitial"), 0);
    video->finish();
    EXPECT_EQ(hostEvents, std::vector<std::string>{GameEvent::RESUME_GAME});
    // Nothing ready: a load, nothing shown, the stored time unchanged.
    ads->setInterstitialLoaded(false);
    // An hour later the 60-second wait is long over, so pacing cannot be the reason that nothing
    // shows.
    at(runtime().clock().wallMs() + 3.6e6);
    const int loads = count("loadInterstitial");
    // auto takes a copy of the value, so a time written by the next request would show up as a
    // difference.
    auto before = rt::SharedObject::getLocal("gameProject")->data()["timeShow"];
    manager->showInterstitial();
    EXPECT_EQ(count("loadInterstitial"), loads + 1);
    EXPECT_EQ(rt::SharedObject::getLocal("gameProject")->data()["timeShow"], before);
}

// After hideBanner the banner stays hidden when a full-screen ad closes; on iOS the host is
// stopped before the ad and resumed after it, on Android only resumed.
TEST_F(Ads, HiddenBannerSticksAndOnlyIosStopsTheHostBeforeAnAd) {
    for (const char* word : {"AND", "IOS"}) {
        SCOPED_TRACE(word);
        platform(word);
        hostEvents.clear();
        // Both rounds run at the same wall clock time, so the first round's stored time would make
        // the second one's request wait.
        rt::SharedObject::getLocal("gameProject")->data().erase("timeShow");
        makeShowing();
        // The flag marks a banner event. The 320-wide banner is centred on the 905-wide stage, at
        // x 292.5.
        ads->fire(AdEvent::LOADED, true);
        EXPECT_EQ(ads->bannerX(), (905 - 320) / 2.0);
        manager->hideBanner();
        ads->setInterstitialLoaded(true);
        manager->showInterstitial();
        ads->fire(AdEvent::OPENED, false);
        ads->fire(AdEvent::CLOSED, false);
        EXPECT_FALSE(ads->bannerVisible());
        const std::vector<std::string> expected =
            std::string(word) == "IOS"
                ? std::vector<std::string>{GameEvent::STOP_GAME, GameEvent::RESUME_GAME}
                : std::vector<std::string>{GameEvent::RESUME_GAME};
        EXPECT_EQ(hostEvents, expected);
        manager->destroy();
    }
}

// An extension that reports the failure inside the load call: the manager neither recurses
// nor loops, and asks again after a delay that grows.
class FailingAds : public corvane::ScriptedAdExtension {
public:
    void loadInterstitial() override {
        // Recorded before the failure is fired, so the count includes loads that fail. The event
        // reaches the manager while it is still inside its own load call.
        ScriptedAdExtension::loadInterstitial();
        fire(AdEvent::FAILED, false, "no fill");
    }
};

TEST_F(Ads, FailedLoadsAreRetriedLaterWithAGrowingDelay) {
    std::shared_ptr<FailingAds> failing;
    // Replaces the fixture's factory, and must do so before the manager is made. ads points to the
    // same failing object, so count() sees its calls.
    AdMgr::setExtensions([&](rt::Stage&) {
        failing = std::make_shared<FailingAds>();
        ads = failing;
        video = std::make_shared<corvane::ScriptedVideoAds>();
        return AdMgr::Extensions{failing, video};
    });
    makeShowing();
    // Making the manager has already tried once, and the failure inside that call did not start
    // another load.
    EXPECT_EQ(count("loadInterstitial"), 1);
    runtime().advanceTime(AdMgr::FIRST_RETRY_MS - 1);
    EXPECT_EQ(count("loadInterstitial"), 1);
    runtime().advanceTime(1);
    EXPECT_EQ(count("loadInterstitial"), 2);
    // The second wait is twice the first; stopping 1 ms short and then stepping 1 ms pins the
    // exact moment.
    runtime().advanceTime(AdMgr::FIRST_RETRY_MS * 2 - 1);
    EXPECT_EQ(count("loadInterstitial"), 2);
    runtime().advanceTime(1);
    EXPECT_EQ(count("loadInterstitial"), 3);
    // The delay stops growing at its cap.
    runtime().advanceTime(AdMgr::MAX_RETRY_MS * 10);
    // The bound is the 3 loads so far, 10 for waits at the cap, and 6 for the shorter waits on the
    // way up to it.
    EXPECT_LE(count("loadInterstitial"), 3 + 10 + 6);
    // A banner failure waits as well.
    const int banners = count("loadBanner");
    // The banner's wait starts from the first step, although the interstitial's has grown by now.
    failing->fire(AdEvent::FAILED, true, "no fill");
    EXPECT_EQ(count("loadBanner"), banners);
    runtime().advanceTime(AdMgr::FIRST_RETRY_MS);
    EXPECT_EQ(count("loadBanner"), banners + 1);
}

}  // namespace
