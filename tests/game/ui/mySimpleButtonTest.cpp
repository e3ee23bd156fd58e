#include <gtest/gtest.h>

#include <memory>

#include "art/style/PillButton.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/events/MouseEvent.h"
#include "support/HeadlessFixture.h"
#include "tonvex/ui/mySimpleButton.h"

namespace {

using tonvex::mySimpleButton;

class mySimpleButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        clip = std::make_shared<rt::MovieClip>(rt::Timeline(4));
        clip->gotoAndPlay(1);
        button = mySimpleButton::make(clip);
    }
    void over() { clip->dispatchEvent(rt::MouseEvent::MOUSE_OVER); }
    void out() { clip->dispatchEvent(rt::MouseEvent::MOUSE_OUT); }
    void press() { clip->dispatchEvent(rt::MouseEvent::MOUSE_DOWN); }
    int frame() const { return clip->currentFrame(); }

    std::shared_ptr<rt::MovieClip> clip;
    std::shared_ptr<mySimpleButton> button;
};

TEST_F(mySimpleButtonTest, WrappingStopsTheClipAndMakesItOneTarget) {
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(frame(), 1);
    EXPECT_FALSE(clip->mouseChildren());
    EXPECT_TRUE(clip->buttonMode());
    EXPECT_TRUE(button->enable());
    EXPECT_FALSE(button->isSelect());
}

TEST_F(mySimpleButtonTest, PointerMovesAndPressShowTheirFramesAndPressStaysUntilCleared) {
    over();
    EXPECT_EQ(frame(), 2);
    out();
    EXPECT_EQ(frame(), 1);
    press();
    EXPECT_EQ(frame(), 3);
    EXPECT_TRUE(button->isSelect());
    out();
    over();
    EXPECT_EQ(frame(), 3);
    button->isSelect(false);
    EXPECT_EQ(frame(), 1);
    over();
    EXPECT_EQ(frame(), 2);
}

TEST_F(mySimpleButtonTest, DisabledShowsFrameFourWhateverThePointerDoes) {
    button->enable(false);
    over();
    EXPECT_EQ(frame(), 4);
    press();
    EXPECT_EQ(frame(), 4);
    out();
    EXPECT_EQ(frame(), 4);
    EXPECT_FALSE(button->isSelect());
    button->enable(true);
    EXPECT_EQ(frame(), 1);
    over();
    EXPECT_EQ(frame(), 2);
}

// Re-enabled while still selected: frame 1, but over and out stay ignored until the selection
// is cleared.
TEST_F(mySimpleButtonTest, ReEnabledWhileSelectedShowsUpButIgnoresThePointer) {
    button->isSelect(true);
    button->enable(false);
    button->enable(true);
    EXPECT_EQ(frame(), 1);
    EXPECT_TRUE(button->isSelect());
    over();
    EXPECT_EQ(frame(), 1);
    out();
    EXPECT_EQ(frame(), 1);
    button->isSelect(false);
    over();
    EXPECT_EQ(frame(), 2);
}

// Selection cleared while disabled: frame 1, yet the button stays inert.
TEST_F(mySimpleButtonTest, SelectionClearedWhileDisabledShowsUpAndStaysInert) {
    button->enable(false);
    button->isSelect(true);
    button->isSelect(false);
    EXPECT_EQ(frame(), 1);
    EXPECT_FALSE(button->enable());
    over();
    press();
    out();
    EXPECT_EQ(frame(), 1);
    EXPECT_FALSE(button->isSelect());
}

// After destroy the clip is left alone and keeps working as a clip.
TEST_F(mySimpleButtonTest, DestroyReleasesTheClipAndIsIdempotent) {
    button->destroy();
    button->destroy();
    EXPECT_EQ(button->btn(), nullptr);
    over();
    press();
    EXPECT_EQ(frame(), 1);
    EXPECT_FALSE(clip->hasEventListener(rt::MouseEvent::MOUSE_DOWN));
    EXPECT_FALSE(clip->hasEventListener(rt::MouseEvent::MOUSE_OVER));
    EXPECT_FALSE(clip->hasEventListener(rt::MouseEvent::MOUSE_OUT));
}

// A wrapper that its maker does not keep stays with its clip and goes with it; neither keeps
// the other alive for ever.
TEST_F(mySimpleButtonTest, UnkeptWrapperLivesAndGoesWithItsClip) {
    auto other = std::make_shared<rt::MovieClip>(rt::Timeline(4));
    std::weak_ptr<mySimpleButton> wrapper = mySimpleButton::make(other);
    ASSERT_FALSE(wrapper.expired());
    other->dispatchEvent(rt::MouseEvent::MOUSE_OVER);
    EXPECT_EQ(other->currentFrame(), 2);

    std::weak_ptr<rt::MovieClip> watchClip = other;
    other.reset();
    EXPECT_TRUE(watchClip.expired());
    EXPECT_TRUE(wrapper.expired());

    // A kept wrapper outlives its clip safely.
    auto gone = std::make_shared<rt::MovieClip>(rt::Timeline(4));
    auto kept = mySimpleButton::make(gone);
    gone.reset();
    EXPECT_EQ(kept->btn(), nullptr);
    EXPECT_NO_THROW(kept->enable(false));
    EXPECT_NO_THROW(kept->isSelect(true));
    EXPECT_NO_THROW(kept->destroy());
}

// The real pointer path: a drawn pill button on the stage, its caption child taking no input,
// reacts to the pointer moving on and off it and to a press.
class mySimpleButtonOnStage : public HeadlessFixture {};

TEST_F(mySimpleButtonOnStage, PointerOverTheCaptionStillReachesTheButton) {
    auto clip = art::PillButton::make({"Go", 120, 40});
    clip->setX(100);
    clip->setY(100);
    stage().addChild(clip);
    auto button = mySimpleButton::make(clip);

    runtime().pointerMove({160, 120});  // on the caption
    EXPECT_EQ(clip->currentFrame(), 2);
    runtime().pointerMove({400, 400});
    EXPECT_EQ(clip->currentFrame(), 1);
    runtime().pointerMove({110, 120});
    runtime().pointerDown({110, 120});
    EXPECT_EQ(clip->currentFrame(), 3);
    runtime().pointerUp({110, 120});
    runtime().pointerMove({400, 400});
    EXPECT_EQ(clip->currentFrame(), 3);
}

}  // namespace
