#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/weapons/RangedWeaponArt.h"
#include "art/weapons/ToyWeaponArt.h"
#include "game/bombs/WeaponBoard.h"
#include "runtime/text/TextField.h"
#include "tonvex/TonvexConst.h"
#include "tonvex/bombs/WaterBomb.h"
#include "tonvex/gameengine/SheepRobot.h"
#include "tonvex/gameengine/robot/RobotController.h"
#include "tonvex/gameengine/robot/RobotView.h"
#include "tonvex/items/tools/NumProp.h"
#include "tonvex/items/weapons/BowlingBallProp.h"
#include "tonvex/items/weapons/WaterGunProp.h"
#include "tonvex/maps/Map.h"
#include "tonvex/maps/platform/BlackHole.h"
#include "tonvex/utils/Direction.h"
#include "tonvex/utils/RobotState.h"

using namespace tonvex;

namespace {

// The board of the bomb tests with the water gun's and the bowling ball's own art, whose
// frame counts and named children ("gunpoint", "fire_Play") the weapons read.
class ToyWeapons : public bombtest::WeaponBoard {
protected:
    void registerArt() override {
        robottest::registerStructureArt();
        art::RangedWeaponArt::registerSymbols();
        art::ToyWeaponArt::registerSymbols();
    }

    static std::string counter(const AbstractWeapon& w) {
        auto text =
            std::dynamic_pointer_cast<rt::TextField>(w.weaponTimesMc()->getChildByName("timesNum"));
        return text ? text->text() : "?";
    }
    // Sprays for `n` frames with the key held, then lets go.
    void spray(int n) {
        runtime().keyDown(FIRE);
        frames(n);
        runtime().keyUp(FIRE);
    }
};

}  // namespace

// The ball rolls down a corridor through three robots and an item, hitting each, and stops at
// the breakable box at the end, which it breaks; a robot in the thrower's own cell is hit on
// the first frame, the thrower never. The ball is no placed bomb and frees the robot at once.
TEST_F(ToyWeapons, BowlingBallRollsThroughRobotsAndBreaksTheBoxItStopsAt) {
    auto r = hittable(human({2, 6}));
    auto ball = equip<BowlingBallProp>(r, "_Right");
    auto onThrower = target({2, 6}, 1);
    auto first = target({4, 6}, 2), second = target({6, 6}, 3), third = target({8, 6}, 4);
    AbstractItem::make<NumProp>(game, 5, 6);
    wall(10, 6, true);
    frames(1);
    fire();
    ASSERT_TRUE(ball->weaponPlay);
    EXPECT_EQ(ball->weaponPlay->totalFrames(), art::ToyWeaponArt::THROW_FRAMES);
    EXPECT_TRUE(r->controller->stopped());
    for (int i = 0; i < 40 && ball->weaponPlay; ++i) frames(1);
    EXPECT_FALSE(r->controller->stopped());
    ASSERT_EQ(r->model->bombArr.size(), 1u);  // rolling, not counted as placed
    EXPECT_EQ(r->model->bombNum, 0);
    frames(2);
    EXPECT_TRUE(dead(onThrower));
    frames(80);
    EXPECT_TRUE(dead(first));
    EXPECT_TRUE(dead(second));
    EXPECT_TRUE(dead(third));
    EXPECT_FALSE(dead(r));
    EXPECT_EQ(game->map->getProp(5, 6), nullptr);
    EXPECT_EQ(game->map->getBox(10, 6), nullptr);
    EXPECT_TRUE(r->model->bombArr.empty());
    EXPECT_EQ(ball->currentUseNum, 1);
    EXPECT_EQ(r->view->weaponObj(), ball);
}

// A ball rolled to the board's edge through a gap in the ring stops there as at a fixed wall;
// the second throw gives the fire key back to bombs.
TEST_F(ToyWeapons, BowlingBallStopsAtTheBoardsEdge) {
    auto r = human({13, 9});
    game->map->deleteItem(16, 9);
    auto ball = equip<BowlingBallProp>(r, "_Right");
    for (int use = 1; use <= 2; ++use) {
        fire();
        frames(60);
        EXPECT_TRUE(r->model->bombArr.empty()) << use;
        EXPECT_EQ(r->model->state, RobotState::NORMAL);
    }
    EXPECT_EQ(r->view->weaponObj(), nullptr);
    fire();
    EXPECT_EQ(game->map->getBomb(13, 9), r->model->bombArr.front());
}

// The jet pushes a robot in it away at 8 pixels a frame until a fixed box stops it; the shooter
// stands while it sprays and walks again at the release; the jet keeps its full length while
// the key stays held.
TEST_F(ToyWeapons, WaterJetPushesRobotsAwayUntilABlock) {
    auto r = human({2, 8});
    auto gun = equip<WaterGunProp>(r, "_Right");
    auto pushed = target({4, 8});
    wall(8, 8);
    runtime().keyDown(FIRE);
    frames(1);
    ASSERT_TRUE(gun->weaponPlay && gun->fireMc());
    EXPECT_TRUE(r->controller->stopped());
    // 8 pixels a frame, the last step short where the box stops it
    std::vector<double> steps;
    double before = pushed->view->xPos();
    for (int i = 0; i < 40 && before < 7 * 30; ++i) {
        frames(1);
        if (pushed->view->xPos() != before) steps.push_back(pushed->view->xPos() - before);
        before = pushed->view->xPos();
    }
    ASSERT_GT(steps.size(), 3u);
    for (std::size_t i = 0; i + 1 < steps.size(); ++i)
        EXPECT_DOUBLE_EQ(steps[i], TonvexConst::WATER_SPEED) << i;
    frames(10);
    EXPECT_DOUBLE_EQ(pushed->view->xPos(), 7 * 30);  // against the box
    EXPECT_EQ(pushed->view->yGrid(), 8);
    EXPECT_EQ(pushed->fallDirection, Direction::LEFT);
    EXPECT_DOUBLE_EQ(gun->waterBomb()->length(), 150);
    EXPECT_EQ(gun->waterBomb()->xGrid(), 2 + 5);
    runtime().keyUp(FIRE);
    EXPECT_FALSE(gun->weaponPlay);
    EXPECT_FALSE(r->controller->stopped());
    EXPECT_FALSE(dead(pushed));
}

// A robot still under its start protection is not pushed.
TEST_F(ToyWeapons, WaterJetLeavesAProtectedRobot) {
    auto r = human({2, 10});
    equip<WaterGunProp>(r, "_Right");
    auto shielded = ai({4, 10}, 2);
    shielded->brainStop();
    ASSERT_FALSE(shielded->isExist);
    const double x = shielded->view->xPos();
    spray(20);
    EXPECT_DOUBLE_EQ(shielded->view->xPos(), x);
}

// Uses are sprayed frames over any number of presses: 60, then 90 more end the gun on the
// 150th; the counter shows what is left, and the key places bombs again afterwards.
TEST_F(ToyWeapons, WaterGunEndsOnItsHundredAndFiftiethFrame) {
    auto r = human({2, 4});
    auto gun = equip<WaterGunProp>(r, "_Down");
    spray(60);
    EXPECT_EQ(gun->currentUseNum, 60);
    EXPECT_EQ(counter(*gun), "90");
    EXPECT_EQ(r->view->weaponObj(), gun);
    EXPECT_TRUE(r->model->bombArr.empty());
    runtime().keyDown(FIRE);
    frames(89);
    EXPECT_EQ(counter(*gun), "1");
    EXPECT_EQ(r->view->weaponObj(), gun);
    frames(1);
    EXPECT_EQ(r->view->weaponObj(), nullptr);
    EXPECT_FALSE(gun->weaponPlay);
    EXPECT_FALSE(r->controller->stopped());
    frames(5);
    runtime().keyUp(FIRE);
    fire();
    EXPECT_EQ(r->model->bombArr.size(), 1u);
}

// The jet's tip is cut at a fixed box's near edge, and at the board's edge where the ring has
// a gap (an off-board cell counts as a fixed wall); a breakable box at the tip breaks.
TEST_F(ToyWeapons, WaterJetIsCutAtFixedWallsAndTheBoardsEdge) {
    struct Case {
        const char* what;
        CellPos from;
        int wallColumn;
    };
    game->map->deleteItem(16, 12);
    for (const Case& c : {Case{"fixed box", {2, 4}, 5}, Case{"edge", {13, 12}, 17}}) {
        SCOPED_TRACE(c.what);
        if (c.wallColumn < 17) wall(c.wallColumn, c.from.y);
        auto r = human(c.from, 1);
        auto gun = equip<WaterGunProp>(r, "_Right");
        runtime().keyDown(FIRE);
        frames(20);
        const double gunX = gun->firePos().x + r->view->xPos();
        EXPECT_NEAR(gun->weaponPlay->scaleX(), (c.wallColumn * 30 - gunX) / 150, 1e-9);
        runtime().keyUp(FIRE);
        r->dispose();
    }
    auto r = human({2, 2}, 2);
    wall(5, 2, true);
    equip<WaterGunProp>(r, "_Right");
    spray(12);
    EXPECT_EQ(game->map->getBox(5, 2), nullptr);
}

// A robot or a sheep pushed onto a black hole falls in, a robot facing away from the push, and
// the shooter scores a knock-out; the fallen robot leaves the run's list during the jet's walk
// of it, and the robot after it, skipped in that walk, is pushed on from the next frame.
TEST_F(ToyWeapons, WaterJetPushesRobotsIntoABlackHole) {
    auto r = human({2, 8});
    equip<WaterGunProp>(r, "_Right");
    auto falls = target({3, 8});
    auto behind = target({5, 8}, 2);
    BlackHole::create(game, 4, 8);
    auto herder = human({2, 11}, 3);  // and a sheep, on the same key
    equip<WaterGunProp>(herder, "_Right");
    auto sheep = SheepRobot::create(game, 0, 3, 11);
    BlackHole::create(game, 4, 11);
    const std::size_t inPlay = game->robots.size();
    spray(12);
    EXPECT_FALSE(sheep->isExist);  // fallen: it comes back elsewhere later
    EXPECT_EQ(herder->player()->killNum(), 1);
    sheep->dispose();
    EXPECT_TRUE(dead(falls));
    EXPECT_EQ(falls->fallDirection, Direction::LEFT);
    EXPECT_EQ(r->player()->killNum(), 1);
    EXPECT_EQ(game->robots.size(), inPlay - 1);  // the fallen robot left the list mid-walk
    EXPECT_FALSE(dead(behind));
    EXPECT_GT(behind->view->xPos(), 5 * 30);
}
