#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "game/gameengine/ai/BrainBoard.h"
#include "runtime/utils/Random.h"
#include "tonvex/gameengine/PersonPlayer.h"
#include "tonvex/gameengine/robot/AIRobot.h"
#include "tonvex/gameengine/robot/PersonRobot.h"
#include "tonvex/gameengine/robot/RobotController.h"

using namespace tonvex;

namespace {

using Cells = std::vector<CellPos>;

bool has(const Cells& cells, CellPos c) {
    return std::find(cells.begin(), cells.end(), c) != cells.end();
}
std::ptrdiff_t indexOf(const Cells& cells, CellPos c) {
    return std::find(cells.begin(), cells.end(), c) - cells.begin();
}

// A brain that counts its scans.
class CountingBrain : public FSMAIControl {
public:
    CountingBrain(const std::shared_ptr<AIRobot>& robot, int answerTime)
        : FSMAIControl(answerTime, {}, 0) {
        construct(robot);
    }
    void updatePerceptions() override {
        ++scans;
        FSMAIControl::updatePerceptions();
    }
    int scans = 0;
};

using Perception = aitest::BrainBoard;

}  // namespace

// The brain decides on its robot's first step and then every answer time + 1 steps.
TEST_F(Perception, DecisionClock) {
    struct Case {
        int answerTime;
        std::vector<int> decisionFrames;
    };
    for (const Case& c : {Case{10, {1, 12, 23}}, Case{0, {1, 2, 3}}}) {
        auto brain =
            std::make_shared<CountingBrain>(computer({5 + c.answerTime / 5, 5}), c.answerTime);
        std::vector<int> decided;
        for (int f = 1; f <= 23; ++f) {
            const int before = brain->scans;
            frames(1);
            if (brain->scans != before && decided.size() < 3) decided.push_back(f);
        }
        EXPECT_EQ(decided, c.decisionFrames) << c.answerTime;
        brain->del();
    }
}

// A bomb and its lines are danger, in line order step by step (left, right, down, up); a box
// ends a line without being danger; cells an attack queued join the danger list once; no danger
// cell is free. The robot on its own bomb finds its own cell first.
TEST_F(Perception, BombLinesAndQueuedCellsAreDanger) {
    FSMAIControl& brain = idleBrain({5, 5});
    wall(7, 5);
    bomb(5, 5, 2);
    brain.dangerArrAttack = {{8, 8}};
    brain.updatePerceptions();
    EXPECT_EQ(brain.dangerArr,
              (Cells{{5, 5}, {4, 5}, {6, 5}, {5, 6}, {5, 4}, {3, 5}, {5, 7}, {5, 3}, {8, 8}}));
    EXPECT_TRUE(brain.dangerArrAttack.empty());
    for (const CellPos& c : brain.dangerArr) EXPECT_FALSE(has(brain.freeArr, c));
    EXPECT_TRUE(has(brain.freeArr, {6, 6}));
    brain.updatePerceptions();
    EXPECT_FALSE(has(brain.dangerArr, {8, 8}));
    EXPECT_TRUE(has(brain.freeArr, {8, 8}));
}

// Each bomb's lines are traced afresh: a box between two bombs stops both from their own side
// and the far sides run in full. A bomb lying on a line traced earlier is not traced itself.
TEST_F(Perception, EachBombTracesItsOwnLines) {
    FSMAIControl& brain = idleBrain({5, 8});
    wall(5, 5, true);
    bomb(3, 5, 3);
    bomb(7, 5, 3);
    brain.updatePerceptions();
    for (CellPos c : {CellPos{4, 5}, {2, 5}, {1, 5}, {6, 5}, {8, 5}, {9, 5}, {10, 5}})
        EXPECT_TRUE(has(brain.dangerArr, c)) << c.x;
    EXPECT_FALSE(has(brain.dangerArr, {5, 5}));
    EXPECT_FALSE(has(brain.dangerArr, {0, 5}));
    EXPECT_TRUE(has(brain.boxArr, {5, 5}));

    // (6,5) is swept before (5,5) and its line covers it: the bomb at (5,5) stays untraced
    for (auto& b : bombs) game->map->deleBomb(b->xGrid(), b->yGrid(), b);
    bombs.clear();
    game->map->deleteItem(5, 5);
    bomb(6, 5, 1);
    bomb(5, 5, 2);
    brain.updatePerceptions();
    EXPECT_TRUE(has(brain.dangerArr, {5, 5}));
    EXPECT_FALSE(has(brain.dangerArr, {4, 5}));
    EXPECT_FALSE(has(brain.dangerArr, {5, 6}));
}

// The scan keeps to the board: in a corner at reach 5 it sees the 5 x 5 part of its square
// that lies inside the wall ring.
TEST_F(Perception, CornerSeesOnlyTheBoard) {
    FSMAIControl& brain = idleBrain({1, 1});
    brain.updatePerceptions();
    EXPECT_EQ(brain.freeArr.size(), 25u);
    for (const CellPos& c : brain.freeArr)
        EXPECT_TRUE(c.x >= 1 && c.x <= 5 && c.y >= 1 && c.y <= 5);
}

// A destructible box ends its column for the ring: with boxes right below the robot its own
// cell is examined only in the ring after the last of them.
TEST_F(Perception, BoxHidesItsColumnUntilTheNextRing) {
    FSMAIControl& brain = idleBrain({5, 5});
    wall(5, 6, true);
    brain.updatePerceptions();
    Cells free = brain.freeArr;
    EXPECT_GT(indexOf(free, {5, 5}), indexOf(free, {4, 4}));  // last cell of ring 1
    EXPECT_LT(indexOf(free, {5, 5}), indexOf(free, {3, 3}));  // last cell of ring 2

    wall(5, 7, true);
    brain.updatePerceptions();
    EXPECT_GT(indexOf(brain.freeArr, {5, 5}), indexOf(brain.freeArr, {3, 3}));
    EXPECT_EQ(brain.boxArr, (Cells{{5, 6}, {5, 7}}));
}

// Who is an enemy follows the mode, which items count follows the difficulty; coins always go
// on the coin list; an item of a class not allowed is neither an item nor a free cell.
TEST_F(Perception, EnemiesAndItemsByModeAndDifficulty) {
    struct Case {
        const char* mode;
        const char* difficulty;
        Cells enemies;
        Cells items;
    };
    const Case cases[] = {{"arcade", "hard", {{7, 5}}, {{6, 6}}},
                          {"kill", "easy", {{7, 5}, {3, 5}}, {}},
                          {"collect", "normal", {{7, 5}, {3, 5}}, {{6, 6}}}};
    auto human = person({7, 5});
    auto other = computer({3, 5});
    human->isExist = other->isExist = true;
    item("CoinProp", 5, 7);
    item("SpeedProp", 6, 6);
    item("LifeProp", 4, 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        setting(c.mode, c.difficulty);
        FSMAIControl& brain = idleBrain({5, 5});
        brain.updatePerceptions();
        EXPECT_EQ(brain.otherRobotArr, c.enemies);
        EXPECT_EQ(brain.propArr, c.items);
        EXPECT_EQ(brain.propCoinArr, (Cells{{5, 7}}));
        EXPECT_FALSE(has(brain.freeArr, {4, 4}));
        EXPECT_FALSE(has(brain.freeArr, {5, 7}));
    }
    human->isExist = false;  // a protected robot is no target
    FSMAIControl& brain = idleBrain({5, 5});
    brain.updatePerceptions();
    EXPECT_EQ(brain.otherRobotArr, (Cells{{3, 5}}));
}

// A brain-driven human player (self-play) gets a brain with each robot, on its own answer time
// and item classes; its robot takes synthetic keys instead of the keyboard and walks by itself,
// and in arcade it goes for the computer robots, not for the other human.
TEST_F(Perception, BrainDrivenHumanPlayer) {
    setting("arcade", "easy");
    auto player =
        std::make_shared<PersonPlayer>(game, Game::aiItemClasses("hard"), "hard", 0, 0, 10);
    player->brainDriven(true);
    players.push_back(player);
    player->addRobot(0, {5, 5}, 0);
    auto brain = player->fsmAIController;
    ASSERT_TRUE(brain);
    EXPECT_EQ(brain->answerTime(), 10);
    EXPECT_EQ(brain->aiAllowEatProp(), Game::aiItemClasses("hard"));
    auto robot = std::dynamic_pointer_cast<PersonRobot>(player->robot());
    ASSERT_TRUE(robot);
    EXPECT_TRUE(robot->synthetic());
    EXPECT_FALSE(robot->keyboard());
    EXPECT_EQ(robot->brain(), brain);

    auto other = person({7, 5}, 1);
    auto enemy = computer({3, 5}, 2);
    robot->isExist = other->isExist = enemy->isExist = true;
    brain->updatePerceptions();
    EXPECT_EQ(brain->otherRobotArr, (Cells{{3, 5}}));

    const double x = robot->view->xPos(), y = robot->view->yPos();
    frames(60);
    EXPECT_TRUE(robot->view->xPos() != x || robot->view->yPos() != y);

    player->deleteRobot();
    EXPECT_TRUE(brain->released());
    EXPECT_FALSE(player->fsmAIController);
    EXPECT_TRUE(robot->_aiFuncArr.empty());
}

// A reach grown without bound costs no more than the ring ceiling, and the ceiling still finds
// every box of a column of boxes, each of which hides the next from one ring to the following.
TEST_F(Perception, GrownReachStopsAtTheCeiling) {
    FSMAIControl& brain = idleBrain({1, 7});
    for (int y = 1; y < 14; ++y) wall(15, y, true);
    brain.findRange = 1000000;
    brain.updatePerceptions();
    EXPECT_EQ(brain.boxArr.size(), 13u);
    EXPECT_EQ(brain.findRange, 1000000);
}

// The computer player gives each robot it makes a new brain, which decides only while the
// robot is in play and moving, and is released before the robot goes.
TEST_F(Perception, OneBrainPerRobotOfTheComputerPlayer) {
    auto player = std::make_shared<AIPlayer>(game, Game::aiItemClasses("hard"), "hard", 0, 0, 10);
    players.push_back(player);
    player->addRobot(2, {3, 3}, 1);
    auto first = player->fsmAIController;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->answerTime(), 10);
    EXPECT_EQ(first->aiAllowEatProp(), Game::aiItemClasses("hard"));
    auto robot = std::dynamic_pointer_cast<AIRobot>(player->robot());
    const auto deciding = [&] {
        return std::find(robot->_aiFuncArr.begin(), robot->_aiFuncArr.end(),
                         rt::Delegate<>(first.get(), &FSMAIControl::update)) !=
               robot->_aiFuncArr.end();
    };
    EXPECT_TRUE(deciding());
    robot->controller->robotMoveStop();
    EXPECT_FALSE(deciding());
    robot->controller->robotMoveStart();
    EXPECT_TRUE(deciding());
    player->robotDead();
    EXPECT_FALSE(deciding());
    player->robotRelive();
    EXPECT_TRUE(deciding());

    player->deleteRobot();
    EXPECT_TRUE(first->released());
    EXPECT_FALSE(player->fsmAIController);
    player->reStartRobot();
    ASSERT_TRUE(player->fsmAIController);
    EXPECT_NE(player->fsmAIController, first);
    player->deleteRobot();
}

namespace {

struct Sweep {
    Cells danger, coins, items, boxes, free;
};

// The scan as the plain ring sweep: every ring's whole square, off-board cells skipped, no
// ceiling and no shortcut. The brain's scan must give the same lists in the same order.
Sweep ringSweep(const Map& map, CellPos o, int findRange, const std::vector<std::string>& allowed) {
    Sweep s;
    bool seen[17][15] = {};
    for (int r = 1; r < findRange; ++r) {
        for (int dx = r; dx >= -r; --dx) {
            for (int dy = r; dy >= -r; --dy) {
                const int x = o.x + dx, y = o.y + dy;
                if (Map::isOutofScene(x, y) || seen[x][y]) continue;
                seen[x][y] = true;
                if (auto bomb = map.getBomb(x, y)) {
                    s.danger.push_back({x, y});
                    const int lx[] = {-1, 1, 0, 0}, ly[] = {0, 0, 1, -1};
                    bool open[] = {true, true, true, true};
                    for (int k = 1; k <= bomb->bombPow(); ++k) {
                        for (int d = 0; d < 4; ++d) {
                            const int cx = x + lx[d] * k, cy = y + ly[d] * k;
                            if (!open[d]) continue;
                            if (Map::isOutofScene(cx, cy) || map.getBox(cx, cy)) {
                                open[d] = false;
                                continue;
                            }
                            s.danger.push_back({cx, cy});
                            seen[cx][cy] = true;
                        }
                    }
                } else if (auto item = map.getProp(x, y)) {
                    if (item->kind() == "CoinProp")
                        s.coins.push_back({x, y});
                    else if (std::find(allowed.begin(), allowed.end(), item->kind()) !=
                             allowed.end())
                        s.items.push_back({x, y});
                } else if (auto box = map.getBox(x, y)) {
                    if (box->isExist) {
                        s.boxes.push_back({x, y});
                        break;
                    }
                } else if (!map.isBlock(x, y)) {
                    s.free.push_back({x, y});
                }
            }
        }
    }
    std::erase_if(s.free, [&](CellPos c) { return has(s.danger, c); });
    return s;
}

}  // namespace

// On random boards of boxes, walls, bombs and items, from any cell and at any reach (grown far
// past the ring ceiling too), the scan gives exactly the lists of the plain ring sweep.
TEST_F(Perception, ScanMatchesThePlainRingSweep) {
    const char* kinds[] = {"CoinProp", "SpeedProp", "LifeProp", "PowProp"};
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        TearDown();
        SetUp();
        runtime().seedRandom(seed);
        const auto pick = [](int n) { return static_cast<int>(rt::random() * n); };
        for (int x = 1; x < 16; ++x) {
            for (int y = 1; y < 14; ++y) {
                const double roll = rt::random();
                if (roll < 0.35)
                    wall(x, y, true);
                else if (roll < 0.45)
                    wall(x, y);
                else if (roll < 0.5)
                    bomb(x, y, 1 + pick(4));
                else if (roll < 0.55)
                    item(kinds[pick(4)], x, y);
            }
        }
        for (int findRange : {2, 5, 9, 20, 45}) {
            const CellPos at{pick(17), pick(15)};
            FSMAIControl& brain = idleBrain(at);
            brain.findRange = findRange;
            brain.updatePerceptions();
            const Sweep want = ringSweep(*game->map, at, findRange, brain.aiAllowEatProp());
            SCOPED_TRACE(testing::Message()
                         << seed << " at " << at.x << "," << at.y << " reach " << findRange);
            EXPECT_EQ(brain.dangerArr, want.danger);
            EXPECT_EQ(brain.propCoinArr, want.coins);
            EXPECT_EQ(brain.propArr, want.items);
            EXPECT_EQ(brain.boxArr, want.boxes);
            EXPECT_EQ(brain.freeArr, want.free);
        }
    }
}
