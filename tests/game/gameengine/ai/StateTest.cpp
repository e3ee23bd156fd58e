#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/gameengine/ai/BrainBoard.h"
#include "tonvex/gameengine/ai/AIEvent.h"
#include "tonvex/gameengine/ai/Action.h"
#include "tonvex/gameengine/ai/state/StateEvade.h"
#include "tonvex/gameengine/ai/state/StateFree.h"
#include "tonvex/gameengine/robot/AIInteractiveController.h"
#include "tonvex/gameengine/robot/AIRobot.h"
#include "tonvex/maps/platform/SlideTablePlatForm.h"
#include "tonvex/utils/Direction.h"

using namespace tonvex;

namespace {

using Cells = std::vector<CellPos>;

class States : public aitest::BrainBoard {
protected:
    CellPos cell() const { return {robot->view->xGrid(), robot->view->yGrid()}; }
};

// Counts the synthetic key events a robot's input controller receives.
struct KeyCounter : rt::Object {
    int events = 0;
    void heard(rt::Event&) { ++events; }
};

}  // namespace

// The chances of noticing danger and of going for a coin in collect mode follow the
// difficulty of the settings; an unknown difficulty always notices and always goes.
TEST_F(States, ChancesByDifficulty) {
    struct Case {
        const char* difficulty;
        double danger, coins;
    };
    for (Case c : {Case{"easy", 0.9, 0.6}, {"normal", 0.95, 0.8}, {"hard", 1, 1}, {"x", 1, 1}}) {
        setting("arcade", c.difficulty);
        FSMAIControl& brain = idleBrain({5, 5});
        for (const char* name : {"StateFree", "StateEvade", "StateBox", "StateAttack"}) {
            auto s = state(brain, name);
            ASSERT_TRUE(s) << name;
            EXPECT_DOUBLE_EQ(s->dangePerceive, c.danger) << c.difficulty;
            EXPECT_DOUBLE_EQ(s->coinsGet, c.coins) << c.difficulty;
        }
    }
}

// The transition rule by difficulty and mode: danger first, then in collect mode a coin, then
// an allowed item; easy robots may take only coins, so an item leaves them wandering.
TEST_F(States, TransitionRuleByDifficultyAndMode) {
    struct Case {
        const char* mode;
        const char* difficulty;
        bool danger;
        std::string next;
        Cells target;
    };
    const Case cases[] = {
        {"arcade", "easy", false, "StateFree", {}},
        {"arcade", "hard", false, "StateGetItem", {{8, 5}}},
        {"collect", "easy", false, "StateGetItem", {{5, 8}}},
        {"collect", "hard", false, "StateGetItem", {{5, 8}}},
        {"arcade", "hard", true, "StateEvade", {}},
    };
    item("CoinProp", 5, 8);
    item("SpeedProp", 8, 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.difficulty);
        setting(c.mode, c.difficulty);
        FSMAIControl& brain = idleBrain({5, 5});
        auto free = state(brain, "StateFree");
        // easy notices a coin in collect mode with chance 0.6: give it a few decisions
        std::string next;
        for (int tries = 0; tries < 20 && next != c.next; ++tries) {
            brain.dangerArrAttack = c.danger ? Cells{{5, 5}} : Cells{};
            brain.updatePerceptions();
            next = free->checkTransitions();
        }
        EXPECT_EQ(next, c.next);
        if (!c.danger) {
            EXPECT_EQ(AbstractState::targetedPosition, c.target);
        }
    }
}

// The machine counts repeated choices over its whole life: the second repeat, even of another
// state, enters the free state, and the count starts again.
TEST_F(States, EverySecondRepeatForcesTheFreeState) {
    struct Scripted : IState {
        std::vector<std::string> answers;
        std::string log;
        std::string id;
        void init() override {}
        std::string checkTransitions() override {
            if (answers.empty()) return {};
            std::string a = answers.front();
            answers.erase(answers.begin());
            return a;
        }
        void enter() override { log += "+" + id; }
        void update() override {}
        void del() override {}
        void exit() override { log += "-" + id; }
    };
    auto free = std::make_shared<Scripted>(), a = std::make_shared<Scripted>(),
         b = std::make_shared<Scripted>();
    free->id = "F";
    a->id = "A";
    b->id = "B";
    free->answers = {"A"};
    a->answers = {"A", "B"};         // first repeat; then a change
    b->answers = {"B", "StateBox"};  // second repeat: forced free
    FSMMachine machine(nullptr);
    machine.addState("StateFree", free);
    machine.addState("A", a);
    machine.addState("B", b);
    machine.setDefaultState(free);
    for (int i = 0; i < 4; ++i) machine.update();
    EXPECT_EQ(free->log, "+F-F+F");
    EXPECT_EQ(a->log, "+A-A");
    EXPECT_EQ(b->log, "+B-B");
    EXPECT_EQ(machine.currentState(), free);
    EXPECT_EQ(machine.stateRepeat, 0);
    EXPECT_EQ(machine.transState("nothing"), free);
}

// Five decisions of the free state without a free cell widen the scan from 5 to 10 rings; the
// next one that finds a cell sets it back and walks there.
TEST_F(States, FreeStateWidensItsReachUntilItFindsACell) {
    wall(2, 1);
    wall(1, 2);
    FSMAIControl& brain = idleBrain({1, 1});
    auto free = state(brain, "StateFree");
    for (int i = 0; i < 5; ++i) {
        brain.updatePerceptions();
        free->update();
    }
    EXPECT_EQ(brain.findRange, 10);
    game->map->deleteItem(2, 1);
    game->map->blockNode(2, 1, false);
    brain.updatePerceptions();
    free->update();
    EXPECT_EQ(brain.findRange, 5);
    EXPECT_FALSE(free->actionComplete);
}

// With no weapon the robot walks next to a box, drops its bomb there and flees off the bomb's
// lines, on open ground and from a dead end, whatever the random draws.
TEST_F(States, DropsABombAndLeavesItsLines) {
    struct Case {
        CellPos start;
        std::vector<CellPos> walls;
        CellPos box;
    };
    const Case cases[] = {
        {{4, 7}, {}, {7, 7}},
        // a corridor along row 3 whose only way out is down at its far end
        {{2, 3},
         {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {1, 4}, {2, 4}, {3, 4}, {4, 4}},
         {1, 3}},
    };
    for (const Case& c : cases) {
        for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
            SCOPED_TRACE(seed);
            TearDown();
            SetUp();
            runtime().seedRandom(seed);
            for (CellPos w : c.walls) wall(w.x, w.y);
            wall(c.box.x, c.box.y, true);
            robot = computer(c.start);
            auto brain = brainFor(robot, 30);  // no decision while it flees
            std::shared_ptr<Bomb> dropped;
            for (int f = 0; f < 240 && !dropped; ++f) {
                frames(1);
                if (!robot->model->bombArr.empty())
                    dropped = std::dynamic_pointer_cast<Bomb>(robot->model->bombArr.front());
            }
            ASSERT_TRUE(dropped);
            const CellPos b{dropped->xGrid(), dropped->yGrid()};
            const auto onLines = [&](CellPos p) {
                return (p.x == b.x && std::abs(p.y - b.y) <= 1) ||
                       (p.y == b.y && std::abs(p.x - b.x) <= 1);
            };
            runtime().advanceTime(60);
            ASSERT_FALSE(brain->action->stepArray().empty());
            EXPECT_FALSE(onLines(brain->action->stepArray().back()));
            frames(60);
            EXPECT_FALSE(onLines(cell())) << cell().x << "," << cell().y;
            game->map->deleBomb(b.x, b.y, dropped);
        }
    }
}

// del releases the states and every real-time delay of the brain: after it, no pending own-cell
// answer, strike, flight or action timer presses a key, and the released brain can be freed.
TEST_F(States, DelCancelsEveryTimer) {
    for (int stopAfterMs : {0, 120, 160, 1000}) {
        SCOPED_TRACE(stopAfterMs);
        TearDown();
        SetUp();
        wall(6, 7, true);
        robot = computer({5, 7});  // next to the box: it strikes from where it stands
        auto counter = std::make_shared<KeyCounter>();
        for (const char* type : {AIEvent::key_Down, AIEvent::key_Up})
            robot->synthetic()->addEventListener(type, counter.get(), &KeyCounter::heard);
        auto held = brainFor(robot, 5);
        frames(1);
        runtime().advanceTime(stopAfterMs);
        held->del();
        brains.clear();
        std::dynamic_pointer_cast<AIPlayer>(robot->player())->fsmAIController.reset();
        // still referenced, yet released: nothing may run into it
        const int heard = counter->events;
        const auto bombsBefore = robot->model->bombNum;
        runtime().advanceTime(5000);
        frames(30);
        EXPECT_EQ(counter->events, heard);
        EXPECT_EQ(robot->model->bombNum, bombsBefore);
        EXPECT_TRUE(robot->_aiFuncArr.empty());
        std::weak_ptr<FSMAIControl> gone = held;
        held.reset();
        EXPECT_TRUE(gone.expired());
        runtime().advanceTime(5000);
        frames(30);
    }
}

namespace {

// Stands in for what the fire key does (a bomb or the weapon in hand).
struct Trigger : rt::Object {
    int downs = 0, ups = 0;
    void down() { ++downs; }
    void up() { ++ups; }
};

class Strikes : public States {
protected:
    // A computer robot at (5,5) holding `weapon`, a hittable human at (3,5) in its row.
    void arm(const std::string& weapon) {
        human = person({3, 5});
        human->isExist = true;
        robot = computer({5, 5});
        robot->model->weapon = weapon;
        robot->controller->bombHandler(rt::Delegate<>(trigger.get(), &Trigger::down));
        robot->controller->bombHandler_up(rt::Delegate<>(trigger.get(), &Trigger::up));
        brain = brainFor(robot, 30);
    }
    bool fireWithin(int frameLimit) {
        for (int f = 0; f < frameLimit && !trigger->downs; ++f) frames(1);
        return trigger->downs > 0;
    }
    std::shared_ptr<AbstractState> attack() const { return state(*brain, "StateAttack"); }

    std::shared_ptr<Trigger> trigger = std::make_shared<Trigger>();
    std::shared_ptr<FSMAIControl> brain;
    std::shared_ptr<PersonRobot> human;
};

}  // namespace

// Each weapon strikes its own way at the end of the walk to the firing cell: beams turn and
// fire once and are ready at once; a bomb is dropped and the robot flees 50 ms later; the water
// gun is held for a second; a grenade marks the firing cell's open sides as danger and the
// flight keeps off them.
TEST_F(Strikes, ByWeapon) {
    struct Case {
        std::string weapon;
        CellPos firing;
        bool flees;
    };
    const Case cases[] = {{"lasergun", {4, 5}, false},
                          {"", {4, 5}, true},
                          {"watergun", {4, 5}, false},
                          {"Grenade", {6, 5}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weapon);
        TearDown();
        SetUp();
        trigger = std::make_shared<Trigger>();
        arm(c.weapon);
        ASSERT_TRUE(fireWithin(150));
        EXPECT_EQ(cell(), c.firing);
        EXPECT_EQ(robot->model->robotDirect, "_Left");
        EXPECT_EQ(trigger->downs, 1);
        if (c.weapon == "watergun") {
            EXPECT_EQ(trigger->ups, 0);
            runtime().advanceTime(900);
            EXPECT_EQ(trigger->ups, 0);
            EXPECT_FALSE(attack()->actionComplete);
            runtime().advanceTime(150);
        }
        EXPECT_EQ(trigger->ups, 1);
        runtime().advanceTime(60);
        const CellPos end = brain->action->stepArray().back();
        if (c.flees) {
            EXPECT_NE(end, c.firing);
            EXPECT_FALSE(attack()->actionComplete);
        } else {
            EXPECT_EQ(end, c.firing);
            EXPECT_TRUE(attack()->actionComplete);
        }
        if (c.weapon == "Grenade") {
            const Cells sides{{6, 4}, {6, 6}, {5, 5}, {7, 5}};
            for (CellPos s : sides) {
                EXPECT_NE(end, s);
                EXPECT_NE(std::find(brain->dangerArr.begin(), brain->dangerArr.end(), s),
                          brain->dangerArr.end());
            }
        }
    }
}

// With every allowed bomb on the board no attack walk starts; once one is back it does, at a
// target other than the one it aimed at last.
TEST_F(Strikes, NoAttackWalkWhileEveryBombIsOut) {
    arm("");
    robot->model->bombNum = robot->model->allowBomb;
    frames(100);
    EXPECT_EQ(trigger->downs, 0);
    robot->model->bombNum = 0;
    human->view->yPos(7 * 30);
    human->updateRobotPosition();
    EXPECT_TRUE(fireWithin(200));
}

// The 2000 ms action timer frees the machine from a walk that takes too long. A walk restarts
// it, except the box state's, which keeps the rhythm it had since the state was entered; the
// timer is real time, so it runs also while no frame does.
TEST_F(States, ActionTimerEndsLongWalks) {
    struct Case {
        const char* name;
        double completeAfterWalkMs;
    };
    for (Case c : {Case{"StateBox", 500}, {"StateFree", 2000}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        wall(6, 7, true);
        FSMAIControl& brain = idleBrain({2, 7});
        auto s = state(brain, c.name);
        s->enter();
        runtime().advanceTime(1500);
        brain.updatePerceptions();
        s->update();
        ASSERT_FALSE(s->actionComplete);
        runtime().advanceTime(c.completeAfterWalkMs - 1);
        EXPECT_FALSE(s->actionComplete);
        runtime().advanceTime(2);
        EXPECT_TRUE(s->actionComplete);
        s->exit();
    }
}

// A conveyor cell is never a firing cell nor a drawn target, although the refused firing cell
// still sets the aim; the draw skips it without a search, so it stays in the list.
TEST_F(States, ConveyorCellsAreRefused) {
    wall(6, 7, true);
    SlideTablePlatForm::create(game, 5, 7, Direction::UP);
    FSMAIControl& brain = idleBrain({2, 7});
    brain.updatePerceptions();
    auto box = state(brain, "StateBox");
    box->updateWeapons();
    auto firing = box->searchBombPos(brain.boxArr);
    ASSERT_TRUE(firing);
    EXPECT_NE(*firing, (CellPos{5, 7}));
    EXPECT_EQ(box->aimBox, (CellPos{6, 7}));
    Cells only{{5, 7}};
    EXPECT_FALSE(box->getBestPosition(only, 1500));
    EXPECT_EQ(only.size(), 1u);
}
