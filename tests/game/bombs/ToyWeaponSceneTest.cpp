// The water gun and the bowling ball used on a small board drawn with the real art; the key
// frames of each go to $TONVEX_TEST_OUT/weapon_<name>.png, three pictures across.
#include <gtest/gtest.h>

#include <string>

#include "art/ArtSymbols.h"
#include "game/bombs/BoardStrip.h"
#include "game/bombs/WeaponBoard.h"
#include "tonvex/items/tools/NumProp.h"
#include "tonvex/items/weapons/BowlingBallProp.h"
#include "tonvex/items/weapons/WaterGunProp.h"
#include "tonvex/maps/Map.h"
#include "tonvex/utils/RobotState.h"

using namespace tonvex;

namespace {

class ToyWeaponScene : public bombtest::WeaponBoard {
protected:
    void registerArt() override { art::registerSymbols(); }

    void SetUp() override {
        WeaponBoard::SetUp();
        drawRing();
    }
    void after(int n) {
        frames(n);
        strip.snapshot(stage(), *game);
    }

    bombtest::BoardStrip strip;
};

}  // namespace

// Two guns spraying, one to the right at a robot that the jet pushes against a pillar, one
// upwards at a crate that the tip of the jet breaks.
TEST_F(ToyWeaponScene, WaterJetsPushAndBreak) {
    auto r = human({1, 4});
    equip<WaterGunProp>(r, "_Right");
    auto pushed = target({3, 4}, 1);
    Box::create(game, 24, 8, 4);
    auto up = human({9, 8}, 2);
    equip<WaterGunProp>(up, "_Up");
    auto crate = Box::create(game, 6, 9, 5);
    crate->isExist = true;
    frames(1);
    strip.snapshot(stage(), *game);
    runtime().keyDown(FIRE);  // both hold the one key
    after(3);
    after(6);
    after(12);
    EXPECT_EQ(game->map->getBox(9, 5), nullptr);
    EXPECT_EQ(pushed->view->xGrid(), 7);
    runtime().keyUp(FIRE);
    after(1);
    strip.write("weapon_watergun.png");
}

// A ball bowled down a row through two robots and an item to a crate, and one bowled down.
TEST_F(ToyWeaponScene, BowlingBallRollsThrough) {
    auto r = human({1, 3});
    equip<BowlingBallProp>(r, "_Right");
    auto first = target({4, 3}, 1), second = target({7, 3}, 3);
    AbstractItem::make<NumProp>(game, 5, 3);
    auto crate = Box::create(game, 7, 10, 3);
    crate->isExist = true;
    auto down = human({3, 5}, 2);
    equip<BowlingBallProp>(down, "_Down");
    frames(1);
    strip.snapshot(stage(), *game);
    fire();  // both bowl: one key
    after(4);
    after(7);
    after(6);
    after(6);
    after(8);
    after(10);
    EXPECT_EQ(game->map->getBox(10, 3), nullptr);
    for (const auto& hit : {first, second}) EXPECT_TRUE(dead(hit));
    strip.write("weapon_bowling.png");
}
