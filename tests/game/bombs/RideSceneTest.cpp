// The rides and the invincibility on a board drawn with the real art. Each ride is picked up,
// ridden and, for the fast ones, crashed by a hit; the frog jumps a crate and the dragon breaks
// one; the invincible robot glows and knocks out a robot in its cell. Pictures go to
// $TONVEX_TEST_OUT/ride_<name>.png and invincibility.png.
#include <gtest/gtest.h>

#include "game/bombs/BoardScene.h"
#include "tonvex/commands/robot/TryToKillCommandChain.h"
#include "tonvex/gameengine/robot/RobotView.h"
#include "tonvex/items/tools/InvincibilityProp.h"
#include "tonvex/items/vehicle/CarProp.h"
#include "tonvex/items/vehicle/DragonProp.h"
#include "tonvex/items/vehicle/HorseProp.h"
#include "tonvex/items/vehicle/MotoCycle.h"
#include "tonvex/utils/RobotState.h"

using namespace tonvex;

namespace {

class RideScene : public bombtest::BoardScene {
protected:
    void shot() { snapshot(1, 2, 8, 3, 2); }
    // Holds the key for `n` frames, a picture every `every` frames.
    void ride(int key, int n, int every) {
        runtime().keyDown(key);
        for (int i = 1; i <= n; ++i) {
            frames(1);
            if (i % every == 0) shot();
        }
        runtime().keyUp(key);
    }

    // A fast ride: picked up, ridden to the right, crashed by a hit, on foot again.
    template <class Ride>
    void fastRide(const std::string& file) {
        auto r = hittable(human({1, 3}));
        AbstractItem::make<Ride>(game, 2, 3);
        frames(1);
        shot();
        walk(r, RIGHT, 2, 3);
        ASSERT_NE(r->model->vehicle, "");
        shot();
        ride(RIGHT, 24, 8);
        TryToKillCommandChain(r).execute();
        for (int i = 0; i < 4; ++i) {
            frames(3);
            shot();
        }
        for (int i = 0; i < 20 && !r->model->vehicle.empty(); ++i) frames(1);
        EXPECT_EQ(r->model->vehicle, "");
        frames(2);
        shot();
        writeStrip(file, 3);
    }
};

}  // namespace

TEST_F(RideScene, Motorcycle) {
    fastRide<MotoCycle>("ride_motorcycle.png");
}

TEST_F(RideScene, Car) {
    fastRide<CarProp>("ride_car.png");
}

TEST_F(RideScene, FrogHopsAndJumpsACrate) {
    auto r = human({1, 3});
    AbstractItem::make<HorseProp>(game, 2, 3);
    crate(5, 3);
    walk(r, RIGHT, 2, 3);
    ASSERT_EQ(r->model->vehicle, "_Frog");
    shot();
    ride(RIGHT, 24, 3);  // hops, runs into the crate, jumps
    for (int i = 0; i < 3; ++i) {
        frames(3);
        shot();
    }
    EXPECT_EQ(r->view->xGrid(), 6);
    writeStrip("ride_frog.png", 3);
}

TEST_F(RideScene, DragonBreaksACrate) {
    auto r = human({1, 3});
    AbstractItem::make<DragonProp>(game, 2, 3);
    crate(4, 3);
    crate(7, 3, false);
    walk(r, RIGHT, 2, 3);
    ASSERT_EQ(r->model->vehicle, "_Dragon");
    shot();
    ride(RIGHT, 60, 6);
    EXPECT_EQ(game->map->getBox(4, 3), nullptr);
    EXPECT_TRUE(game->map->getBox(7, 3));
    writeStrip("ride_dragon.png", 3);
}

TEST_F(RideScene, InvincibilityGlowsAndKnocksOut) {
    auto r = hittable(human({2, 3}));
    AbstractItem::make<InvincibilityProp>(game, 3, 3);
    frames(1);
    shot();
    walk(r, RIGHT, 3, 3);
    for (int i = 0; i < 4; ++i) {
        shot();
        frames(5);
    }
    auto victim = standing({5, 3}, 4);
    for (int i = 0; i < 4; ++i) {
        shot();
        frames(2);
    }
    walk(r, RIGHT, 5, 3);
    EXPECT_EQ(victim->model->state, RobotState::DEAD);
    shot();
    writeStrip("invincibility.png", 3);
}
