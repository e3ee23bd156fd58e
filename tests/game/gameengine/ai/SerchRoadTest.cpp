#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/maps/BoardFixture.h"
#include "tonvex/bombs/Bomb.h"
#include "tonvex/gameengine/ai/astar/Node.h"
#include "tonvex/gameengine/ai/astar/SerchRoad.h"
#include "tonvex/maps/Box.h"
#include "tonvex/utils/Direction.h"

using namespace tonvex;

namespace {

using Cells = std::vector<CellPos>;

class SerchRoadTest : public boardtest::Board {
protected:
    void wall(int x, int y) { map().addItem(make<Box>(), x, y); }
    AstartPath path(CellPos from, CellPos to) { return search.findPath(map(), from, to); }

    SerchRoad search{nullptr, nullptr};
};

}  // namespace

// Costs grow with the square of the straight distance; the own and the adjacent cell cost 0.
TEST_F(SerchRoadTest, StraightCorridorCosts) {
    struct Case {
        int distance, cost;
    };
    for (Case c : {Case{0, 0}, {1, 0}, {2, 1}, {3, 4}, {5, 16}, {10, 81}}) {
        SCOPED_TRACE(c.distance);
        AstartPath p = path({3, 7}, {3 + c.distance, 7});
        EXPECT_EQ(p.cost, c.cost);
        ASSERT_EQ(p.pathArray.size(), static_cast<std::size_t>(c.distance + 1));
        for (int i = 0; i <= c.distance; ++i)
            EXPECT_EQ(p.pathArray[static_cast<std::size_t>(i)], (CellPos{3 + i, 7}));
    }
}

// Among equal estimates the node inserted first is expanded first (down before right here), so
// on an open board the path goes down first; a search taking the latest would go right first.
TEST_F(SerchRoadTest, TiesGoToTheEarliestOpenNode) {
    AstartPath p = path({2, 2}, {4, 4});
    EXPECT_EQ(p.pathArray, (Cells{{2, 2}, {2, 3}, {2, 4}, {3, 4}, {4, 4}}));
    EXPECT_EQ(p.cost, 9);
}

// A goal under a box or a bomb is never reached, nor is a cell off the board; the robot's own
// cell is left even when its bomb blocks it.
TEST_F(SerchRoadTest, BlockedGoalsAndBlockedStart) {
    wall(8, 7);
    auto bomb = make<Bomb>();
    map().addBomb(3, 3, bomb);
    for (CellPos goal : {CellPos{8, 7}, CellPos{3, 3}, CellPos{-1, 3}, CellPos{17, 0}}) {
        AstartPath p = path({5, 7}, goal);
        EXPECT_EQ(p.cost, -1);
        EXPECT_TRUE(p.pathArray.empty());
    }
    AstartPath away = path({3, 3}, {3, 5});
    EXPECT_EQ(away.pathArray, (Cells{{3, 3}, {3, 4}, {3, 5}}));
    map().deleBomb(3, 3, bomb);
}

// A walled-in goal fails after everything reachable was expanded, and a later search on the
// same board starts from clean bookkeeping.
TEST_F(SerchRoadTest, FailedSearchLeavesNothingBehind) {
    for (CellPos c : {CellPos{9, 4}, CellPos{11, 4}, CellPos{10, 3}, CellPos{10, 5}})
        wall(c.x, c.y);
    EXPECT_EQ(path({2, 2}, {10, 4}).cost, -1);
    EXPECT_EQ(path({2, 2}, {4, 4}).cost, 9);
    EXPECT_EQ(path({2, 2}, {2, 5}).cost, 4);
}

// Every brain searches the same board nodes: a search after another brain's searches starts
// from clean bookkeeping too (its marks never match what the others left), so its path is the
// one a lone search finds.
TEST_F(SerchRoadTest, SearchesOfSeveralBrainsShareTheNodes) {
    wall(5, 6);
    wall(6, 5);
    const AstartPath lone = path({2, 2}, {9, 9});
    ASSERT_GT(lone.cost, 0);
    SerchRoad other{nullptr, nullptr};
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        for (SerchRoad* s : {&other, &search}) {
            const AstartPath p = s->findPath(map(), {2, 2}, {9, 9});
            EXPECT_EQ(p.cost, lone.cost);
            EXPECT_EQ(p.pathArray, lone.pathArray);
        }
        other.findPath(map(), {12, 3}, {3, 12});
    }
}

// Cells on a lying bomb's lines carry 50 times their estimate: the search walks around them
// when it can, and a path that must cross one carries that estimate.
TEST_F(SerchRoadTest, BombLinesAreAvoidedByCost) {
    auto bomb = make<Bomb>();
    bomb->bombPow(3);
    map().addBomb(2, 7, bomb);  // lines over row 7 (columns 0 to 5) and column 2
    AstartPath p = path({5, 3}, {5, 11});
    ASSERT_GT(p.cost, 0);
    for (std::size_t i = 1; i + 1 < p.pathArray.size(); ++i) {
        const CellPos c = p.pathArray[i];
        EXPECT_EQ(map().getNode(c.x, c.y)->costMultiplier, 1) << c.x << "," << c.y;
    }
    map().deleBomb(2, 7, bomb);

    // a corridor along row 12 with one burning cell: (3,12) 3, (4,12) (1 + 2) x 50, (5,12) 3
    for (int x = 0; x < 17; ++x) {
        wall(x, 11);
        wall(x, 13);
    }
    map().setNodeCost(4, 12, Map::FIRE_COST);
    AstartPath forced = path({2, 12}, {6, 12});
    EXPECT_EQ(forced.pathArray, (Cells{{2, 12}, {3, 12}, {4, 12}, {5, 12}, {6, 12}}));
    EXPECT_EQ(forced.cost, 156);
}

// A conveyor pushing right may be entered from any side but only left to the right, so the
// only way through it against its direction is closed.
TEST_F(SerchRoadTest, OneWayExits) {
    for (int x = 0; x < 17; ++x) {
        wall(x, 6);
        wall(x, 8);
    }
    map().setNodeDirection(6, 7, Direction::RIGHT);
    EXPECT_EQ(path({3, 7}, {9, 7}).cost, 25);
    EXPECT_EQ(path({9, 7}, {3, 7}).cost, -1);
    EXPECT_EQ(path({9, 7}, {6, 7}).cost, 4);  // entering it against its direction is allowed
}
