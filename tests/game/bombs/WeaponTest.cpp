#include <gtest/gtest.h>

#include "game/bombs/BombBoard.h"
#include "tonvex/gameengine/robot/RobotController.h"
#include "tonvex/gameengine/robot/RobotView.h"
#include "tonvex/maps/Map.h"

using namespace tonvex;
using bombtest::TestGun;

namespace {

class Weapons : public bombtest::BombBoard {
protected:
    void fire() {
        runtime().keyDown(FIRE);
        runtime().keyUp(FIRE);
    }
    std::string counterText(const AbstractWeapon& w) {
        auto text =
            std::dynamic_pointer_cast<rt::TextField>(w.weaponTimesMc()->getChildByName("timesNum"));
        return text ? text->text() : "?";
    }
    std::shared_ptr<TestGun> pickUp(const std::shared_ptr<AbstractRobot>& r) {
        auto gun = AbstractItem::make<TestGun>(game, r->view->xGrid(), r->view->yGrid());
        frames(1);
        return gun;
    }
};

}  // namespace

// A taken weapon owns the fire key: each press starts one use (robot frozen, play clip shown,
// the counter down by one) and a press during a use does nothing; after the last use has
// finished the fire key places bombs again and the weapon is put away.
TEST_F(Weapons, AWeaponTakesTheFireKeyForItsUsesAndGivesItBack) {
    auto r = human({4, 4});
    auto gun = pickUp(r);
    EXPECT_EQ(r->view->weaponObj(), gun);
    EXPECT_EQ(r->model->weapon, "testgun");
    EXPECT_EQ(counterText(*gun), "2");
    EXPECT_EQ(gun->weaponTimesMc()->parent(), r->view->container().get());
    EXPECT_EQ(r->player()->scoreData(), 100);

    fire();
    EXPECT_EQ(game->map->getBomb(4, 4), nullptr);
    EXPECT_TRUE(gun->weaponPlay);
    EXPECT_TRUE(r->controller->stopped());
    EXPECT_EQ(counterText(*gun), "1");
    fire();  // during the use: nothing
    EXPECT_EQ(gun->currentUseNum, 1);
    frames(3);
    EXPECT_EQ(gun->uses, 1);
    EXPECT_FALSE(gun->weaponPlay);
    EXPECT_FALSE(r->controller->stopped());

    fire();
    EXPECT_EQ(counterText(*gun), "0");
    frames(3);
    EXPECT_EQ(gun->uses, 2);
    EXPECT_EQ(r->view->weaponObj(), nullptr);
    EXPECT_EQ(r->model->weapon, "");
    EXPECT_FALSE(gun->robot());
    EXPECT_FALSE(r->controller->stopped());
    fire();
    EXPECT_EQ(game->map->getBomb(4, 4), r->model->bombArr.front());
}

// A second weapon replaces the first mid-use: the first's counter, art and play are gone and
// the robot is free; in kill mode both are recorded for the knock-out drop.
TEST_F(Weapons, ANewWeaponReplacesTheOldOneMidUse) {
    game->gameMode = "kill";
    auto r = human({4, 4});
    auto first = pickUp(r);
    fire();
    ASSERT_TRUE(r->controller->stopped());
    auto counter = first->weaponTimesMc();
    auto second = pickUp(r);
    EXPECT_EQ(r->view->weaponObj(), second);
    EXPECT_FALSE(first->robot());
    EXPECT_FALSE(first->weaponPlay);
    EXPECT_EQ(counter->parent(), nullptr);
    EXPECT_FALSE(r->controller->stopped());
    EXPECT_EQ(first->uses, 0);  // its play never finished
    EXPECT_EQ(r->model->weaponPropArr.size(), 2u);
    frames(5);
    EXPECT_EQ(first->uses, 0);
    EXPECT_EQ(r->player()->scoreData(), 0);  // item points count only in arcade
}

// A base weapon comes back, the same instance, once a picked-up weapon is used up; disposing a
// weapon twice is harmless and a disposed one can be equipped again.
TEST_F(Weapons, TheBaseWeaponReturnsAfterAPickedUpOneIsUsedUp) {
    auto r = human({4, 4});
    auto base = std::make_shared<TestGun>(game);
    base->totalUseNum = 1000;
    r->baseWeapon(base);
    EXPECT_EQ(r->view->weaponObj(), base);
    auto picked = pickUp(r);
    EXPECT_EQ(r->view->weaponObj(), picked);
    EXPECT_FALSE(base->robot());
    for (int i = 0; i < 2; ++i) {
        fire();
        frames(3);
    }
    EXPECT_EQ(r->view->weaponObj(), base);
    EXPECT_EQ(base->robot(), r);
    base->dispose();
    base->dispose();
    r->reattachBaseWeapon();
    EXPECT_EQ(r->view->weaponObj(), base);
    fire();
    EXPECT_TRUE(base->weaponPlay);
}
