/*
 * Checks how the portal singletons connect, submit awards and scores, and send analytics texts,
 * using a local portal and a recording tracker. A test acts through the singletons, lets the
 * runtime deliver what is queued where an answer is needed, and then reads what the portal, the
 * tracker or the log recorded. The singletons remember what already went out, and some awards are
 * also kept in a store that outlasts them. Initialisation needs an object on the stage, which the
 * fixture provides.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/net/SharedObject.h"
#include "support/StartupFixture.h"
#include "tonvex/GameModel.h"
#include "tonvex/utils/AwardSender.h"
#include "tonvex/utils/GASender.h"

namespace {

using direvaruzi::LocalPortalServices;
using framework::Award_HighScore;
using framework::GoogleEvent;
using framework::VeltoSetting;
using Outcome = LocalPortalServices::ConnectOutcome;

constexpr const char* kId = "0123456789abcdef0123456789abcdef";

class Portal : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        onStage = std::make_shared<rt::Sprite>();
        stage().addChild(onStage);
    }
    // Only starts the attempt; the outcome is looked at after the runtime has run its due work.
    void connect() { VeltoSetting::instance()->init(onStage.get(), "tonvex_4", false, kId); }
    // A restart of the program: singletons and live save objects gone, the store kept.
    void restart() {
        Award_HighScore::instance()->destroy();
        GoogleEvent::instance()->destroy();
        // Dropping the live save objects makes the next award instance depend on what was really
        // stored, not on data still held in memory.
        rt::SharedObject::forgetAll();
    }
    std::shared_ptr<rt::Sprite> onStage;
};

TEST_F(Portal, EveryOutcomeEndsTheAttemptOnceWithItsLogLine) {
    struct Case {
        Outcome outcome;
        const char* line;
    };
    const Case cases[] = {
        {Outcome::Ready, "VeltoSetting_DirevAruziServices_Initialized_Complete::"},
        {Outcome::ServiceError, "VeltoSetting_DirevAruziServices_Initialize_Failed:local portal"},
        {Outcome::ConfigurationFailed, "_Initialize_Failed:local portal: connection failed"},
        {Outcome::Throw, "VeltoSetting_DirevAruziServices_Initialize_Failed:connect error"},
    };
    for (const Case& c : cases) {
        // Each row needs a new instance, since the attempt of the row before has already ended.
        VeltoSetting::instance()->destroy();
        portal->settings().connect = c.outcome;
        runtime().clearLog();
        connect();
        runtime().runDue();
        runtime().stepFrame();
        // Finished means that the attempt is over, not that it succeeded: three of the four rows
        // fail and still have to report true.
        EXPECT_TRUE(Award_HighScore::initializedFinish());
        EXPECT_TRUE(runtime().logContains(c.line)) << c.line;
        // A time-out after the outcome finds nothing to do.
        runtime().advanceTime(16000);
        EXPECT_FALSE(runtime().logContains("connect_Timeout"));
        // The id is passed on to the portal in full, as checked after the loop, but must not
        // appear in the log.
        EXPECT_FALSE(runtime().logContains(kId));
    }
    EXPECT_EQ(portal->connectedGameIds().back(), kId);
}

TEST_F(Portal, FactsBeforeInitThrowAndSkippingGivesDefaults) {
    EXPECT_TRUE(Award_HighScore::initializedFinish());  // no attempt yet
    // The exception is caught by hand because its text matters too; FAIL() is reached only if
    // nothing was thrown.
    try {
        VeltoSetting::instance()->checkUserLogin();
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("VeltoSetting didn`t init"), std::string::npos);
    }
    VeltoSetting::__SKIP_VELTO_SDK__ = true;
    // With the skip flag set, init contacts no portal, yet it counts as done: the questions that
    // threw above now get default answers, and no listener is left for a ready event that will not
    // come.
    connect();
    EXPECT_TRUE(portal->connectedGameIds().empty());
    EXPECT_TRUE(VeltoSetting::instance()->initDirevAruziServices_finish());
    EXPECT_FALSE(VeltoSetting::instance()->checkUserLogin());
    EXPECT_EQ(VeltoSetting::instance()->siteId(), "0");
    EXPECT_EQ(VeltoSetting::instance()->username(), "");
    EXPECT_FALSE(VeltoSetting::instance()->hasEventListener("SERVICES_READY"));
}

TEST_F(Portal, AnOffStageObjectIsRefusedWithoutStartingTheAttempt) {
    auto off = std::make_shared<rt::Sprite>();
    EXPECT_THROW(VeltoSetting::instance()->init(off.get(), "tonvex_4"), std::invalid_argument);
    // The refusal must come before the attempt is marked as running, or code waiting for the
    // finish would see false with no outcome on its way.
    EXPECT_TRUE(VeltoSetting::instance()->initDirevAruziServices_finish());
}

TEST_F(Portal, AwardsGoOutOncePerRunAndStoredOnesNeverAgain) {
    auto awards = Award_HighScore::instance();
    EXPECT_TRUE(awards->submitAchievement("award1"));
    EXPECT_FALSE(awards->submitAchievement("award1"));
    // With both flags false the award is written to the store, which is why it is refused after
    // the restart. An award sent with the default flags is remembered for the current run only.
    EXPECT_TRUE(awards->submitAchievement("award9", false, false));
    // allowRepeat alone does not allow a repeat; both flags do.
    EXPECT_FALSE(awards->submitAchievement("award1", true, false));
    EXPECT_TRUE(awards->submitAchievement("award1", true, true));
    // Only accepted calls reach the portal: award1 appears twice, for the first call and the one
    // with both flags set, and its two refused calls leave no trace.
    EXPECT_EQ(portal->submittedAwards(), (std::vector<std::string>{"award1", "award9", "award1"}));
    EXPECT_TRUE(runtime().logContains("|KFW|submitAward:award9"));

    restart();
    awards = Award_HighScore::instance();
    EXPECT_FALSE(awards->submitAchievement("award9"));  // stored by the earlier run
    EXPECT_TRUE(awards->submitAchievement("award1"));   // remembered for that run only
}

// The sender logs an award or a score only when the services took it.
TEST_F(Portal, SendersLogOnlyWhatWasSubmitted) {
    // One finished level can earn several awards: this stage, mode and level together give award2
    // and then award3.
    tonvex::GameModel::stages("Cavern");
    tonvex::GameModel::gameMode("collect");
    tonvex::GameModel::currentLevel(5);
    tonvex::AwardSender::sendAwardOnComplete();
    EXPECT_EQ(portal->submittedAwards(), (std::vector<std::string>{"award2", "award3"}));
    EXPECT_TRUE(runtime().logContains("award2 sended"));
    runtime().clearLog();
    tonvex::AwardSender::sendAwardOnComplete();  // once per run
    EXPECT_FALSE(runtime().logContains("sended"));

    tonvex::AwardSender::sendScore(5);
    // Scores have no once-per-run rule, so the same value is submitted twice.
    tonvex::AwardSender::sendScore(5);
    EXPECT_EQ(portal->submittedScores().size(), 2u);
    EXPECT_TRUE(runtime().logContains("|KFW|submitScore:5"));
    EXPECT_TRUE(runtime().logContains("score 5 submited"));

    portal->settings().awards = false;
    portal->settings().score = false;
    runtime().clearLog();
    // award5 has not been sent before in this test, so its missing log line comes from the service
    // being off and not from the repeat check.
    tonvex::AwardSender::sendAward5();
    tonvex::AwardSender::sendScore(7);
    EXPECT_TRUE(runtime().logContains("|KFW|No...isAvailable"));
    EXPECT_FALSE(runtime().logContains("award5 sended"));
    EXPECT_FALSE(runtime().logContains("score 7 submited"));
}

TEST_F(Portal, AwardFourNeedsTheTenthLevelOfAPaintingRun) {
    tonvex::GameModel::gameMode("painting");
    // Level 15 lies beyond ten and earns nothing, so the award is tied to level 10 itself and not
    // to reaching at least that level.
    tonvex::GameModel::currentLevel(15);
    tonvex::AwardSender::sendAwardOnComplete();
    EXPECT_TRUE(portal->submittedAwards().empty());
    tonvex::GameModel::currentLevel(10);
    tonvex::AwardSender::sendAwardOnComplete();
    EXPECT_EQ(portal->submittedAwards(), (std::vector<std::string>{"award4"}));
}

TEST_F(Portal, AnalyticsTextsGoOutOncePerRun) {
    GoogleEvent::instance()->init("tonvex_4", onStage.get(), false);
    // Six calls give five texts because arcade repeats. The mode names are translated: kill
    // becomes weapon, collect becomes collection and painting becomes color. Speed has no word of
    // its own, which leaves two spaces in "won  mode".
    for (const char* mode : {"arcade", "arcade", "kill", "collect", "painting", "speed"}) {
        tonvex::GASender::sendModePlay(mode);
    }
    EXPECT_EQ(eventCount("won arcade mode"), 1);
    EXPECT_EQ(eventCount("won weapon mode"), 1);
    EXPECT_EQ(eventCount("won collection mode"), 1);
    EXPECT_EQ(eventCount("won color mode"), 1);
    EXPECT_EQ(eventCount("won  mode"), 1);
    // Stops the test on an empty list, since front() on an empty vector is undefined.
    ASSERT_FALSE(tracker->events().empty());
    EXPECT_EQ(tracker->events().front(), (analytics::RecordingTracker::Event{
                                             "tonvex_4", "won arcade mode", "per session", 0}));

    // A guest never sends the login text; a user who logs in later sends it at the next try.
    connect();
    runtime().runDue();
    tonvex::GASender::sendUserLoggedIn();
    EXPECT_EQ(eventCount("user logged in"), 0);
    // The guest's try must not mark the text as sent, or this later login would be taken for a
    // repeat and the count would stay at zero.
    portal->settings().guest = false;
    tonvex::GASender::sendUserLoggedIn();
    tonvex::GASender::sendUserLoggedIn();
    EXPECT_EQ(eventCount("user logged in"), 1);
}

TEST_F(Portal, AnalyticsOffTheStageThrowAfterOpeningTheStore) {
    auto off = std::make_shared<rt::Sprite>();
    EXPECT_THROW(GoogleEvent::instance()->init("tonvex_4", off.get(), false),
                 std::invalid_argument);
    // Although init threw, the instance stays usable: the first "x" goes out and the second is
    // held back as a repeat, so the memory of sent texts was set up before the stage check.
    GoogleEvent::instance()->gaTrackEvent("x");
    GoogleEvent::instance()->gaTrackEvent("x");
    EXPECT_EQ(eventCount("x"), 1);
}

}  // namespace
