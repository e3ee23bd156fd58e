#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "game/maps/BoardFixture.h"
#include "runtime/utils/Random.h"
#include "tonvex/TonvexConst.h"
#include "tonvex/gameengine/SheepRobot.h"
#include "tonvex/maps/Map.h"

using namespace tonvex;
using boardtest::Board;
using boardtest::StandingRobot;
using boardtest::token;

namespace {

struct Occupant {
    const char* what;
    std::function<void(Map&, const GamePtr&, int, int)> place;
    bool block;
    bool empty;
};

}  // namespace

// What each kind of occupant makes of its cell, for the board's queries.
TEST_F(Board, QueriesForEachKindOfOccupant) {
    const Occupant cases[] = {
        {"nothing", [](Map&, const GamePtr&, int, int) {}, false, true},
        {"box",
         [](Map& m, const GamePtr& g, int x, int y) { m.addItem(std::make_shared<Box>(g), x, y); },
         true, false},
        {"bomb",
         [](Map& m, const GamePtr& g, int x, int y) { m.addBomb(x, y, std::make_shared<Bomb>(g)); },
         true, false},
        {"cart",
         [](Map& m, const GamePtr& g, int x, int y) {
             m.setTramcar(x, y, std::make_shared<Tractor>(g));
         },
         true, false},
        {"floor tile",
         [](Map& m, const GamePtr& g, int x, int y) {
             m.addItem(std::make_shared<AbstractPlatForm>(g), x, y);
         },
         true, true},
        {"item",
         [](Map& m, const GamePtr& g, int x, int y) {
             m.addItem(std::make_shared<AbstractItem>(g), x, y);
         },
         false, true},
        {"robot",
         [](Map& m, const GamePtr& g, int x, int y) {
             m.setRobot(x, y, std::make_shared<StandingRobot>(g));
         },
         false, true},
    };
    int x = 1;
    for (const Occupant& c : cases) {
        SCOPED_TRACE(c.what);
        c.place(map(), game, x, 3);
        EXPECT_EQ(map().isBlock(x, 3), c.block);
        EXPECT_EQ(map().isEmpty(x, 3), c.empty);
        EXPECT_EQ(map().getNode(x, 3)->isBlock, !c.empty);  // floor tiles never block a node
        ++x;
    }
    // Objects registered on a cell take its position.
    auto box = map().getBox(2, 3);
    EXPECT_EQ(box->xPos(), 60);
    EXPECT_EQ(box->yPos(), 90);
    EXPECT_EQ(box->xGrid(), 2);

    // getItem: box, else bomb, else cart, else floor tile; items do not count.
    auto tile = std::make_shared<AbstractPlatForm>(game);
    auto bomb = std::make_shared<Bomb>(game);
    map().addItem(tile, 9, 9);
    EXPECT_EQ(map().getItem(9, 9), tile);
    map().addBomb(9, 9, bomb);
    EXPECT_EQ(map().getItem(9, 9), bomb);
    map().addItem(std::make_shared<AbstractItem>(game), 10, 9);
    EXPECT_EQ(map().getItem(10, 9), nullptr);
    EXPECT_NE(map().getProp(10, 9), nullptr);

    // Cell corners and their fixed values.
    EXPECT_EQ(map().getGrid(16, 14)->x, 183 + 30 * 16);
    EXPECT_EQ(map().getGrid(16, 14)->y, 40 + 30 * 14);
    EXPECT_EQ(map().getResistance(4, 4), 0.6);
}

// Off the board a cell reads as a fixed wall with nothing in it, and no update changes anything.
TEST_F(Board, OffBoardCells) {
    EXPECT_FALSE(map().isBlock(-1, 5));
    EXPECT_FALSE(map().isEmpty(-1, 5));
    EXPECT_TRUE(Map::isOutofScene(17, 0));
    EXPECT_TRUE(Map::isOutofScene(0, 15));
    EXPECT_TRUE(Map::isOutofScene(-1, 0));
    EXPECT_FALSE(Map::isOutofScene(16, 14));
    EXPECT_FALSE(Map::isOutofScene(0, 0));

    auto bomb = std::make_shared<Bomb>(game);
    auto robot = this->robot();
    const std::pair<int, int> cells[] = {{-1, 5}, {17, 0}, {0, 15}, {5, -1}, {100, 100}};
    for (auto [x, y] : cells) {
        SCOPED_TRACE(::testing::Message() << x << "," << y);
        map().addItem(std::make_shared<Box>(game), x, y);
        map().addItem(std::make_shared<AbstractItem>(game), x, y);
        map().addItem(std::make_shared<AbstractPlatForm>(game), x, y);
        map().addBomb(x, y, bomb);
        map().deleBomb(x, y, bomb);
        map().moveBomb(x, y, 3, 3, bomb);
        map().moveBomb(3, 3, x, y, bomb);
        map().setTramcar(x, y, std::make_shared<Tractor>(game));
        map().deleTramcar(x, y);
        map().deleteItem(x, y);
        map().setRobot(x, y, robot);
        map().deleRobot(x, y, robot);
        map().setFire(x, y, true);
        map().setNodeCost(x, y, 9);
        map().blockNode(x, y, true);
        map().setNodeDirection(x, y, "_Up");
        map().setFixedBox(x, y, 0);
        map().addProp(x, y, std::make_shared<AbstractItem>(game));
        map().deleProp(x, y);
        EXPECT_EQ(map().getItem(x, y), nullptr);
        EXPECT_EQ(map().getBomb(x, y), nullptr);
        EXPECT_EQ(map().getProp(x, y), nullptr);
        EXPECT_EQ(map().getGrid(x, y), nullptr);
        EXPECT_EQ(map().getNode(x, y), nullptr);
        EXPECT_TRUE(map().getRobot(x, y).empty());
        EXPECT_FALSE(map().getFire(x, y));
        EXPECT_EQ(map().getFixedBox(x, y), 1);
    }
    // The board itself is unchanged.
    for (int cx = 0; cx < 17; ++cx)
        for (int cy = 0; cy < 15; ++cy) {
            ASSERT_TRUE(map().isEmpty(cx, cy));
            ASSERT_EQ(map().getNode(cx, cy)->costMultiplier, 1);
        }
}

// A new bomb raises the path cost of the cells its blast will reach; only a box stops an arm.
TEST_F(Board, BlastPathCosts) {
    map().addItem(std::make_shared<Box>(game), 3, 5);
    auto other = std::make_shared<Bomb>(game);
    map().addBomb(7, 5, other);
    for (int x = 0; x < 17; ++x) map().setNodeCost(x, 5, 1);  // forget the other bomb's arms
    for (int y = 0; y < 15; ++y) map().setNodeCost(7, y, 1);

    auto bomb = std::make_shared<Bomb>(game);
    bomb->bombPow(3);
    map().addBomb(5, 5, bomb);
    auto cost = [&](int x, int y) { return map().getNode(x, y)->costMultiplier; };
    EXPECT_EQ(cost(4, 5), Map::FIRE_COST);
    EXPECT_EQ(cost(3, 5), 1);  // the box closes the arm and keeps its factor
    EXPECT_EQ(cost(2, 5), 1);
    EXPECT_EQ(cost(6, 5), Map::FIRE_COST);
    EXPECT_EQ(cost(7, 5), Map::FIRE_COST);  // a bomb does not close an arm
    EXPECT_EQ(cost(8, 5), Map::FIRE_COST);
    EXPECT_EQ(cost(9, 5), 1);
    EXPECT_EQ(cost(5, 2), Map::FIRE_COST);
    EXPECT_EQ(cost(5, 8), Map::FIRE_COST);
    EXPECT_EQ(cost(5, 5), 1);  // its own cell is blocked and keeps its factor
    EXPECT_TRUE(map().getNode(5, 5)->isBlock);

    // Near the edge the arms stop at the board's border.
    auto corner = std::make_shared<Bomb>(game);
    corner->bombPow(5);
    map().addBomb(0, 14, corner);
    EXPECT_EQ(cost(0, 9), Map::FIRE_COST);
    EXPECT_EQ(cost(5, 14), Map::FIRE_COST);
}

// Bomb entries change only for the bomb they hold: a stale bomb clearing or moving "its" cell
// must not touch the bomb that stands there now.
TEST_F(Board, BombEntriesAreClearedAndMovedByIdentity) {
    auto first = std::make_shared<Bomb>(game);
    auto second = std::make_shared<Bomb>(game);
    map().addBomb(4, 4, first);
    map().addBomb(4, 4, second);  // the second takes the cell's entry
    map().deleBomb(4, 4, first);
    EXPECT_EQ(map().getBomb(4, 4), second);
    EXPECT_TRUE(map().getNode(4, 4)->isBlock);
    map().moveBomb(4, 4, 6, 4, first);
    EXPECT_EQ(map().getBomb(4, 4), second);
    EXPECT_EQ(map().getBomb(6, 4), nullptr);

    map().moveBomb(4, 4, 6, 4, second);
    EXPECT_EQ(map().getBomb(6, 4), second);
    EXPECT_EQ(map().getBomb(4, 4), nullptr);
    EXPECT_FALSE(map().getNode(4, 4)->isBlock);
    EXPECT_EQ(second->registeredX(), 6);
    EXPECT_EQ(second->xPos(), 180);
    EXPECT_EQ(second->xGrid(), 6);

    // A cart keeps the node blocked when the bomb leaves.
    map().setTramcar(8, 8, std::make_shared<Tractor>(game));
    map().addBomb(8, 8, first);
    map().deleBomb(8, 8, first);
    EXPECT_TRUE(map().getNode(8, 8)->isBlock);
    map().deleTramcar(8, 8);
    EXPECT_FALSE(map().getNode(8, 8)->isBlock);
}

// A broken box's cell is empty at once while its node stays blocked.
TEST_F(Board, DeleteItemLeavesTheNodeBlocked) {
    map().addItem(std::make_shared<Box>(game), 2, 2);
    map().deleteItem(2, 2);
    EXPECT_TRUE(map().isEmpty(2, 2));
    EXPECT_FALSE(map().isBlock(2, 2));
    EXPECT_TRUE(map().getNode(2, 2)->isBlock);
}

TEST_F(Board, RobotRegistrationAndSheepList) {
    auto robot = this->robot();
    map().setRobot(3, 3, robot);
    map().setRobot(3, 3, robot);
    map().deleRobot(3, 3, this->robot());
    EXPECT_EQ(map().getRobot(3, 3).size(), 1u);
    // The copy-free views see the same list.
    const auto visited = [&](int x, int y) {
        std::vector<std::shared_ptr<AbstractRobot>> seen;
        map().eachRobot(x, y, [&](const auto& r) { seen.push_back(r); });
        return seen;
    };
    EXPECT_TRUE(map().hasRobot(3, 3));
    EXPECT_EQ(visited(3, 3), map().getRobot(3, 3));
    EXPECT_FALSE(map().hasRobot(-1, 3));
    EXPECT_TRUE(visited(-1, 3).empty());
    map().deleRobot(3, 3, robot);
    EXPECT_TRUE(map().getRobot(3, 3).empty());
    EXPECT_FALSE(map().hasRobot(3, 3));
    // The cell does not keep a robot alive: one freed without leaving it drops out.
    map().setRobot(3, 3, robot);
    std::weak_ptr<AbstractRobot> gone = robot;
    robot.reset();
    EXPECT_TRUE(gone.expired());
    EXPECT_TRUE(map().getRobot(3, 3).empty());
    EXPECT_FALSE(map().hasRobot(3, 3));
    EXPECT_TRUE(visited(3, 3).empty());

    // Each sheep joins the list as it is made; the board's end takes the rest with it.
    auto a = SheepRobot::create(game, 0, 4, 4), b = SheepRobot::create(game, 1, 6, 6),
         c = SheepRobot::create(game, 2, 8, 8);
    EXPECT_EQ(map().sheepsArr, (std::vector<std::shared_ptr<SheepRobot>>{a, b, c}));
    map().deleteSheep(b);
    EXPECT_EQ(map().sheepsArr, (std::vector<std::shared_ptr<SheepRobot>>{a, c}));
    b->dispose();
    map().dispose();
    EXPECT_TRUE(a->disposed() && c->disposed());
    EXPECT_TRUE(map().sheepsArr.empty());
}

namespace {

// Every cell of columns 1 to 16 and rows 1 to 14 made unusable for random placement, in turns
// of the different reasons, except the cells listed. Returns the cells that got an item.
// The robots registered stay in `robots`: the board does not keep them.
std::set<std::pair<int, int>> fillBoardExcept(Map& map, const GamePtr& game,
                                              const std::set<std::pair<int, int>>& keep,
                                              std::vector<std::shared_ptr<AbstractRobot>>& robots) {
    std::set<std::pair<int, int>> items;
    int reason = 0;
    for (int x = 1; x < 17; ++x)
        for (int y = 1; y < 15; ++y) {
            if (keep.count({x, y})) continue;
            switch (reason++ % 7) {
                case 0:
                    map.addItem(std::make_shared<Box>(game), x, y);
                    break;
                case 1:
                    map.addBomb(x, y, std::make_shared<Bomb>(game));
                    break;
                case 2:
                    map.setTramcar(x, y, std::make_shared<Tractor>(game));
                    break;
                case 3:
                    map.addItem(std::make_shared<AbstractPlatForm>(game), x, y);
                    break;
                case 4:
                    map.addItem(std::make_shared<AbstractItem>(game), x, y);
                    items.insert({x, y});
                    break;
                case 5:
                    robots.push_back(std::make_shared<StandingRobot>(game));
                    map.setRobot(x, y, robots.back());
                    break;
                default:
                    map.getGrid(x, y)->quickSandOrgan = token<QuickSand>();
                    break;
            }
        }
    return items;
}

}  // namespace

// Random items and coins land only on free cells of columns 1 to 16 and rows 1 to 14, on
// distinct cells, as many as there are when fewer are free than asked.
TEST_F(Board, RandomPlacementOnlyOnFreeCells) {
    std::vector<std::shared_ptr<AbstractRobot>> robots;
    auto items = fillBoardExcept(map(), game, {{16, 14}, {5, 7}}, robots);
    map().createCoins(4);
    EXPECT_NE(map().getProp(16, 14), nullptr);
    EXPECT_NE(map().getProp(5, 7), nullptr);
    items.insert({{16, 14}, {5, 7}});

    game->mapPropArr->assign(3, "BoardTestItem");
    map().createRamdonProp(10);  // nothing is free any more
    map().createCoins(1);
    for (int x = 0; x < 17; ++x)
        for (int y = 0; y < 15; ++y)
            EXPECT_EQ(map().getProp(x, y) != nullptr, items.count({x, y}) == 1) << x << "," << y;
}

TEST_F(Board, RandomItemsAreDrawnFromTheLevelListAndNeverFromAnEmptyOne) {
    map().createRamdonProp();  // the level list is empty: nothing, no failure
    int placed = 0;
    for (int x = 0; x < 17; ++x)
        for (int y = 0; y < 15; ++y) placed += map().getProp(x, y) != nullptr;
    EXPECT_EQ(placed, 0);

    game->mapPropArr->assign(1, "BoardTestItem");
    map().createRamdonProp();
    for (int x = 0; x < 17; ++x)
        for (int y = 0; y < 15; ++y) placed += map().getProp(x, y) != nullptr;
    EXPECT_EQ(placed, 2);

    // Over many draws every chosen cell is a candidate: never row 0 or column 0, and the far
    // column and row are reachable.
    std::set<std::pair<int, int>> seen;
    for (int round = 0; round < 60; ++round) {
        game->map->dispose();
        game->map = std::make_shared<Map>(game);
        game->map->createRamdonProp(20);
        for (int x = 0; x < 17; ++x)
            for (int y = 0; y < 15; ++y)
                if (game->map->getProp(x, y)) seen.insert({x, y});
    }
    for (auto [x, y] : seen) {
        EXPECT_GE(x, 1);
        EXPECT_GE(y, 1);
    }
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](auto c) { return c.first == 16; }));
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](auto c) { return c.second == 14; }));
}

// dispose releases what the cells own and leaves a board on which every cell reads as off-board.
TEST_F(Board, DisposeReleasesCellContents) {
    auto box = std::make_shared<Box>(game);
    auto bomb = std::make_shared<Bomb>(game);
    map().addItem(box, 1, 1);
    map().addBomb(2, 2, bomb);
    map().dispose();
    EXPECT_THROW(box->xPos(), std::runtime_error);  // the box was disposed
    EXPECT_NO_THROW(bomb->xPos());                  // bombs belong to their owners
    EXPECT_FALSE(map().isEmpty(1, 1));
    EXPECT_EQ(map().getBox(1, 1), nullptr);
    map().addItem(std::make_shared<Box>(game), 1, 1);
    map().createCoins(3);
    map().dispose();
}
