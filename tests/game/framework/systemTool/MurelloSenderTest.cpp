/*
 * Drives avatar uploads through the sender against the fixture's local portal and checks which
 * events come back and when. One recorder listens to both the complete and the error event, so a
 * single list shows the kind and number of outcomes. An accepted upload is answered on a later
 * turn, which the tests reach by running due work or moving the clock, while a refusal answers
 * inside the call. The portal's settings choose the outcome and must be set before sending.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/systemTool/MurelloSender.h"
#include "runtime/display/BitmapData.h"
#include "support/StartupFixture.h"

namespace {

using direvaruzi::LocalPortalServices;
using framework::MurelloSender;

class AvatarSender : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        sender = std::make_shared<MurelloSender>();
        for (const char* type :
             {MurelloSender::MURELLO_SENT_COMPLETE, MurelloSender::MURELLO_SENT_ERROR}) {
            sender->addEventListener(
                type, rt::Listener::fromFunction(
                          [this](rt::Event& e) { heard.push_back(e.type()); }, type));
        }
    }
    // The portal starts with a guest, whose upload is refused, so a test that wants to get past
    // that check calls this first.
    void loggedIn() { portal->settings().guest = false; }
    bool send() { return sender->sendAvatar(preview, render); }

    std::shared_ptr<MurelloSender> sender;
    std::shared_ptr<rt::BitmapData> render = std::make_shared<rt::BitmapData>(150, 150, false);
    std::shared_ptr<rt::BitmapData> preview = std::make_shared<rt::BitmapData>(50, 50, true);
    std::vector<std::string> heard;
};

// Each answer of the service ends in exactly one event, and nothing more comes when the
// 30 s time-out runs out afterwards.
TEST_F(AvatarSender, EveryUploadEndsInExactlyOneEvent) {
    struct Case {
        LocalPortalServices::UploadOutcome outcome;
        const char* event;
        // Zero means the service answers as soon as due work runs. A positive value is the moment
        // at which the sender's own time-out has to answer instead.
        double answerAfterMs;
    };
    const Case cases[] = {
        {LocalPortalServices::UploadOutcome::Success, MurelloSender::MURELLO_SENT_COMPLETE, 0},
        {LocalPortalServices::UploadOutcome::Failure, MurelloSender::MURELLO_SENT_ERROR, 0},
        {LocalPortalServices::UploadOutcome::Silence, MurelloSender::MURELLO_SENT_ERROR,
         MurelloSender::MAX_CONNECT_TIME * 1000.0},
    };
    loggedIn();
    for (const Case& c : cases) {
        // The same sender serves all rows, so the list is emptied to keep the previous row's event
        // out of this count.
        heard.clear();
        portal->settings().upload = c.outcome;
        ASSERT_TRUE(send());
        EXPECT_TRUE(heard.empty()) << "the answer comes on a later turn";
        // For the silent row the limit of 30 s gives 30000 ms: the clock stops at 29999, where
        // nothing may be heard, and the single millisecond added below brings the error.
        runtime().advanceTime(c.answerAfterMs > 0 ? c.answerAfterMs - 1 : 0);
        runtime().runDue();
        if (c.answerAfterMs > 0) {
            EXPECT_TRUE(heard.empty()) << "no answer before the time-out";
            runtime().advanceTime(1);
        }
        // Another 60000 ms pass, so a timer left running after the answer would add a second event
        // and break the comparison.
        runtime().advanceTime(2 * MurelloSender::MAX_CONNECT_TIME * 1000.0);
        EXPECT_EQ(heard, std::vector<std::string>{c.event});
    }
}

TEST_F(AvatarSender, SuccessNamesTheStoredItem) {
    loggedIn();
    ASSERT_TRUE(send());
    runtime().runDue();
    // The item id is read only after the complete event is confirmed, and it then has to match
    // both the stored file's name and the end of the rendering address.
    ASSERT_EQ(heard, std::vector<std::string>{MurelloSender::MURELLO_SENT_COMPLETE});
    EXPECT_EQ(sender->itemType(), "avatar");
    ASSERT_FALSE(sender->itemId().empty());
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(portal->folder()) /
                                        ("avatar-" + sender->itemId() + ".png")));
    EXPECT_EQ(sender->renderingUrl(),
              std::string(MurelloSender::LIVE_URL) + "gm/pb/1/rendering/" + sender->itemId());
}

// A refusal answers inside the call, starts no time-out and asks the service nothing.
TEST_F(AvatarSender, RefusedChecksAnswerAtOnceWithTheirLogLine) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        const char* line;
    };
    // The order of the rows matters because portal settings carry over: the guest row relies on
    // nobody having logged in yet, and only the last row logs in.
    const Case cases[] = {
        {"skipped", [] { framework::VeltoSetting::__SKIP_VELTO_SDK__ = true; },
         "send_Error: __SKIP_VELTO_SDK__ == true"},
        {"guest", [] {}, "not loggin"},
        // The screen's gate asks the album service; the upload itself the avatar service.
        {"no avatar service",
         [this] {
             loggedIn();
             portal->settings().avatar = false;
         },
         "AvatarService is unAvailable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        runtime().clearLog();
        c.arrange();
        EXPECT_FALSE(send());
        EXPECT_EQ(heard, std::vector<std::string>{MurelloSender::MURELLO_SENT_ERROR});
        EXPECT_TRUE(runtime().logContains(c.line));
        // Runs 10 ms past the limit, so a timer started by a refused call would show up as a
        // second event.
        runtime().advanceTime(MurelloSender::MAX_CONNECT_TIME * 1000.0 + 10);
        EXPECT_EQ(heard.size(), 1u);
        // The flag is static; left set, it would refuse the following rows for the wrong reason.
        framework::VeltoSetting::__SKIP_VELTO_SDK__ = false;
    }
    EXPECT_TRUE(portal->submittedScores().empty());
    EXPECT_TRUE(MurelloSender::isAvailable()) << "the album service stays available";
}

TEST_F(AvatarSender, MissingRenderIsTheCallersError) {
    // Logging in rules out the guest refusal, so what remains is the null argument, which throws
    // and gives no error event.
    loggedIn();
    EXPECT_THROW(sender->sendAvatar(preview, nullptr), std::invalid_argument);
    EXPECT_THROW(sender->send(nullptr, render), std::invalid_argument);
    EXPECT_TRUE(heard.empty());
}

// A sender released while it waits gives no late event, whether the answer or the time-out
// comes first, and the released sender may then go away for good.
TEST_F(AvatarSender, ReleasedSenderStaysSilent) {
    loggedIn();
    ASSERT_TRUE(send());
    // The upload is already accepted and its answer still due, so running due work next would
    // deliver the event if destroy() did not cut it off.
    sender->destroy();
    runtime().runDue();
    auto silent = std::make_shared<MurelloSender>();
    portal->settings().upload = LocalPortalServices::UploadOutcome::Silence;
    ASSERT_TRUE(silent->sendAvatar(preview, render));
    // The second sender is not wired to the fixture's recorder and needs its own counter. It can
    // subscribe after sending because an accepted upload does not answer inside the call.
    int late = 0;
    silent->addEventListener(MurelloSender::MURELLO_SENT_ERROR,
                             rt::Listener::fromFunction([&](rt::Event&) { ++late; }));
    silent->destroy();
    silent.reset();
    runtime().advanceTime(MurelloSender::MAX_CONNECT_TIME * 1000.0 + 10);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(late, 0);
}

}  // namespace
