// Frame-driven moves of display objects.
#include <gtest/gtest.h>

#include <vector>

#include "quillet/utils/FrameTimer.h"
#include "quillet/utils/animationEffect/EffectManager.h"
#include "quillet/utils/animationEffect/MoveEffect.h"
#include "runtime/display/Sprite.h"
#include "support/HeadlessFixture.h"

namespace quillet {
namespace {

class MoveEffectTest : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        mc = rt::make<rt::Sprite>();
        mc->addEventListener(MoveEffect::Move_EFFECT_FINISH,
                             rt::Listener::fromFunction([this](rt::Event&) { ++finishes; }));
    }
    void TearDown() override {
        MoveEffect::delAll();
        FrameTimer::delAll();
        HeadlessFixture::TearDown();
    }
    std::shared_ptr<rt::Sprite> mc;
    int finishes = 0;
};

TEST_F(MoveEffectTest, FiveFrameMoveTakesFiveEqualStepsAndFinishesOnce) {
    MoveEffect::push(mc, mVector(0, -20), mVector(0, 0), 0, 5);
    EXPECT_DOUBLE_EQ(mc->y(), -20.0);  // put on its start at once
    std::vector<double> ys;
    for (int i = 0; i < 5; ++i) {
        runtime().stepFrame();
        ys.push_back(mc->y());
    }
    EXPECT_EQ(ys, (std::vector<double>{-16, -12, -8, -4, 0}));
    runtime().stepFrames(3);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(MoveEffect::manager().count(), 0u);
}

TEST_F(MoveEffectTest, EqualEndsFinishOnTheFirstFrameAndStepDistanceMovesAtSpeed) {
    MoveEffect::push(mc, mVector(5, 5), mVector(5, 5), 0, 3);
    runtime().stepFrame();
    EXPECT_EQ(finishes, 1);

    // By distance: 10 px a frame towards (30, 0), landing exactly on it.
    MoveEffect::push(mc, mVector(0, 0), mVector(30, 0), 10);
    runtime().stepFrame();
    EXPECT_DOUBLE_EQ(mc->x(), 10.0);
    runtime().stepFrames(4);
    EXPECT_DOUBLE_EQ(mc->x(), 30.0);
    EXPECT_EQ(finishes, 2);
}

// A second move on the same object replaces the first, whose finish never comes; two merging
// moves add their steps on one position.
TEST_F(MoveEffectTest, LaterMoveReplacesUnlessBothMerge) {
    MoveEffect::push(mc, mVector(0, 0), mVector(100, 0), 0, 10);
    MoveEffect::push(mc, mVector(0, 0), mVector(0, 50), 0, 5);
    runtime().stepFrames(8);
    EXPECT_DOUBLE_EQ(mc->x(), 0.0);
    EXPECT_DOUBLE_EQ(mc->y(), 50.0);
    EXPECT_EQ(finishes, 1);

    finishes = 0;
    MoveEffect::push(mc, mVector(0, 0), std::nullopt, 1, 4, mVector(1, 0), true);
    MoveEffect::push(mc, std::nullopt, std::nullopt, 1, 4, mVector(0, 2), true);
    runtime().stepFrames(2);
    EXPECT_DOUBLE_EQ(mc->x(), 2.0);
    EXPECT_DOUBLE_EQ(mc->y(), 4.0);
    // Without an end point a move ends when its frame timer does.
    runtime().stepFrames(4);
    EXPECT_EQ(finishes, 2);
    EXPECT_EQ(MoveEffect::manager().count(), 0u);
}

TEST_F(MoveEffectTest, RefusesMovesItCannotMake) {
    EXPECT_THROW(MoveEffect::push(nullptr, mVector(), mVector(1, 1), 1), std::invalid_argument);
    EXPECT_THROW(MoveEffect::push(mc, mVector(), mVector(1, 1), 0, 0), std::invalid_argument);
    EXPECT_THROW(MoveEffect::push(mc, mVector(), std::nullopt, 1, 0, mVector(1, 0)),
                 std::invalid_argument);
    EXPECT_THROW(MoveEffect::push(mc, mVector(), std::nullopt, 1, 3), std::invalid_argument);
}

TEST_F(MoveEffectTest, PauseHoldsAndDeleteDropsWithoutAFinish) {
    MoveEffect::push(mc, mVector(0, 0), mVector(40, 0), 0, 4);
    runtime().stepFrame();
    MoveEffect::pauseAll();
    runtime().stepFrames(5);
    EXPECT_DOUBLE_EQ(mc->x(), 10.0);
    MoveEffect::reStartAll();
    runtime().stepFrame();
    EXPECT_DOUBLE_EQ(mc->x(), 20.0);

    MoveEffect::delByMc(mc.get());
    runtime().stepFrames(5);
    EXPECT_DOUBLE_EQ(mc->x(), 20.0);
    EXPECT_EQ(finishes, 0);

    // A finish handler that starts the next move on its object (a chain of slides) is safe.
    mc->addEventListener(MoveEffect::Move_EFFECT_FINISH,
                         rt::Listener::fromFunction([this](rt::Event&) {
                             if (finishes == 1)
                                 MoveEffect::push(mc, std::nullopt, mVector(0, 0), 0, 2);
                         }));
    MoveEffect::push(mc, std::nullopt, mVector(30, 0), 0, 1);
    runtime().stepFrames(6);
    EXPECT_EQ(finishes, 2);
    EXPECT_DOUBLE_EQ(mc->x(), 0.0);
}

}  // namespace
}  // namespace quillet
