// A level in miniature drawn with the real art: a robot drops two bombs by boxes, the second is
// set off by the first, the boxes break and drop items, and the robot picks one up. Pictures
// of the key frames go to $TONVEX_TEST_OUT/bomb_scene.png.
#include <gtest/gtest.h>

#include "game/bombs/BoardScene.h"
#include "tonvex/maps/Map.h"
#include "tonvex/utils/RobotState.h"

using namespace tonvex;

namespace {

class BombScene : public bombtest::BoardScene {
protected:
    void SetUp() override {
        BoardScene::SetUp();
        // Boxes by the robot's path.
        for (auto [x, y] : {std::pair{3, 3}, {2, 5}, {1, 5}, {3, 7}, {5, 7}, {5, 3}}) crate(x, y);
        for (int x = 2; x < 10; x += 2)
            for (int y = 2; y < 9; y += 2)
                if (!game->map->getBox(x, y)) crate(x, y, false);
        game->mapMaster->propProb = 1;
        *game->mapPropArr = {"NumProp", "PowProp", "SpeedProp", "CoinProp", "ShieldProp"};
    }
};

}  // namespace

TEST_F(BombScene, BombsChainBreakBoxesAndTheRobotPicksUpADrop) {
    auto r = human({3, 5});
    r->model->allowBomb = 2;
    r->model->bombPow = 2;
    frames(2);
    fire();
    auto first = std::static_pointer_cast<Bomb>(r->model->bombArr.back());
    walk(r, RIGHT, 5, 5);
    fire();
    auto second = std::static_pointer_cast<Bomb>(r->model->bombArr.back());
    walk(r, RIGHT, 7, 5);
    walk(r, DOWN, 7, 6);
    snapshot();  // two bombs ticking by the boxes, the robot out of their crosses

    while (!first->hasBlasted()) frames(1);
    snapshot();  // the first bomb's cross; the second is set off
    EXPECT_EQ(second->leavingsTime(), -1);
    frames(1);
    EXPECT_TRUE(second->hasBlasted());
    snapshot();  // both crosses, the boxes breaking

    frames(8);
    snapshot();
    frames(20);
    for (auto [x, y] : {std::pair{3, 3}, {2, 5}, {3, 7}, {5, 7}, {5, 3}})
        EXPECT_EQ(game->map->getBox(x, y), nullptr) << x << "," << y;
    EXPECT_TRUE(game->map->getBox(1, 5));  // behind a broken box: the arm stopped
    EXPECT_EQ(itemsOnBoard(), 5);
    EXPECT_EQ(r->player()->scoreData(), 50);
    EXPECT_EQ(r->model->state, RobotState::NORMAL);
    snapshot();  // the drops lie on the cells of the broken boxes

    auto taken = game->map->getProp(5, 7);
    ASSERT_TRUE(taken);
    walk(r, DOWN, 7, 7);
    walk(r, LEFT, 5, 7);
    EXPECT_EQ(game->map->getProp(5, 7), nullptr);
    EXPECT_EQ(r->player()->scoreData(), 50 + (taken->kind() == "CoinProp" ? 0 : 100));
    snapshot();  // picked up

    writeStrip("bomb_scene.png");
}
