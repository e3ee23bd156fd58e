#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "art/weapons/RangedWeaponArt.h"
#include "game/bombs/WeaponBoard.h"
#include "tonvex/bombs/Laser.h"
#include "tonvex/bombs/ThrowerFire.h"
#include "tonvex/commands/weapon/GrenadeAimCommand.h"
#include "tonvex/gameengine/robot/RobotController.h"
#include "tonvex/gameengine/robot/RobotView.h"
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

// The board of the bomb tests with the weapons' own art, whose frame counts and named
// children ("gunpoint", "fire_Play") the weapons read.
class RangedWeapons : public bombtest::WeaponBoard {
protected:
    void registerArt() override {
        robottest::registerStructureArt();
        art::RangedWeaponArt::registerSymbols();
    }

    // Frames until the weapon's use in progress has ended (bounded).
    void finishUse(const AbstractWeapon& w, const std::shared_ptr<AbstractRobot>& r) {
        for (int i = 0; i < 90 && (w.weaponPlay || r->controller->stopped()); ++i) frames(1);
    }
    void clearRing(int x, int y) { game->map->deleteItem(x, y); }
};

}  // namespace

// Every ranged weapon counts its two uses down, keeps the fire key until the last use has
// finished, and then gives it back: the next press places a bomb.
TEST_F(RangedWeapons, UsesCountDownAndTheFireKeyComesBack) {
    auto r = human({4, 4});
    for (const char* kind :
         {"GrenadeProp", "NinjialProp", "LauncherProp", "LaserGunProp", "FlamerProp"}) {
        SCOPED_TRACE(kind);
        AbstractItem::create(kind, game, 4, 4);
        frames(1);
        face(r, "_Right");
        auto w = r->view->weaponObj();
        ASSERT_TRUE(w);
        for (int use = 1; use <= 2; ++use) {
            fire();
            EXPECT_EQ(w->currentUseNum, use);
            EXPECT_TRUE(r->controller->stopped());
            fire();  // during the use: nothing
            EXPECT_EQ(w->currentUseNum, use);
            finishUse(*w, r);
            EXPECT_FALSE(r->controller->stopped());
            if (use == 1) {
                EXPECT_EQ(r->view->weaponObj(), w);
            }
            frames(20);  // the grenade's flames on its target burn out
        }
        EXPECT_EQ(r->view->weaponObj(), nullptr);
        EXPECT_FALSE(w->robot());
        EXPECT_EQ(r->model->weapon, "");
        EXPECT_EQ(r->model->state, RobotState::NORMAL);
        EXPECT_EQ(r->model->bombNum, 0);
    }
    fire();
    ASSERT_EQ(r->model->bombArr.size(), 1u);
    EXPECT_EQ(game->map->getBomb(4, 4), r->model->bombArr.front());
}

// The grenade lands two cells ahead: a power-1 cross there that destroys the item on the
// target, breaks the box beyond and hits a robot in the cell between, not the thrower.
TEST_F(RangedWeapons, GrenadeBlastsTheCellTwoAhead) {
    auto r = hittable(human({4, 4}));
    auto g = equip<GrenadeProp>(r, "_Right");
    auto between = target({5, 4});
    AbstractItem::make<NumProp>(game, 6, 4);
    wall(7, 4, true);
    frames(1);
    EXPECT_EQ(g->aimMc()->parent(), game->getDisArr(4).get());  // an item leaves it aimable
    EXPECT_DOUBLE_EQ(g->aimMc()->x(), 183 + 6 * 30);

    fire();
    ASSERT_TRUE(g->weaponPlay);
    EXPECT_EQ(g->weaponPlay->totalFrames(), art::RangedWeaponArt::GRENADE_THROW_FRAMES);
    int waited = 0;
    while (!game->map->getFire(6, 4) && waited < 40) {
        frames(1);
        ++waited;
    }
    EXPECT_EQ(waited, art::RangedWeaponArt::GRENADE_GONE_FRAME);
    EXPECT_EQ(game->map->getProp(6, 4), nullptr);
    EXPECT_EQ(game->map->getBox(7, 4), nullptr);
    EXPECT_TRUE(dead(between));
    EXPECT_FALSE(dead(r));
    EXPECT_FALSE(game->map->getFire(4, 4));
    EXPECT_FALSE(g->weaponPlay);
    EXPECT_FALSE(r->controller->stopped());
    EXPECT_EQ(r->model->bombArr.size(), 0u);

    fire();  // the target burns: refused
    EXPECT_EQ(g->currentUseNum, 1);
    frames(17);
    fire();
    EXPECT_EQ(g->currentUseNum, 2);
    finishUse(*g, r);
    // the last throw stops the aim and gives the fire key back
    EXPECT_EQ(g->aimMc()->parent(), nullptr);
    EXPECT_EQ(r->inEngineArr()->getCommandByName("AbstractCommand"), nullptr);
    EXPECT_EQ(r->view->weaponObj(), nullptr);
}

// A target with a box or a bomb, or off the board, gets no marker and refuses the throw: no use
// is counted and the robot stays free.
TEST_F(RangedWeapons, GrenadeRefusesAFullOrOffBoardTarget) {
    auto other = human({13, 13}, 1);
    struct Case {
        const char* what;
        CellPos from;
        std::string facing;
    };
    wall(4, 6, true);
    bomb(other, 8, 8);
    for (const Case& c : {Case{"box", {4, 8}, "_Up"}, Case{"bomb", {6, 8}, "_Right"},
                          Case{"off the board", {1, 10}, "_Left"}}) {
        SCOPED_TRACE(c.what);
        auto r = human(c.from, 2);
        auto g = equip<GrenadeProp>(r, c.facing);
        frames(1);
        EXPECT_EQ(g->aimMc()->parent(), nullptr);
        fire();
        EXPECT_EQ(g->currentUseNum, 0);
        EXPECT_FALSE(g->weaponPlay);
        EXPECT_FALSE(r->controller->stopped());
        r->dispose();
    }
}

// A bomb dropped on the target while the grenade flies keeps its cell: the blast sets it off
// instead of taking its place on the board.
TEST_F(RangedWeapons, GrenadeSetsOffABombDroppedOnItsTarget) {
    auto r = human({4, 4});
    auto g = equip<GrenadeProp>(r, "_Right");
    auto other = human({13, 13}, 1);
    fire();
    frames(3);
    auto dropped = bomb(other, 6, 4);
    finishUse(*g, r);
    EXPECT_EQ(game->map->getBomb(6, 4), dropped);
    EXPECT_EQ(dropped->leavingsTime(), -1);
    frames(1);
    EXPECT_TRUE(dropped->hasBlasted());
}

// A thrower carried during the throw so that its target lies off the board: no blast, but the
// use ends as usual, and the last one still gives the fire key back.
TEST_F(RangedWeapons, GrenadeWithAnOffBoardTargetEndsItsUseWithoutBlast) {
    auto r = human({3, 6});
    auto g = equip<GrenadeProp>(r, "_Left");
    for (int use = 1; use <= 2; ++use) {
        r->view->xPos(3 * 30);
        fire();
        ASSERT_EQ(g->currentUseNum, use);
        r->view->xPos(1 * 30);  // carried next to the wall: the target is column -1
        finishUse(*g, r);
        EXPECT_FALSE(g->weaponPlay);
        EXPECT_FALSE(r->controller->stopped());
        for (int x = 0; x < 4; ++x) EXPECT_FALSE(game->map->getFire(x, 6)) << x;
    }
    EXPECT_EQ(r->view->weaponObj(), nullptr);
    EXPECT_EQ(g->aimMc()->parent(), nullptr);
    fire();
    EXPECT_EQ(r->model->bombArr.size(), 1u);
}

// A knocked-out thrower's aim marker leaves the board with its other displays.
TEST_F(RangedWeapons, GrenadeAimLeavesTheBoardAtAKnockOut) {
    auto r = hittable(human({4, 4}));
    auto g = equip<GrenadeProp>(r, "_Right");
    frames(1);
    ASSERT_TRUE(g->aimMc()->parent());
    r->kill();
    EXPECT_EQ(g->aimMc()->parent(), nullptr);
}

// Two stars a use, 15 frames apart: the first flies two cells and breaks the box in the third,
// the second then flies on behind it to the next box. The robot stands still until the second
// star has left; stars are never counted as placed bombs.
TEST_F(RangedWeapons, NinjaStarsFlyInPairsToTheFirstObstacle) {
    auto r = human({2, 6});
    equip<NinjialProp>(r, "_Right");
    wall(5, 6, true);
    wall(9, 6, true);
    fire();
    frames(1);
    EXPECT_EQ(r->model->bombArr.size(), 1u);
    frames(14);
    EXPECT_EQ(game->map->getBox(5, 6), nullptr);
    EXPECT_TRUE(game->map->getBox(9, 6));
    EXPECT_EQ(r->model->bombArr.size(), 0u);
    EXPECT_TRUE(r->controller->stopped());
    frames(1);  // the second star, 15 frames after the first
    EXPECT_FALSE(r->controller->stopped());
    EXPECT_EQ(r->model->bombArr.size(), 1u);
    EXPECT_EQ(r->model->bombNum, 0);
    frames(40);
    EXPECT_EQ(game->map->getBox(9, 6), nullptr);
    EXPECT_EQ(r->model->bombArr.size(), 0u);
    EXPECT_EQ(r->model->bombNum, 0);
    EXPECT_EQ(r->player()->scoreData(), 100 + 2 * 10);
}

// A star stops on the first robot it touches and knocks it out (the thrower scores); it then
// hits the cell ahead of its own centre, which is the robot's cell, so the box and the robot
// behind are untouched. Thrown at the board's edge with the
// wall gone, a star stops there as at a wall.
TEST_F(RangedWeapons, AStarStopsOnARobotAndAtTheBoardsEdge) {
    auto r = human({2, 8});
    equip<NinjialProp>(r, "_Right");
    auto hit = target({5, 8});
    wall(6, 8, true);
    auto behind = target({7, 8}, 2);
    fire();
    frames(16);
    EXPECT_TRUE(dead(hit));
    EXPECT_TRUE(game->map->getBox(6, 8));
    EXPECT_FALSE(dead(behind));
    EXPECT_EQ(r->player()->scoreData(), 100 + 100);

    auto edge = human({13, 11}, 3);
    clearRing(16, 11);
    equip<NinjialProp>(edge, "_Right");
    fire();
    frames(60);
    EXPECT_EQ(edge->model->bombArr.size(), 0u);  // both stopped
    EXPECT_EQ(edge->model->state, RobotState::NORMAL);
}

// A rocket flies to the cell before the wall and blows up there as a power-1 bomb: robots in
// that cell and beside it are hit. The launcher is hidden during the launch clip only.
TEST_F(RangedWeapons, RocketFliesUntilItStopsAndBlasts) {
    auto r = human({2, 9});
    auto launcher = equip<LauncherProp>(r, "_Right");
    wall(7, 9);
    auto beside = target({6, 10});
    fire();
    EXPECT_FALSE(r->view->weaponMc->visible());
    EXPECT_EQ(launcher->weaponPlay->totalFrames(), art::RangedWeaponArt::LAUNCH_FRAMES);
    while (launcher->weaponPlay) frames(1);
    EXPECT_TRUE(r->view->weaponMc->visible());
    EXPECT_EQ(r->model->bombArr.size(), 1u);
    frames(15);
    EXPECT_TRUE(game->map->getFire(6, 9));
    EXPECT_TRUE(game->map->getFire(5, 9));
    EXPECT_FALSE(game->map->getFire(7, 9));
    EXPECT_TRUE(dead(beside));
    EXPECT_TRUE(game->map->getBox(7, 9));
    EXPECT_EQ(r->model->bombArr.size(), 0u);
    EXPECT_EQ(r->model->bombNum, 0);
    frames(20);
    EXPECT_FALSE(game->map->getFire(6, 9));
}

// Fired at an adjacent breakable box the rocket stops at once and blows up on its shooter's
// cell: the box breaks and the shooter is hit by its own blast. A robot in the flight path is
// hit by the touch and the blast goes off next to it.
TEST_F(RangedWeapons, RocketAgainstAnAdjacentBoxOrARobot) {
    auto self = hittable(human({3, 3}));
    equip<LauncherProp>(self, "_Right");
    wall(4, 3, true);
    fire();
    for (int i = 0; i < 20 && !dead(self); ++i) frames(1);
    EXPECT_TRUE(dead(self));
    EXPECT_EQ(game->map->getBox(4, 3), nullptr);

    auto r = human({2, 11}, 1);
    equip<LauncherProp>(r, "_Right");
    auto touched = target({8, 11}, 2);
    fire();
    frames(40);
    EXPECT_TRUE(dead(touched));
    EXPECT_TRUE(game->map->getBox(16, 11));
    EXPECT_FALSE(game->map->getFire(15, 11));
}

// The beam runs from the shooter's cell through open cells: an item is destroyed, a robot is
// hit, the first bomb is set off and ends it, and a robot behind that bomb is spared. The beam
// shows for about ten frames with the robot frozen; the middle piece reaches the far edge of
// the last crossed cell (less the start piece facing right, plus it facing left).
TEST_F(RangedWeapons, LaserBeamHitsEverythingUpToTheFirstBlock) {
    auto r = human({2, 11});
    auto gun = equip<LaserGunProp>(r, "_Right");
    auto other = human({13, 1}, 1);
    AbstractItem::make<NumProp>(game, 4, 11);
    auto onBeam = target({5, 11}, 2);
    auto b = bomb(other, 7, 11);
    auto behind = target({8, 11}, 3);
    fire();
    ASSERT_TRUE(gun->weaponPlay);
    int charge = 0;
    while (!gun->laser && charge < 30) {
        frames(1);
        ++charge;
    }
    EXPECT_EQ(charge, art::RangedWeaponArt::CHARGE_FRAMES - 1);
    frames(1);  // the shot's chain runs from the next pass
    EXPECT_EQ(game->map->getProp(4, 11), nullptr);
    EXPECT_TRUE(dead(onBeam));
    EXPECT_FALSE(dead(behind));
    EXPECT_EQ(b->leavingsTime(), -1);
    auto shot = gun->laser;
    ASSERT_TRUE(shot && shot->middlePiece() && shot->endPiece());
    EXPECT_NEAR(shot->middlePiece()->width(), 7 * 30 - shot->boardPos().x - 6, 0.01);
    EXPECT_TRUE(r->controller->stopped());
    fire();  // while the beam shows: nothing
    EXPECT_EQ(gun->currentUseNum, 1);
    frames(11);
    EXPECT_FALSE(r->controller->stopped());
    EXPECT_FALSE(gun->weaponPlay);
    EXPECT_EQ(shot->container()->parent(), nullptr);

    // facing left the middle piece reaches 12 px further past the far edge; against the board's
    // edge with the wall gone the beam has no end piece
    clearRing(0, 11);
    face(r, "_Left");
    fire();
    frames(art::RangedWeaponArt::CHARGE_FRAMES);
    shot = gun->laser;
    ASSERT_TRUE(shot && shot->middlePiece());
    EXPECT_EQ(shot->endPiece(), nullptr);
    EXPECT_NEAR(shot->middlePiece()->width(), std::abs(0 - shot->boardPos().x) + 6, 0.01);
    frames(12);
    EXPECT_EQ(r->view->weaponObj(), nullptr);
}

// A robot standing on a bomb is hit, the bomb goes off and the beam goes on past it; the
// shooter's own bomb under it is set off while the shooter is spared.
TEST_F(RangedWeapons, LaserPassesRobotsStandingOnBombs) {
    auto r = hittable(human({2, 5}));
    auto gun = equip<LaserGunProp>(r, "_Down");
    auto own = bomb(r, 2, 5);
    auto other = human({13, 1}, 1);
    auto onBomb = target({2, 7}, 2);
    auto under = bomb(other, 2, 7);
    auto further = target({2, 9}, 3);
    fire();
    frames(art::RangedWeaponArt::CHARGE_FRAMES);
    EXPECT_EQ(own->leavingsTime(), -1);
    EXPECT_EQ(under->leavingsTime(), -1);
    EXPECT_TRUE(dead(onBomb));
    EXPECT_TRUE(dead(further));
    EXPECT_FALSE(dead(r));
    EXPECT_TRUE(gun->laser->endPiece());  // at the wall
}

// The flame burns through a breakable box (box points for the shooter) and reaches a robot two
// cells away; a robot beside the flame's line is not hit, nor is the shooter.
TEST_F(RangedWeapons, FlameBurnsThroughBreakableBoxes) {
    auto r = hittable(human({2, 12}));
    auto flamer = equip<FlamerProp>(r, "_Right");
    wall(3, 12, true);
    auto reached = target({4, 12});
    auto beside = target({4, 11}, 2);
    fire();
    ASSERT_TRUE(flamer->fireMc());
    finishUse(*flamer, r);
    EXPECT_EQ(game->map->getBox(3, 12), nullptr);
    EXPECT_TRUE(dead(reached));
    EXPECT_FALSE(dead(beside));
    EXPECT_FALSE(dead(r));
    EXPECT_EQ(r->player()->scoreData(), 100 + 10 + 100);
}

// A box that cannot break cuts the flame at its near edge: the clip is scaled to end there for
// the rest of the use, the box stays and a robot behind it is not hit.
TEST_F(RangedWeapons, FlameIsCutAtAFixedBox) {
    auto r = human({2, 12});
    auto flamer = equip<FlamerProp>(r, "_Right");
    auto fixed = wall(4, 12);
    auto behind = target({5, 12});
    fire();
    const double gunX = flamer->firePos().x + r->view->xPos();
    double scale = 1;
    for (int i = 0; i < 30 && flamer->weaponPlay; ++i) {
        scale = flamer->weaponPlay->scaleX();
        frames(1);
    }
    EXPECT_NEAR(scale, (4 * 30 - gunX) / 90, 1e-9);
    EXPECT_EQ(game->map->getBox(4, 12), fixed);
    EXPECT_FALSE(dead(behind));

    // with the wall gone the board's edge cuts it the same way
    auto edge = human({15, 6}, 1);
    auto second = equip<FlamerProp>(edge, "_Right");
    clearRing(16, 6);
    fire();
    const double edgeGunX = second->firePos().x + edge->view->xPos();
    for (int i = 0; i < 30 && second->weaponPlay; ++i) {
        scale = second->weaponPlay->scaleX();
        frames(1);
    }
    EXPECT_NEAR(scale, (17 * 30 - edgeGunX) / 90, 1e-9);
}
