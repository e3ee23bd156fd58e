#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/bombs/BombBoard.h"
#include "tonvex/commands/robot/RobotStopCommand.h"
#include "tonvex/commands/robot/TryToKillCommandChain.h"
#include "tonvex/gameengine/robot/RobotController.h"
#include "tonvex/items/tools/NumProp.h"
#include "tonvex/items/tools/ShieldProp.h"
#include "tonvex/items/tools/SpeedProp.h"
#include "tonvex/maps/Grid.h"
#include "tonvex/utils/RobotState.h"

using namespace tonvex;

namespace {

class HitRule : public bombtest::BombBoard {
protected:
    void hit(const std::shared_ptr<AbstractRobot>& r) { TryToKillCommandChain(r).execute(); }
    double flash(const std::shared_ptr<AbstractRobot>& r) {
        return r->view->container()->colorTransform().redOffset;
    }
    std::map<std::string, int> itemsByKind() const {
        std::map<std::string, int> kinds;
        for (int x = 0; x < 17; ++x)
            for (int y = 0; y < 15; ++y)
                if (auto item = game->map->getProp(x, y)) ++kinds[item->kind()];
        return kinds;
    }
};

}  // namespace

// A shield takes one hit (two in the same frame cost only the shield), the robot blinks with a
// period of 8 frames and is hittable again on the 82nd run; the next hit knocks it out.
TEST_F(HitRule, ShieldAbsorbsOneHitAndBlinks) {
    auto r = hittable(human({4, 4}));
    shield(r);
    ASSERT_TRUE(r->model->shieldObj);
    hit(r);
    hit(r);
    EXPECT_FALSE(r->model->shieldObj);
    EXPECT_EQ(r->view->shieldContainer(), nullptr);
    EXPECT_EQ(r->model->state, RobotState::NORMAL);
    EXPECT_FALSE(r->isExist);
    frames(3);
    EXPECT_EQ(flash(r), 0);
    frames(1);
    EXPECT_EQ(flash(r), 50);
    frames(4);
    EXPECT_EQ(flash(r), 0);
    frames(73);
    EXPECT_FALSE(r->isExist);
    frames(1);
    EXPECT_TRUE(r->isExist);
    EXPECT_EQ(flash(r), 0);
    hit(r);
    EXPECT_EQ(r->model->state, RobotState::DEAD);
}

// A ride takes the hit before the shield: the robot is on foot after the crash, keeps the
// shield, and stays unhittable through the crash and its blinking count.
TEST_F(HitRule, RideAbsorbsTheHitBeforeTheShield) {
    auto r = hittable(human({4, 4}));
    shield(r);
    r->model->vehicle = "_Car";
    r->model->velocity = 3;
    r->view->resetRobotMc();
    hit(r);
    EXPECT_FALSE(r->isExist);
    EXPECT_EQ(r->model->velocity, r->model->robotVelocity);
    EXPECT_TRUE(r->model->shieldObj);
    frames(2);
    EXPECT_EQ(r->model->vehicle, "");
    hit(r);
    EXPECT_TRUE(r->model->shieldObj);
    frames(82);
    EXPECT_TRUE(r->isExist);
    hit(r);
    EXPECT_FALSE(r->model->shieldObj);
    EXPECT_EQ(r->model->state, RobotState::NORMAL);
}

// The short stop holds moving and firing for the limit + 1 runs.
TEST_F(HitRule, StopCommandReleasesOnTheTwentySecondRun) {
    auto r = human({4, 4});
    r->inEngineArr()->addCommand(std::make_shared<RobotStopCommand>(r));
    EXPECT_TRUE(r->controller->stopped());
    frames(21);
    EXPECT_TRUE(r->controller->stopped());
    frames(1);
    EXPECT_FALSE(r->controller->stopped());
}

// A knock-out gives back what the robot gathered, by mode: nothing in arcade (where it leaves
// play), the power-ups and up to two kill-mode weapons in kill mode, half its coins rounded up
// in collect mode, and its paint in painting mode.
TEST_F(HitRule, AKnockedOutRobotDropsItsItemsByMode) {
    struct Case {
        const char* mode;
        int num, speed, guns, coins, coinsLeft;
        bool removed;
    };
    for (const Case& c :
         {Case{"arcade", 0, 0, 0, 0, 5, true}, Case{"kill", 2, 1, 2, 0, 5, false},
          Case{"collect", 2, 1, 0, 3, 2, false}, Case{"painting", 2, 1, 0, 0, 5, false}}) {
        SCOPED_TRACE(c.mode);
        TearDown();
        SetUp();
        game->gameMode = c.mode;
        GameModel::gameMode(c.mode);
        auto r = hittable(human({4, 4}));
        auto player = r->player();
        for (const char* kind :
             {"NumProp", "NumProp", "SpeedProp", "TestGun", "TestGun", "TestGun", "TestGun"}) {
            auto item = AbstractItem::create(kind, game, 9, 9);
            item->changeStage(r);
            item->eatProp();
        }
        r->model->coinsNum = 5;
        r->view->itemMc()->addChild(std::make_shared<rt::MovieClip>());  // an effect playing
        if (std::string(c.mode) == "painting") {
            ASSERT_GT(player->scoreData(), 0);
        }
        hit(r);
        ASSERT_EQ(r->model->state, RobotState::DEAD);
        EXPECT_EQ(r->view->itemMc()->numChildren(), 0);
        for (int i = 0; i < 40 && r->model && r->model->state == RobotState::DEAD; ++i) frames(1);
        auto kinds = itemsByKind();
        EXPECT_EQ(kinds["NumProp"], c.num);
        EXPECT_EQ(kinds["SpeedProp"], c.speed);
        EXPECT_EQ(kinds["TestGun"], c.guns);
        EXPECT_EQ(kinds["CoinProp"], c.coins);
        EXPECT_EQ(player->robot() == nullptr, c.removed);
        if (!c.removed) {
            EXPECT_EQ(r->model->coinsNum, c.coinsLeft);
            EXPECT_EQ(r->model->state, RobotState::NORMAL);
            EXPECT_FALSE(r->isExist);  // back on its start cell, blinking
        }
        if (std::string(c.mode) == "painting") {
            EXPECT_EQ(game->map->getGrid(4, 4)->curPaintedPlayer(), player);  // repainted at once
            EXPECT_EQ(game->map->getPaintedNum(player), 1);
        }
    }
}

// In kill mode the robot's own blast costs its shield and one kill point, not its life.
TEST_F(HitRule, OwnBlastInKillModeCostsTheShieldAndAPoint) {
    game->gameMode = "kill";
    auto r = hittable(human({4, 4}));
    shield(r);
    r->player()->killNum(3);
    bomb(r, 4, 4)->dispatchEvent(Bomb::BLAST_EVENT);
    frames(1);
    EXPECT_EQ(r->model->state, RobotState::NORMAL);
    EXPECT_FALSE(r->model->shieldObj);
    EXPECT_EQ(r->player()->killNum(), 2);
    EXPECT_EQ(r->player()->scoreData(), 2);
}

// The run's tally per player slot: a dropped bomb counts once; an own-blast hit counts whether
// or not it takes effect, and a knock-out only when it does; another robot's blast counts
// neither for the victim.
TEST_F(HitRule, OwnBlastHitsAndKnockOutsAreTalliedPerSlot) {
    auto r = hittable(human({4, 4}));
    auto other = standing({6, 4});
    const auto& mine = game->tally.slots[static_cast<std::size_t>(r->player()->uiId())];
    const auto& theirs = game->tally.slots[static_cast<std::size_t>(other->player()->uiId())];
    shield(r);
    r->controller->addBomb();
    r->controller->addBomb();  // one bomb allowed: no second drop
    EXPECT_EQ(mine.drops, 1);
    r->model->bombArr.front()->dispatchEvent(Bomb::BLAST_EVENT);
    frames(1);
    EXPECT_EQ(r->model->state, RobotState::NORMAL);
    EXPECT_EQ(mine.ownHits, 1);
    EXPECT_EQ(mine.ownKnockOuts, 0);
    frames(40);  // the flames end
    // two blasts over the robot in one frame: one knock-out (the robot leaves its cell)
    hittable(r);
    auto below = bomb(r, 4, 5), above = bomb(r, 4, 3);
    below->dispatchEvent(Bomb::BLAST_EVENT);
    above->dispatchEvent(Bomb::BLAST_EVENT);
    frames(1);
    EXPECT_EQ(r->model->state, RobotState::DEAD);
    EXPECT_EQ(mine.ownHits, 2);
    EXPECT_EQ(mine.ownKnockOuts, 1);
    TryToKillCommandChain::hitBy(r, other);
    EXPECT_EQ(other->model->state, RobotState::DEAD);
    EXPECT_EQ(theirs.ownHits, 0);
    EXPECT_EQ(theirs.ownKnockOuts, 0);
    EXPECT_EQ(mine.drops, 1);
}
