// The melee weapons on a board drawn with the real art: a hammer swing breaks a crate and
// knocks out the robot beside it; the power fist punches a wall, a crate in the second cell and
// a robot two cells away. Pictures go to $TONVEX_TEST_OUT/melee_hammer.png and melee_fist.png.
#include <gtest/gtest.h>

#include "game/bombs/BoardScene.h"
#include "tonvex/gameengine/robot/RobotView.h"
#include "tonvex/items/weapons/BoxingProp.h"
#include "tonvex/items/weapons/HammerProp.h"
#include "tonvex/utils/RobotState.h"

using namespace tonvex;

namespace {

class MeleeScene : public bombtest::BoardScene {
protected:
    // Fires and takes a picture on each of the given frames of the use, then lets it end.
    void useWithShots(const std::shared_ptr<AbstractWeapon>& w, std::initializer_list<int> at) {
        fire();
        int frame = 1;
        for (int shot : at) {
            frames(shot - frame);
            frame = shot;
            snapshot(1, 2, 6, 3, 3);
        }
        for (int i = 0; i < 30 && w->weaponPlay; ++i) frames(1);
    }
};

}  // namespace

TEST_F(MeleeScene, HammerBreaksACrateThenKnocksOutARobot) {
    auto r = human({1, 3});
    AbstractItem::make<HammerProp>(game, 2, 3);
    crate(4, 3);
    frames(1);
    snapshot(1, 2, 6, 3, 3);  // the hammer lying ahead
    walk(r, RIGHT, 3, 3);
    auto hammer = std::dynamic_pointer_cast<HammerProp>(r->view->weaponObj());
    ASSERT_TRUE(hammer);
    for (const char* facing : {"_Down", "_Left", "_Up", "_Right"}) {
        r->view->robotTurn(facing);
        frames(3);  // held in step with the walk
        snapshot(1, 2, 6, 3, 3);
    }
    r->view->normalStop();
    useWithShots(hammer, {2, 5, 8, 10, 11});
    EXPECT_EQ(game->map->getBox(4, 3), nullptr);
    frames(6);
    snapshot(1, 2, 6, 3, 3);

    auto victim = standing({4, 3}, 2);
    frames(1);
    useWithShots(hammer, {4, 9, 11});
    EXPECT_EQ(victim->model->state, RobotState::DEAD);
    frames(8);
    snapshot(1, 2, 6, 3, 3);

    // down at a crate, then up at another
    hammer = AbstractItem::make<HammerProp>(game, 3, 3);
    frames(1);
    hammer = std::dynamic_pointer_cast<HammerProp>(r->view->weaponObj());
    ASSERT_TRUE(hammer);
    crate(3, 4);
    crate(3, 2);
    for (const char* facing : {"_Down", "_Up"}) {
        r->view->robotTurn(facing);
        r->view->normalStop();
        frames(1);
        snapshot(1, 2, 6, 3, 3);
        useWithShots(hammer, {5, 9, 11});
    }
    EXPECT_EQ(game->map->getBox(3, 4), nullptr);
    EXPECT_EQ(game->map->getBox(3, 2), nullptr);
    writeStrip("melee_hammer.png", 4);
}

TEST_F(MeleeScene, FistPunchesAsFarAsItGets) {
    auto r = human({2, 3});
    auto fist = AbstractItem::make<BoxingProp>(game, 2, 3);
    frames(1);
    fist->totalUseNum = 5;
    r->view->robotTurn("_Right");
    r->view->normalStop();
    crate(3, 3, false);  // a centre block right ahead
    crate(4, 5);         // a crate in the second cell
    auto victim = standing({4, 7}, 3);
    const int rows[] = {3, 5, 7};
    for (int row : rows) {
        r->view->yPos(row * 30);
        frames(2);
        fire();
        for (int frame : {4, 7, 9}) {
            frames(frame == 4 ? 3 : frame == 7 ? 3 : 2);
            snapshot(1, 2, 5, 7, 2);
        }
        for (int i = 0; i < 30 && fist->weaponPlay; ++i) frames(1);
    }
    EXPECT_TRUE(game->map->getBox(3, 3));
    EXPECT_EQ(game->map->getBox(4, 5), nullptr);
    EXPECT_EQ(victim->model->state, RobotState::DEAD);

    // the glove in hand and a full punch, facing down and up
    r->view->yPos(5 * 30);
    for (const char* facing : {"_Down", "_Up"}) {
        r->view->robotTurn(facing);
        frames(3);
        snapshot(1, 2, 5, 7, 2);
        fire();
        frames(7);
        snapshot(1, 2, 5, 7, 2);
        for (int i = 0; i < 30 && fist->weaponPlay; ++i) frames(1);
    }
    writeStrip("melee_fist.png", 3);
}
