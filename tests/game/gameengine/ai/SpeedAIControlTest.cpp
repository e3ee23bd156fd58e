#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/gameengine/ai/BrainBoard.h"
#include "tonvex/gameengine/ai/SpeedAIControl.h"
#include "tonvex/gameengine/ai/state/StateSpeed.h"
#include "tonvex/gameengine/robot/AIInteractiveController.h"
#include "tonvex/gameengine/robot/AIRobot.h"
#include "tonvex/gameengine/robot/PersonRobot.h"
#include "tonvex/gameengine/robot/RobotModel.h"
#include "tonvex/gameengine/robot/RobotView.h"
#include "tonvex/maps/Map.h"
#include "tonvex/maps/platform/CheckPoint.h"

using namespace tonvex;

namespace {

using Cells = std::vector<CellPos>;

class RaceBrain : public aitest::BrainBoard {
protected:
    void SetUp() override {
        BrainBoard::SetUp();
        setting("speed", "hard");
    }
    void TearDown() override {
        for (auto& p : points) p->nextCheckPoint(nullptr);
        points.clear();
        game->players.clear();
        BrainBoard::TearDown();
    }

    // The race brain that a computer player of the race gives its robot on the cell, deciding
    // only when the test asks.
    SpeedAIControl& raceBrain(CellPos at, int robotNum = 1) {
        auto player = std::make_shared<robottest::StartAt<AIPlayer>>(game, at);
        players.push_back(player);
        game->players.push_back(player);
        player->addRobot(robotNum, at, 0);
        robot = std::dynamic_pointer_cast<AIRobot>(player->robot());
        madeRobots.push_back(robot);
        auto brain = std::dynamic_pointer_cast<SpeedAIControl>(player->fsmAIController);
        brains.push_back(player->fsmAIController);
        EXPECT_TRUE(brain);
        brain->stop();
        return *brain;
    }

    // A gate: a base check point in the board's list trying one check point per owner given.
    std::vector<std::shared_ptr<CheckPoint>> gate(CellPos at, std::vector<int> owners) {
        auto base = CheckPoint::create(game, at.x, at.y);
        std::vector<std::shared_ptr<CheckPoint>> made;
        for (int owner : owners) {
            auto p = CheckPoint::create(game, at.x, at.y, nullptr, owner);
            base->checkPointArr.push_back(p);
            made.push_back(p);
            points.push_back(p);
        }
        points.push_back(base);
        game->map->setCheckPoint(base);
        return made;
    }

    CellPos cell() const { return {robot->view->xGrid(), robot->view->yGrid()}; }

    std::vector<std::shared_ptr<CheckPoint>> points;
};

}  // namespace

// The race brain's machine holds the attack, item, box and race states, the race state by
// default; the free and evade states are gone, so their names resolve to the current state.
// Only-human scans come with 0.7 on hard, 0.3 otherwise; a computer player of a race makes it.
TEST_F(RaceBrain, StatesAndChanceByDifficulty) {
    for (const char* name : {"StateAttack", "StateGetItem", "StateBox", "StateSpeed"}) {
        SpeedAIControl& brain = raceBrain({5, 5});
        EXPECT_NE(brain.machine->transState(name), nullptr) << name;
    }
    SpeedAIControl& brain = raceBrain({5, 5});
    brain.machine->update();
    EXPECT_EQ(brain.machine->currentState(), brain.speedState);
    for (const char* gone : {"StateFree", "StateEvade"})
        EXPECT_EQ(brain.machine->transState(gone), brain.speedState) << gone;

    struct Case {
        const char* difficulty;
        double rate;
    };
    for (Case c : {Case{"easy", 0.3}, {"normal", 0.3}, {"hard", 0.7}}) {
        setting("speed", c.difficulty);
        EXPECT_DOUBLE_EQ(raceBrain({5, 5}).attackPersonRate, c.rate) << c.difficulty;
    }
}

// The scan: the first shown check point of this robot's number over the board's gates in
// order; every hittable robot on the board (or only the human ones) wherever it stands, none
// off the board; only the danger its attacks queued; no item, box or free cell.
TEST_F(RaceBrain, ScanFindsItsCheckPointAndEnemiesAnywhere) {
    auto first = gate({8, 5}, {0, 1});
    auto second = gate({12, 9}, {1, 0});
    first[1]->hide();
    auto human = person({14, 13});
    human->isExist = true;
    auto other = computer({1, 13}, 2);
    other->isExist = true;
    auto away = person({3, 3}, 3);
    away->isExist = true;
    away->view->xPos(-40);  // pushed past the edge
    computer({2, 13}, 0)->isExist = false;
    item("SpeedProp", 6, 5);
    SpeedAIControl& brain = raceBrain({5, 5});
    brain.dangerArrAttack = {{4, 4}};

    struct Case {
        double rate;
        Cells enemies;
    };
    for (const Case& c : {Case{1, {{14, 13}}}, Case{0, {{14, 13}, {1, 13}}}}) {
        brain.attackPersonRate = c.rate;
        brain.updatePerceptions();
        EXPECT_EQ(brain.targetCheckPoint, second[0]);
        EXPECT_EQ(brain.otherRobotArr, c.enemies);
        EXPECT_TRUE(brain.propArr.empty());
        EXPECT_TRUE(brain.boxArr.empty());
        EXPECT_TRUE(brain.freeArr.empty());
    }
    EXPECT_TRUE(brain.dangerArr.empty());  // the queue went into the first scan only
    second[0]->hide();
    brain.updatePerceptions();
    EXPECT_EQ(brain.targetCheckPoint, nullptr);
}

// The race rule: an enemy in reach of a weapon gives an attack on most decisions, never with
// the race's own weapon; otherwise a target check point gives the race state, and nothing
// gives no name, so the race state starts no walk.
TEST_F(RaceBrain, RaceRule) {
    auto human = person({3, 5});
    human->isExist = true;
    SpeedAIControl& brain = raceBrain({7, 5});
    auto race = brain.speedState;
    struct Case {
        const char* weapon;
        bool checkPoint;
        int attacks;  // out of 100 decisions: about 70, or none
    };
    const Case cases[] = {{"lasergun", true, 70}, {"speedgun", true, 0}, {"speedgun", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.weapon) + (c.checkPoint ? " with" : " without"));
        robot->model->weapon = c.weapon;
        brain.updatePerceptions();
        brain.targetCheckPoint =
            c.checkPoint ? CheckPoint::create(game, 12, 5, nullptr, 1) : nullptr;
        int attacks = 0, races = 0, none = 0;
        for (int i = 0; i < 100; ++i) {
            race->aimBox.reset();  // a found target is not aimed at twice in a row
            const std::string next = race->checkTransitions();
            (next == "StateAttack" ? attacks : next == "StateSpeed" ? races : none) += 1;
        }
        if (c.attacks == 0)
            EXPECT_EQ(attacks, 0);
        else
            EXPECT_NEAR(attacks, c.attacks, 20);
        EXPECT_EQ(races, c.checkPoint ? 100 - attacks : 0);
        race->actionComplete = true;
        race->update();
        EXPECT_EQ(race->actionComplete, !c.checkPoint);
    }
}

// Left to run, the race brain walks its robot through its own check points in their order:
// each passage scores its player a point and shows the next one; an attack on the way, once
// done, hands back to the race.
TEST_F(RaceBrain, DrivesThroughItsCheckPointsInOrder) {
    auto human = person({9, 7});
    human->isExist = true;
    const Cells course{{9, 3}, {13, 7}, {9, 11}, {5, 7}};
    std::vector<std::shared_ptr<CheckPoint>> chain;
    for (CellPos at : course) chain.push_back(gate(at, {1})[0]);
    for (std::size_t i = 0; i < chain.size(); ++i) {
        chain[i]->nextCheckPoint(chain[(i + 1) % chain.size()]);
        if (i > 0) chain[i]->hide();
    }
    SpeedAIControl& brain = raceBrain({5, 3});
    robot->isExist = true;
    robot->model->weapon = "lasergun";
    struct Trigger : rt::Object {
        int downs = 0;
        void down() { ++downs; }
    };
    auto trigger = std::make_shared<Trigger>();
    robot->controller->bombHandler(rt::Delegate<>(trigger.get(), &Trigger::down));
    brain.start();
    auto player = robot->player();
    std::vector<CellPos> passedAt;
    for (int f = 0; f < 3000 && passedAt.size() < 6; ++f) {
        const int before = player->scoreData();
        frames(1);
        if (player->scoreData() > before) passedAt.push_back(cell());
    }
    ASSERT_EQ(passedAt.size(), 6u);
    for (std::size_t i = 0; i < passedAt.size(); ++i)
        EXPECT_EQ(passedAt[i], course[i % course.size()]) << i;
    EXPECT_GE(trigger->downs, 1);
    EXPECT_TRUE(chain[2]->isShow());
    EXPECT_FALSE(chain[1]->isShow());
}
