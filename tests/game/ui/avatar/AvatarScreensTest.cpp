/*
 * Opens the avatar screen on a bare container and follows a save from the button click to the
 * overlay that reports its outcome. The portal settings choose the outcome in advance: guest,
 * success, failure or no answer at all. Nothing arrives until a test runs the due work or advances
 * the clock, so the state in between can be checked. Closing goes through an event on the
 * container, where the fixture counts it and destroys the screen as an owner would.
 */
#include <gtest/gtest.h>

#include <string>

#include "art/ArtSymbols.h"
#include "framework/systemTool/MurelloSender.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/MovieClip.h"
#include "runtime/events/MouseEvent.h"
#include "support/StartupFixture.h"
#include "tonvex/ui/UIEventConst.h"
#include "tonvex/ui/avatar/SetAvatar.h"
#include "tonvex/ui/avatar/UploadFailedScreen.h"
#include "tonvex/ui/avatar/UploadSucceddScreen.h"
#include "tonvex/ui/avatar/UploadingScrren.h"

namespace {

using direvaruzi::LocalPortalServices;
using framework::MurelloSender;
using tonvex::SetAvatar;
using tonvex::UIEventConst;

// Plays the owner of the screen: it holds the container, listens for the close event and destroys
// the screen when that comes.
class AvatarScreens : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        art::registerSymbols();
        container = std::make_shared<rt::Sprite>();
        stage().addChild(container);
        container->addEventListener(UIEventConst::CLOSE_SET_AVATAR_SCREEN,
                                    rt::Listener::fromFunction([this](rt::Event&) {
                                        ++closes;
                                        // The owner releases the screen inside its own event.
                                        if (screen) screen->destroy();
                                    }));
    }
    void TearDown() override {
        // A test may end with a screen that the close listener has already destroyed but that is
        // still held here, so destroy() has to bear a second call.
        if (screen) screen->destroy();
        screen.reset();
        StartupFixture::TearDown();
    }
    // The guest flag is cleared before init so that the login sees it, and runDue lets the pending
    // login work finish. Tests that skip this helper save as a guest.
    void logIn() {
        portal->settings().guest = false;
        framework::VeltoSetting::instance()->init(container.get(), "tonvex_4");
        runtime().runDue();
    }
    // Steps one frame after building the screen; the tests look at its pictures and buttons only
    // after that frame.
    void open(int robot = 2, int cloth = 3) {
        screen = SetAvatar::make(container, robot, cloth, tonvex::SoundManger::getInstance());
        runtime().stepFrame();
    }
    // Sends the event straight to the clip, so position and covering overlays play no part. A
    // missing clip fails the test, but the assertion leaves only this helper and the caller
    // carries on.
    static void click(const std::shared_ptr<rt::MovieClip>& clip) {
        ASSERT_TRUE(clip);
        clip->dispatchEvent(std::make_shared<rt::MouseEvent>(rt::MouseEvent::CLICK, true));
    }
    // A missing overlay gives a null clip, which click() then reports as a failure instead of the
    // test reading through a null pointer.
    static std::shared_ptr<rt::MovieClip> overlayButton(const tonvex::AvatarPanel* overlay,
                                                        const char* name) {
        return overlay ? overlay->buttonClip(name) : nullptr;
    }

    std::shared_ptr<rt::Sprite> container;
    std::shared_ptr<SetAvatar> screen;
    int closes = 0;
};

TEST_F(AvatarScreens, DressedRobotIsRenderedIntoBothPictures) {
    open(5, 6);
    ASSERT_TRUE(screen->render() && screen->preview());
    EXPECT_EQ(screen->render()->width(), SetAvatar::RENDER_SIZE);
    EXPECT_EQ(screen->render()->height(), SetAvatar::RENDER_SIZE);
    // The two pictures differ in more than size: the large render is opaque, while the preview
    // keeps its transparency.
    EXPECT_FALSE(screen->render()->transparent());
    EXPECT_EQ(screen->preview()->width(), SetAvatar::PREVIEW_SIZE);
    EXPECT_EQ(screen->preview()->height(), SetAvatar::PREVIEW_SIZE);
    EXPECT_TRUE(screen->preview()->transparent());
    // Robot 5 in cloth 6: the robot clip's frame 6, the body clip's frame 7.
    EXPECT_EQ(screen->robotMc()->currentFrame(), 6);
    auto robot =
        std::dynamic_pointer_cast<rt::MovieClip>(screen->robotMc()->getChildByName("robot5"));
    ASSERT_TRUE(robot);
    auto body = std::dynamic_pointer_cast<rt::MovieClip>(robot->getChildByName("bodyMc"));
    ASSERT_TRUE(body);
    EXPECT_EQ(body->currentFrame(), 7);
    // The panel goes back where it was, at its size.
    auto panel = screen->art()->getChildByName("robotPanel");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->parent(), screen->art().get());
    EXPECT_NEAR(panel->width(), 160, 1);

    // Another cloth gives another picture: the render shows what the robot wears.
    auto plain = SetAvatar::make(container, 5, 0, nullptr);
    runtime().stepFrame();
    ASSERT_TRUE(plain->render());
    // Compares every second pixel in both directions, about a quarter of the picture. Asking for
    // more than 50 differences keeps a few stray pixels from passing as another cloth.
    int differing = 0;
    for (int y = 0; y < SetAvatar::RENDER_SIZE; y += 2) {
        for (int x = 0; x < SetAvatar::RENDER_SIZE; x += 2) {
            differing += plain->render()->getPixel(x, y) != screen->render()->getPixel(x, y);
        }
    }
    EXPECT_GT(differing, 50);
    // The fixture looks after only the screen it holds itself, so this second one is destroyed
    // here.
    plain->destroy();
}

// A guest gets the failed overlay at once, without the uploading one; try again asks the
// sender, which refuses again; back closes the whole screen.
TEST_F(AvatarScreens, GuestSaveFailsAtOnceAndBackCloses) {
    open();
    click(screen->buttonClip("saveBt"));
    ASSERT_TRUE(screen->failed());
    EXPECT_FALSE(screen->uploading());
    EXPECT_FALSE(screen->sender());
    click(overlayButton(screen->failed().get(), "tryAgainBt"));
    ASSERT_TRUE(screen->failed()) << "the sender refused again";
    EXPECT_FALSE(screen->uploading());
    click(overlayButton(screen->failed().get(), "backBt"));
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(screen->released());
    EXPECT_EQ(container->numChildren(), 0);
}

TEST_F(AvatarScreens, LoggedInUploadSucceedsOnce) {
    logIn();
    open();
    click(screen->buttonClip("saveBt"));
    ASSERT_TRUE(screen->uploading());
    // Holding the first sender keeps it alive, so an equal pointer after the second click really
    // means the same upload.
    const auto sender = screen->sender();
    ASSERT_TRUE(sender);
    click(screen->buttonClip("saveBt"));
    EXPECT_EQ(screen->sender(), sender) << "a second save starts no second upload";
    // The answer is delivered only here; it drops the sender and replaces the uploading overlay
    // with the success one.
    runtime().runDue();
    EXPECT_FALSE(screen->sender());
    EXPECT_FALSE(screen->uploading());
    ASSERT_TRUE(screen->succeeded());
    EXPECT_FALSE(screen->failed());
    click(overlayButton(screen->succeeded().get(), "backBt"));
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(screen->released());
}

TEST_F(AvatarScreens, ServiceFailureAndTimeOutBothShowTheFailedOverlay) {
    logIn();
    for (auto outcome : {LocalPortalServices::UploadOutcome::Failure,
                         LocalPortalServices::UploadOutcome::Silence}) {
        portal->settings().upload = outcome;
        open();
        click(screen->buttonClip("saveBt"));
        ASSERT_TRUE(screen->uploading());
        // Brings the answer in the Failure round. In the Silence round nothing comes, and only the
        // time-out can end the wait.
        runtime().runDue();
        if (outcome == LocalPortalServices::UploadOutcome::Silence) {
            EXPECT_TRUE(screen->uploading()) << "waits for the answer";
            // The limit is in seconds and the clock in milliseconds, hence the factor of 1000.
            runtime().advanceTime(MurelloSender::MAX_CONNECT_TIME * 1000.0);
        }
        EXPECT_FALSE(screen->uploading());
        ASSERT_TRUE(screen->failed());
        // Try again shows the uploading overlay while the new upload runs.
        click(overlayButton(screen->failed().get(), "tryAgainBt"));
        EXPECT_FALSE(screen->failed());
        EXPECT_TRUE(screen->uploading());
        EXPECT_TRUE(screen->sender());
        // The upload started by try again is still under way, so this screen is closed before the
        // next round opens its own.
        screen->destroy();
        screen.reset();
    }
}

// A screen closed while its upload waits hears nothing of it later: neither the service's
// answer nor the time-out reaches it.
TEST_F(AvatarScreens, ClosedScreenIgnoresTheLateAnswer) {
    logIn();
    for (auto outcome : {LocalPortalServices::UploadOutcome::Success,
                         LocalPortalServices::UploadOutcome::Silence}) {
        portal->settings().upload = outcome;
        open();
        click(screen->buttonClip("saveBt"));
        ASSERT_TRUE(screen->sender());
        // Shows that the pending upload does not own the screen: once the fixture lets go, nothing
        // else may keep it alive.
        std::weak_ptr<SetAvatar> gone = screen;
        click(screen->buttonClip("backBt"));
        EXPECT_TRUE(screen->released());
        screen.reset();
        EXPECT_TRUE(gone.expired());
        // Goes 10 ms past the time-out, so both a waiting answer and the time-out itself have had
        // their chance to fire.
        runtime().advanceTime(MurelloSender::MAX_CONNECT_TIME * 1000.0 + 10);
        EXPECT_EQ(container->numChildren(), 0);
    }
    // One close for each of the two rounds; a late answer that closed again would raise the count.
    EXPECT_EQ(closes, 2);
}

}  // namespace
