#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/bombs/BombBoard.h"
#include "tonvex/gameengine/robot/RobotModel.h"
#include "tonvex/items/tools/ShieldProp.h"
#include "tonvex/maps/Map.h"

using namespace tonvex;

namespace {

class Items : public bombtest::BombBoard {};

}  // namespace

// Each power-up: its effect, its limit (which still pays the points and records nothing) and
// its item points in arcade mode.
TEST_F(Items, PowerUpsGiveTheirEffectAndPoints) {
    struct Case {
        const char* kind;
        std::function<void(RobotModel&)> before;
        std::function<double(AbstractRobot&)> stat;
        double want;
        int points;
        std::size_t recorded;
        bool human = true;
    };
    const Case cases[] = {
        {"NumProp", [](RobotModel&) {}, [](AbstractRobot& r) { return r.allowBomb(); }, 2, 100, 1},
        {"NumProp", [](RobotModel& m) { m.allowBomb = 9; },
         [](AbstractRobot& r) { return r.allowBomb(); }, 9, 100, 0},
        {"PowProp", [](RobotModel&) {}, [](AbstractRobot& r) { return r.bombPow(); }, 2, 100, 1},
        {"PowProp", [](RobotModel& m) { m.bombPow = 5; },
         [](AbstractRobot& r) { return r.bombPow(); }, 5, 100, 0},
        {"SpeedProp", [](RobotModel&) {}, [](AbstractRobot& r) { return r.model->robotVelocity; },
         2.0, 100, 1},
        {"SpeedProp", [](RobotModel& m) { m.robotVelocity = m.velocity = 2.0; },
         [](AbstractRobot& r) { return r.model->robotVelocity; }, 2.3, 100, 1},
        {"SpeedProp", [](RobotModel& m) { m.robotVelocity = m.velocity = 2.0 + 0.3; },
         [](AbstractRobot& r) { return r.model->robotVelocity; }, 2.3, 100, 0},
        {"LifeProp", [](RobotModel&) {}, [](AbstractRobot& r) { return r.player()->life(); }, 1,
         100, 0},
        {"LifeProp", [](RobotModel&) {}, [](AbstractRobot& r) { return r.player()->life(); }, 0,
         100, 0, false},
        {"CoinProp", [](RobotModel&) {}, [](AbstractRobot& r) { return r.coinsNum(); }, 1, 0, 0},
        {"ShieldProp", [](RobotModel&) {},
         [](AbstractRobot& r) { return r.model->shieldObj ? 1.0 : 0.0; }, 1, 100, 0},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " case " + std::to_string(n++));
        std::shared_ptr<AbstractRobot> r = c.human ? std::shared_ptr<AbstractRobot>(human({3, 3}))
                                                   : std::shared_ptr<AbstractRobot>(ai({3, 3}));
        c.before(*r->model);
        AbstractItem::create(c.kind, game, 3, 3);
        frames(1);
        EXPECT_EQ(game->map->getProp(3, 3), nullptr);  // taken
        EXPECT_DOUBLE_EQ(c.stat(*r), c.want);
        EXPECT_EQ(r->player()->scoreData(), c.points);
        EXPECT_EQ(r->model->propArr.size(), c.recorded);
        players.back()->deleteRobot();
    }
}

// Coins score only in collect mode; on easy a computer robot takes a shield off the board and
// gets neither points nor shield; a speed item on a ride raises only the own speed.
TEST_F(Items, ModeAndDifficultyRules) {
    game->gameMode = "collect";
    auto collector = human({3, 3});
    AbstractItem::create("CoinProp", game, 3, 3);
    frames(1);
    EXPECT_EQ(collector->player()->scoreData(), 1);

    GameModel::difficulty("easy");
    auto easy = ai({5, 5});
    AbstractItem::create("ShieldProp", game, 5, 5);
    frames(1);
    EXPECT_EQ(game->map->getProp(5, 5), nullptr);
    EXPECT_FALSE(easy->model->shieldObj);

    auto rider = human({7, 7}, 1);
    rider->model->vehicle = "_Car";
    rider->model->velocity = 3;
    AbstractItem::create("SpeedProp", game, 7, 7);
    frames(1);
    EXPECT_DOUBLE_EQ(rider->model->velocity, 3);
    EXPECT_DOUBLE_EQ(rider->model->robotVelocity, 2.0);
}

// One item per cell: a new one replaces the old (whose icon leaves); a destroyed item leaves the
// board at once, so a robot walking onto its cell during the explosion takes nothing.
TEST_F(Items, ReplacedAndDestroyedItemsAreNotTaken) {
    auto first = AbstractItem::create("NumProp", game, 6, 6);
    auto second = AbstractItem::create("PowProp", game, 6, 6);
    EXPECT_EQ(game->map->getProp(6, 6), second);
    EXPECT_EQ(first->container()->parent(), nullptr);

    second->deleProp();
    EXPECT_EQ(game->map->getProp(6, 6), nullptr);
    EXPECT_TRUE(second->exploding());
    auto r = human({6, 6});
    frames(1);
    EXPECT_EQ(r->bombPow(), 1);
    frames(30);
    EXPECT_EQ(second->container()->parent(), nullptr);  // the explosion has ended
}
