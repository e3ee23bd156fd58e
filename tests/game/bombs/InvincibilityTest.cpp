#include <gtest/gtest.h>

#include "art/robots/RobotArt.h"
#include "game/bombs/BombBoard.h"
#include "runtime/display/MovieClip.h"
#include "runtime/filters/GradientGlowFilter.h"
#include "tonvex/commands/robot/InvincibilityCommandChain.h"
#include "tonvex/gameengine/robot/RobotView.h"
#include "tonvex/items/tools/InvincibilityProp.h"
#include "tonvex/maps/Map.h"
#include "tonvex/utils/RobotState.h"

using namespace tonvex;

namespace {

// The robot board with the real intro clip ("invincibityPlay", 20 frames).
class Invincibility : public bombtest::BombBoard {
protected:
    static constexpr int GLOW_RUNS = 301;

    void registerArt() override {
        BombBoard::registerArt();
        art::RobotArt::registerSymbols();
        robottest::registerStructureArt();  // the plain bodies again, over the real ones
    }

    std::shared_ptr<InvincibilityProp> take(const std::shared_ptr<AbstractRobot>& r) {
        auto item = AbstractItem::make<InvincibilityProp>(game, r->view->xGrid(), r->view->yGrid());
        frames(1);
        return item;
    }
    static bool introShown(const AbstractRobot& r) {
        return r.view->itemMc()->numChildren() > 0 && r.view->itemMc()->parent();
    }
    static bool glowing(const AbstractRobot& r) {
        auto art = r.view->bodyClip();
        return art && art->filters().size() == 1 &&
               std::dynamic_pointer_cast<rt::GradientGlowFilter>(art->filters()[0]);
    }
    // Runs frames until the intro is over; false if it never ends.
    bool throughIntro(const AbstractRobot& r) {
        for (int i = 0; i < 40; ++i) {
            if (!introShown(r)) return true;
            frames(1);
        }
        return false;
    }
};

}  // namespace

// The intro leaves the robot as hittable as it was; then 301 frames of glow in which it cannot
// be hit and knocks out a robot standing in its cell, to its credit; the item gives no points.
TEST_F(Invincibility, IntroThenThreeHundredFramesOfGlowThatKnocksOut) {
    auto r = hittable(human({4, 4}));
    auto item = take(r);
    EXPECT_EQ(item->robot(), r);
    EXPECT_TRUE(introShown(*r));
    EXPECT_TRUE(r->isExist);
    EXPECT_EQ(r->player()->scoreData(), 0);
    ASSERT_TRUE(throughIntro(*r));
    EXPECT_FALSE(r->isExist);
    EXPECT_EQ(r->view->mcFilter(), item);

    frames(1);
    EXPECT_TRUE(glowing(*r));
    auto victim = standing({4, 4});
    frames(1);
    EXPECT_EQ(victim->model->state, RobotState::DEAD);
    EXPECT_EQ(r->player()->killNum(), 1);
    EXPECT_EQ(r->player()->scoreData(), 100);

    frames(GLOW_RUNS - 2);
    EXPECT_FALSE(r->isExist);
    EXPECT_TRUE(glowing(*r));
    frames(1);
    EXPECT_TRUE(r->isExist);
    EXPECT_FALSE(glowing(*r));
    EXPECT_EQ(r->view->mcFilter(), nullptr);
}

// A robot with a shield in the glowing robot's cell loses the shield at once, for nothing,
// and is knocked out as soon as its protection has ended if it is still there; two glowing
// robots in one cell do nothing to each other.
TEST_F(Invincibility, TouchTakesTheShieldFirst) {
    auto r = hittable(human({4, 4}));
    auto other = standing({6, 6});
    take(r);
    ASSERT_TRUE(throughIntro(*r));
    shield(other);
    other->view->xPos(4 * 30);
    other->view->yPos(4 * 30);
    frames(2);
    EXPECT_FALSE(other->model->shieldObj);
    EXPECT_EQ(other->model->state, RobotState::NORMAL);
    EXPECT_EQ(r->player()->killNum(), 0);
    frames(85);
    EXPECT_EQ(other->model->state, RobotState::DEAD);
    EXPECT_EQ(r->player()->killNum(), 1);

    auto third = standing({6, 6});
    take(third);
    ASSERT_TRUE(throughIntro(*third));
    third->view->xPos(4 * 30);
    third->view->yPos(4 * 30);
    frames(5);
    EXPECT_EQ(third->model->state, RobotState::NORMAL);
    EXPECT_EQ(r->model->state, RobotState::NORMAL);
}

// A second item during the intro only starts the intro again; one during the glow stops that
// glow where it is and a new intro and a full glow follow.
TEST_F(Invincibility, SecondItemRestartsTheIntroOrAFreshGlow) {
    auto r = hittable(human({4, 4}));
    auto first = take(r);
    frames(10);
    take(r);
    EXPECT_LE(first->mcPlay()->currentFrame(), 2);  // from the start again
    EXPECT_EQ(r->view->itemMc()->numChildren(), 1);
    ASSERT_TRUE(throughIntro(*r));
    EXPECT_EQ(r->view->mcFilter(), first);

    frames(100);
    auto second = take(r);
    EXPECT_NE(second, first);
    EXPECT_TRUE(introShown(*r));
    EXPECT_FALSE(r->isExist);  // the stopped glow left it unhittable
    auto chain = r->inEngineArr()->getCommandByName(InvincibilityCommandChain::NAME);
    ASSERT_TRUE(chain);
    ASSERT_TRUE(throughIntro(*r));
    EXPECT_EQ(r->view->mcFilter(), second);
    frames(GLOW_RUNS);
    EXPECT_FALSE(r->isExist);
    frames(1);
    EXPECT_TRUE(r->isExist);
}

// A knock-out during the intro must not leave the intro behind: after the comeback the next
// item gives a full invincibility again.
TEST_F(Invincibility, AfterAKnockOutDuringTheIntroTheNextItemWorks) {
    auto r = hittable(human({4, 4}));
    take(r);
    frames(5);
    r->kill();
    r->player()->robotRelive();
    EXPECT_EQ(r->view->itemMc()->numChildren(), 0);
    frames(90);  // past the comeback protection
    ASSERT_TRUE(r->isExist);
    auto again = take(r);
    EXPECT_TRUE(introShown(*r));
    ASSERT_TRUE(throughIntro(*r));
    EXPECT_FALSE(r->isExist);
    EXPECT_EQ(r->view->mcFilter(), again);
    frames(2);
    EXPECT_TRUE(glowing(*r));
}
