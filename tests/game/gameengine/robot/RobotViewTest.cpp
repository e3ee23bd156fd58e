#include <gtest/gtest.h>

#include "game/gameengine/robot/RobotBoard.h"

namespace {

using rt::MovieClip;

class RobotViewTest : public robottest::RobotBoard {
protected:
    static std::shared_ptr<MovieClip> clipNamed(
        const std::shared_ptr<rt::DisplayObjectContainer>& c, const char* name) {
        return std::dynamic_pointer_cast<MovieClip>(c->getChildByName(name));
    }
    // A body whose "bodyMc" holds another "bodyMc", or one with none.
    static void registerBody(const std::string& name, int depth) {
        auto sprite = rt::ChildFactory([] { return std::make_shared<rt::Sprite>(); });
        std::shared_ptr<rt::Timeline> inner = std::make_shared<rt::Timeline>(7);
        for (int f = 1; f <= 7; ++f) inner->place(f, {"", sprite, 0, {}, {}});
        for (int level = 0; level < depth; ++level) {
            auto outer = std::make_shared<rt::Timeline>(depth > 1 && level == 0 ? 7 : 2);
            std::shared_ptr<const rt::Timeline> child = inner;
            outer->placeSpan(
                1, outer->totalFrames(),
                {"bodyMc",
                 rt::ChildFactory([child] { return std::make_shared<MovieClip>(child); }),
                 0,
                 {},
                 {}});
            inner = outer;
        }
        std::shared_ptr<const rt::Timeline> top = inner;
        rt::Library::registerSymbol(name, [top] { return std::make_shared<MovieClip>(top); });
    }
};

// Clothes go on the innermost "bodyMc"; a body without one is itself sent to the clothes frame.
TEST_F(RobotViewTest, DressingFindsTheInnermostBodyClip) {
    registerBody("_r2_Left", 2);
    registerBody("_r2_Up", 0);
    auto r = person({3, 3}, 2, 4);
    r->view->robotTurn("_Left");
    auto outer = clipNamed(r->view->bodyClip(), "bodyMc");
    ASSERT_TRUE(outer);
    auto inner = clipNamed(outer, "bodyMc");
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->currentFrame(), 5);
    EXPECT_FALSE(inner->isPlaying());
    EXPECT_EQ(outer->currentFrame(), 1);

    r->view->robotTurn("_Up");
    EXPECT_EQ(r->view->bodyClip()->currentFrame(), 5);
    EXPECT_EQ(r->model->robotDirect, "_Up");
}

// The shield sits behind the body facing right and in front otherwise; taken off the display it
// comes back at the next draw on a body that has a "hand2".
TEST_F(RobotViewTest, ShieldLayerFollowsTheFacing) {
    auto r = person({3, 3});
    r->view->shieldContainer(std::make_shared<MovieClip>());
    r->view->robotTurn("_Right");
    auto body = r->view->bodyClip();
    auto shield = r->view->shieldContainer();
    ASSERT_EQ(shield->parent(), body.get());
    EXPECT_EQ(body->getChildIndex(shield.get()), 0);
    EXPECT_DOUBLE_EQ(shield->x(), body->getChildByName("hand2")->x());

    r->view->robotTurn("_Down");
    body = r->view->bodyClip();
    shield = r->view->shieldContainer();
    EXPECT_EQ(body->getChildIndex(shield.get()), body->numChildren() - 1);

    r->view->removeShieldDisplay();
    EXPECT_EQ(shield->parent(), nullptr);
    r->view->resetRobotMc();
    EXPECT_EQ(r->view->shieldContainer()->parent(), r->view->bodyClip().get());
}

// Kicking shoes show on every later draw and go with a comeback.
TEST_F(RobotViewTest, FeetShowTheShoesUntilTheModelIsReset) {
    auto r = person({3, 3});
    r->model->footMcNum = 2;
    r->view->setFootMc();
    for (const char* facing : {"_Down", "_Left"}) {
        r->view->robotTurn(facing);
        EXPECT_EQ(clipNamed(r->view->bodyClip(), "leftfoot")->currentFrame(), 2);
        EXPECT_EQ(clipNamed(r->view->bodyClip(), "rightfoot")->currentFrame(), 2);
    }
    r->kill();
    r->relive();
    EXPECT_EQ(clipNamed(r->view->bodyClip(), "leftfoot")->currentFrame(), 1);
}

TEST_F(RobotViewTest, DrawRulesForFacingAndCharacter) {
    auto r = person({3, 3});
    r->model->robotDirect = "_Left";
    r->view->resetRobotMc();
    EXPECT_EQ(r->model->robotDirect, "_Left") << "a reset draws the model's facing";

    auto model = std::make_shared<tonvex::RobotModel>();  // character -1: the sheep's view
    auto view = std::make_shared<tonvex::RobotView>(model, game, 0);
    EXPECT_FALSE(view->mc());
    view->setRobotMc(-1, "_Up");
    EXPECT_FALSE(view->mc());
    view->dispose();
}

// A resumed robot that was standing restarts only its item effect; its body waits for a move.
TEST_F(RobotViewTest, ResumeOfAStandingRobotPlaysOnlyTheItemEffect) {
    auto r = person({3, 3});
    auto effect = std::make_shared<MovieClip>();
    r->view->itemMc()->addChild(effect);
    r->view->setItemMc();
    r->controller->robotPause();
    EXPECT_FALSE(effect->isPlaying());
    EXPECT_FALSE(r->view->bodyClip()->isPlaying());
    r->controller->robotResume();
    EXPECT_TRUE(effect->isPlaying());
    EXPECT_FALSE(r->view->bodyClip()->isPlaying());
}

}  // namespace

// The trailing-pixel cell along the facing: a robot 10 pixels into the next cell still counts
// in the one it leaves when it moves on, and in its centre's cell across the move.
TEST_F(RobotViewTest, TrailingCellAlongTheFacing) {
    auto r = person({3, 3});
    struct Case {
        const char* facing;
        double x, y;
        int col, row;
    };
    for (const Case& c : {Case{"_Left", 80, 90, 3, 3}, Case{"_Right", 100, 90, 3, 3},
                          Case{"_Up", 90, 80, 3, 3}, Case{"_Down", 90, 100, 3, 3},
                          Case{"_Left", 100, 80, 4, 3}, Case{"_Down", 80, 89, 3, 2}}) {
        SCOPED_TRACE(c.facing);
        r->model->robotDirect = c.facing;
        r->view->xPos(c.x);
        r->view->yPos(c.y);
        EXPECT_EQ(r->view->getRobotxGrid(), c.col);
        EXPECT_EQ(r->view->getRobotyGrid(), c.row);
    }
}
