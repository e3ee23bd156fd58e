#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "art/world/MineCartArt.h"
#include "art/world/WorldArt.h"
#include "game/gameengine/robot/RobotBoard.h"
#include "tonvex/maps/platform/CheckPoint.h"
#include "tonvex/maps/platform/Rail.h"
#include "tonvex/maps/platform/Tractor.h"

using namespace tonvex;

namespace {

class Rails : public robottest::RobotBoard {
protected:
    void registerArt() override {
        RobotBoard::registerArt();
        art::WorldArt::registerSymbols();
        art::MineCartArt::registerSymbols();
    }
    void SetUp() override {
        RobotBoard::SetUp();
        Rail::railArr(std::make_shared<Rail::RailList>());
    }
    void TearDown() override {
        if (cart) cart->dispose();
        cart.reset();
        Rail::railArr(std::make_shared<Rail::RailList>());
        game->players.clear();
        RobotBoard::TearDown();
    }
    // Straight pieces from `from` towards `to`, both included, of kind 0 unless given.
    void line(CellPos from, CellPos to) {
        const int dx = to.x > from.x ? 1 : to.x < from.x ? -1 : 0;
        const int dy = to.y > from.y ? 1 : to.y < from.y ? -1 : 0;
        for (CellPos c = from;; c = {c.x + dx, c.y + dy}) {
            Rail::create(game, c.x, c.y);
            if (c == to) break;
        }
    }
    std::shared_ptr<Tractor> cart;
};

}  // namespace

// On a rectangle whose corners come in the order 4, 5, 6, 3 the cart runs round clockwise,
// right, down, left, up, and starts its path over on its first piece; its cell is blocked for
// walking and for the path search and moves with it.
TEST_F(Rails, CartRunsTheLoopClockwise) {
    Rail::create(game, 3, 3, 3);
    line({4, 3}, {7, 3});
    Rail::create(game, 8, 3, 4);
    line({8, 4}, {8, 6});
    Rail::create(game, 8, 7, 5);
    line({7, 7}, {4, 7});
    Rail::create(game, 3, 7, 6);
    line({3, 6}, {3, 4});
    ASSERT_EQ(Rail::railArr()->size(), 18u);
    cart = Tractor::create(game);
    ASSERT_TRUE(cart);
    ASSERT_EQ(game->map->getTramcar(3, 3), cart);
    std::vector<std::string> runs;
    auto facing = [&] {
        const auto& a = cart->aspect();
        return a.x > 0 ? "right" : a.x < 0 ? "left" : a.y > 0 ? "down" : "up";
    };
    for (int f = 0; f < 640; ++f) {
        frames(1);
        if (cart->turning()) continue;
        if (runs.empty() || runs.back() != facing()) runs.push_back(facing());
        // Registered in one cell at a time (the cell it stood in at its last step).
        int held = 0;
        for (int x = 0; x < 17; ++x)
            for (int y = 0; y < 15; ++y)
                if (game->map->getTramcar(x, y) == cart) {
                    ++held;
                    EXPECT_TRUE(game->map->getNode(x, y)->isBlock);
                }
        ASSERT_EQ(held, 1) << f;
    }
    EXPECT_EQ(runs, (std::vector<std::string>{"right", "down", "left", "up", "right"}));
    const CellPos c = cart->cell();
    EXPECT_EQ(c.y, 3);
    EXPECT_LT(cart->index(), 8u);  // the path started over
}

// A cart pushes a robot in front of it a pixel a frame until a wall stops the robot (not the
// cart); a protected robot is not pushed. No rail, no cart.
TEST_F(Rails, CartPushesRobotsAhead) {
    EXPECT_FALSE(Tractor::create(game));
    line({2, 5}, {14, 5});
    wall(11, 6);
    auto robot = person({7, 5});
    auto guarded = person({5, 9});
    robot->isExist = true;
    cart = Tractor::create(game);
    frames(200);
    EXPECT_GT(robot->view->xPos(), 7 * 30);
    EXPECT_GT(cart->xPos(), 7 * 30);
    guarded->isExist = false;
    guarded->view->xPos(cart->xPos() + 25);
    guarded->view->yPos(5 * 30);
    const double x = guarded->view->xPos();
    frames(3);
    EXPECT_EQ(guarded->view->xPos(), x);
}

// A robot passing its own shown check point scores one, hides it and brings up the next; other
// owners' check points, hidden ones and a score of 13 do not; players without a robot are
// passed over.
TEST_F(Rails, CheckPointsScoreTheirOwner) {
    auto second = CheckPoint::create(game, 9, 9, nullptr, 0);
    second->hide();
    auto first = CheckPoint::create(game, 6, 6, second, 0);
    auto other = CheckPoint::create(game, 6, 7, nullptr, 1);
    for (const auto& p : {first, second, other}) {
        p->checkPointArr = {p};
        game->map->setCheckPoint(p);
    }
    auto gone = std::make_shared<robottest::StartAt<PersonPlayer>>(game, CellPos{2, 2});
    game->players.push_back(gone);
    auto owner = std::make_shared<robottest::StartAt<PersonPlayer>>(game, CellPos{6, 7});
    players.push_back(owner);
    game->players.push_back(owner);
    owner->addRobot(0, {6, 7}, 0);
    auto robot = owner->robot();
    ASSERT_TRUE(robot);
    frames(2);
    EXPECT_EQ(owner->scoreData(), 0);  // on another owner's check point
    robot->view->yPos(6 * 30);
    frames(2);
    EXPECT_EQ(owner->scoreData(), 1);
    EXPECT_TRUE(first->isHit());
    EXPECT_FALSE(first->isShow());
    EXPECT_TRUE(second->isShow());
    first->hit(0);
    other->hit(0);
    EXPECT_EQ(owner->scoreData(), 1);

    // A passage that brings the score to 13 brings up no next check point.
    first->show();
    second->hide();
    owner->scoreData(12);
    first->hit(0);
    EXPECT_EQ(owner->scoreData(), 13);
    EXPECT_FALSE(second->isShow());
    owner->deleteRobot();
}
