// Each ranged weapon used on a small board drawn with the real art; the key frames of each go
// to $TONVEX_TEST_OUT/weapon_<name>.png, three pictures across.
#include <gtest/gtest.h>

#include <string>

#include "art/ArtSymbols.h"
#include "game/bombs/BoardStrip.h"
#include "game/bombs/BombBoard.h"
#include "tonvex/bombs/Laser.h"
#include "tonvex/items/tools/NumProp.h"
#include "tonvex/items/weapons/FlamerProp.h"
#include "tonvex/items/weapons/GrenadeProp.h"
#include "tonvex/items/weapons/LaserGunProp.h"
#include "tonvex/items/weapons/LauncherProp.h"
#include "tonvex/items/weapons/NinjialProp.h"
#include "tonvex/maps/Map.h"
#include "tonvex/utils/RobotState.h"

using namespace tonvex;

namespace {

// Each scene places robots and obstacles, arms the robots with arm(), presses the shared fire key
// once and takes pictures at chosen frames, which the strip gathers until the test writes them to
// one file.
class WeaponScene : public bombtest::BombBoard {
protected:
    void registerArt() override { art::registerSymbols(); }

    void SetUp() override {
        BombBoard::SetUp();
        drawRing();
    }

    // The box number runs from 5 to 9 with the cell, so neighbouring crates look different:
    // crate(5, 3) gives 5 + 8 % 5 = 8. With isExist set, weapons can break it.
    std::shared_ptr<Box> crate(int x, int y) {
        auto box = Box::create(game, 5 + (x + y) % 5, x, y);
        box->isExist = true;
        return box;
    }
    // isExist is left as create() sets it; the flame scene relies on such a box staying on the
    // board.
    std::shared_ptr<Box> pillar(int x, int y) { return Box::create(game, 24, x, y); }

    // The item is made on the robot's own cell, so the single frame is enough for it to be picked
    // up. The facing is set afterwards, once the weapon is held. Each call moves the whole board
    // on by a frame.
    template <class T>
    std::shared_ptr<T> arm(const std::shared_ptr<AbstractRobot>& r, const std::string& facing) {
        auto w = AbstractItem::make<T>(game, r->view->xGrid(), r->view->yGrid());
        frames(1);
        r->view->setRobotMc(r->model->robotNum, facing);
        return w;
    }
    // With its brain stopped the robot stays in the cell the test chose, so the shot is sure to
    // find it there.
    std::shared_ptr<AIRobot> standing(CellPos at, int robotNum) {
        auto r = hittable(ai(at, robotNum));
        r->brainStop();
        return r;
    }
    // Knocked out, or already gone after the knock-out.
    static bool knockedOut(const std::shared_ptr<AbstractRobot>& r) {
        // The null test has to come first, because a robot that has left the game no longer has a
        // model to read the state from.
        return !r->model || r->model->state == RobotState::DEAD;
    }
    void fire() {
        runtime().keyDown(FIRE);
        runtime().keyUp(FIRE);
    }
    void shot() { strip.snapshot(stage(), *game); }
    // `n` frames, then a picture.
    void after(int n) {
        frames(n);
        shot();
    }

    bombtest::BoardStrip strip;
};

}  // namespace

// The target is two cells ahead: (4, 3) for the first thrower, with a robot between and a crate
// beyond, and (7, 4) for the second, who throws over the crate at (7, 3).
TEST_F(WeaponScene, GrenadeLobbedOverARobotIntoABlast) {
    auto r = human({2, 3});
    auto g = arm<GrenadeProp>(r, "_Right");
    auto between = standing({3, 3}, 1);
    crate(5, 3);
    AbstractItem::make<NumProp>(game, 4, 3);
    auto down = human({7, 2}, 2);
    auto g2 = arm<GrenadeProp>(down, "_Down");
    crate(7, 3);
    frames(2);
    shot();  // the aim markers on both targets
    fire();  // both throw: one key
    after(5);
    after(6);
    after(10);
    // Checked while the target still burns; the later frames let the flames go out.
    EXPECT_TRUE(game->map->getFire(4, 3));
    EXPECT_TRUE(knockedOut(between));
    after(6);
    after(12);
    strip.write("weapon_grenade.png");
    (void)g;
    (void)g2;
}

// The first star breaks the crate at (6, 5), which opens the row for the second to reach the robot
// at (8, 5).
TEST_F(WeaponScene, NinjaStarsFlyInPairs) {
    auto r = human({2, 5});
    arm<NinjialProp>(r, "_Right");
    crate(6, 5);
    auto victim = standing({8, 5}, 1);
    auto up = human({4, 8}, 2);
    arm<NinjialProp>(up, "_Up");
    frames(1);
    fire();
    after(4);
    after(8);
    after(6);
    after(8);
    after(10);
    after(12);
    EXPECT_EQ(game->map->getBox(6, 5), nullptr);
    EXPECT_TRUE(knockedOut(victim));
    strip.write("weapon_ninjial.png");
}

// The pillar stops the right-hand rocket at (7, 4), so its blast reaches the robot below at (7,
// 5). The other stops at (5, 7), next to its crate.
TEST_F(WeaponScene, RocketFliesAndBlasts) {
    auto r = human({2, 4});
    auto launcher = arm<LauncherProp>(r, "_Right");
    pillar(8, 4);
    auto beside = standing({7, 5}, 1);
    auto left = human({9, 7}, 2);
    arm<LauncherProp>(left, "_Left");
    crate(4, 7);
    fire();
    after(3);
    after(6);
    after(4);
    after(6);
    after(8);
    after(14);
    EXPECT_TRUE(knockedOut(beside));
    EXPECT_EQ(game->map->getBox(4, 7), nullptr);
    strip.write("weapon_launcher.png");
    (void)launcher;
}

TEST_F(WeaponScene, LaserChargesAndFiresABeam) {
    auto r = human({2, 3});
    auto gun = arm<LaserGunProp>(r, "_Right");
    auto onBeam = standing({5, 3}, 1);
    crate(8, 3);
    auto down = human({9, 2}, 2);
    auto gun2 = arm<LaserGunProp>(down, "_Down");
    AbstractItem::make<NumProp>(game, 9, 5);
    pillar(9, 8);
    auto left = human({7, 6}, 3);
    arm<LaserGunProp>(left, "_Left");
    fire();
    after(4);
    after(8);
    after(2);
    EXPECT_TRUE(knockedOut(onBeam));
    // The beam shows for only about ten frames, so it has to be looked for here, before the
    // remaining pictures.
    ASSERT_TRUE(gun->laser);
    after(4);
    after(6);
    after(6);
    strip.write("weapon_lasergun.png");
    (void)gun2;
}

// The robot at (4, 3) can be reached only once the crate in front of it has burnt. The pillar at
// (7, 5) cuts the downward flame in its third cell.
TEST_F(WeaponScene, FlameGrowsAndBurnsThroughABox) {
    auto r = human({2, 3});
    auto flamer = arm<FlamerProp>(r, "_Right");
    crate(3, 3);
    auto reached = standing({4, 3}, 1);
    auto down = human({7, 2}, 2);
    arm<FlamerProp>(down, "_Down");
    pillar(7, 5);
    auto up = human({3, 8}, 3);
    arm<FlamerProp>(up, "_Up");
    auto left = human({9, 7}, 4);
    arm<FlamerProp>(left, "_Left");
    fire();
    after(2);
    after(3);
    after(4);
    after(6);
    after(6);
    after(8);
    EXPECT_EQ(game->map->getBox(3, 3), nullptr);
    EXPECT_TRUE(knockedOut(reached));
    EXPECT_TRUE(game->map->getBox(7, 5));
    strip.write("weapon_thrower.png");
    (void)flamer;
}

// Every held piece in every facing, close up: one weapon a row, facing up, down, left, right.
TEST_F(WeaponScene, HeldArtInEveryFacing) {
    const char* kinds[] = {"GrenadeProp", "NinjialProp", "LauncherProp", "LaserGunProp",
                           "FlamerProp"};
    const char* facings[] = {"_Up", "_Down", "_Left", "_Right"};
    // The bounds repeat the lengths of the two arrays and must change with them.
    for (int w = 0; w < 5; ++w)
        for (int f = 0; f < 4; ++f) {
            // Steps of two leave an empty cell between neighbours: the last robot, w = 4 and f =
            // 3, stands at (7, 9) with number 7 % 6 = 1.
            auto r = standing({1 + 2 * f, 1 + 2 * w}, (w + f) % 6);
            AbstractItem::create(kinds[w], game, r->view->xGrid(), r->view->yGrid());
            frames(1);
            r->view->setRobotMc(r->model->robotNum, facings[f]);
            ASSERT_TRUE(r->view->weaponObj()) << kinds[w];
        }
    frames(1);
    strip.snapshot(stage(), *game, 3, 9, 11);
    strip.write("weapon_held.png");
}
