#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/gameengine/robot/RobotBoard.h"
#include "tonvex/maps/platform/SlideTablePlatForm.h"
#include "tonvex/utils/Direction.h"
#include "tonvex/utils/RobotState.h"

using namespace tonvex;

namespace {

class Conveyors : public robottest::RobotBoard {};

struct Tile {
    int x, y;
    const char* direction;
};

struct SlideCase {
    const char* what;
    std::vector<Tile> tiles;
    std::vector<CellPos> walls;
    std::vector<CellPos> openRing;  // ring walls taken away
    CellPos start;
    int endX, endY;
};

}  // namespace

// A robot caught by a conveyor slides without control until the next cell refuses it, and then
// stands on the cell before, under control again.
TEST_F(Conveyors, CarryARobotUntilARefusedCell) {
    const std::vector<SlideCase> cases = {
        {"stops before the wall, y kept",
         {{5, 7, Direction::RIGHT}},
         {{8, 7}},
         {},
         {5, 7},
         210,
         210},
        {"goes on over plain floor",
         {{3, 4, Direction::RIGHT}, {4, 4, Direction::RIGHT}},
         {{9, 4}},
         {},
         {3, 4},
         240,
         120},
        {"turns on a tile of another direction",
         {{3, 10, Direction::RIGHT}, {5, 10, Direction::DOWN}},
         {{5, 13}},
         {},
         {3, 10},
         150,
         360},
        // The turn catches it a frame after it entered the tile: it goes on up off the grid line.
        {"left, then up",
         {{12, 9, Direction::LEFT}, {9, 9, Direction::UP}},
         {{9, 3}},
         {},
         {12, 9},
         255,
         120},
        {"ends at the board's edge", {{13, 5, Direction::RIGHT}}, {}, {{16, 5}}, {13, 5}, 480, 150},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        for (auto cell : c.openRing) game->map->deleteItem(cell.x, cell.y);
        for (auto cell : c.walls) wall(cell.x, cell.y);
        for (const auto& t : c.tiles) SlideTablePlatForm::create(game, t.x, t.y, t.direction);
        auto robot = person(c.start);
        frames(40);
        EXPECT_EQ(robot->view->xPos(), c.endX);
        EXPECT_EQ(robot->view->yPos(), c.endY);
        EXPECT_FALSE(robot->model->hitSlideTable);
        EXPECT_EQ(robot->model->state, RobotState::NORMAL);
        // Under control again: a held key walks it.
        runtime().keyDown(LEFT);
        frames(10);
        runtime().keyUp(LEFT);
        EXPECT_LT(robot->view->xPos(), c.endX);
    }
}

// The tile lies in the floor slot: robots, bombs and blasts treat the cell as empty, random items
// as taken; the path search may leave it only in its direction.
TEST_F(Conveyors, TileIsFloorThatSteersThePathSearch) {
    auto tile = SlideTablePlatForm::create(game, 6, 6, Direction::UP);
    EXPECT_EQ(game->map->getPlatForm(6, 6), tile);
    EXPECT_TRUE(game->map->isEmpty(6, 6));
    EXPECT_TRUE(game->map->isBlock(6, 6));
    EXPECT_EQ(game->map->getNode(6, 6)->walkDirection, Direction::UP);
    EXPECT_FALSE(game->map->getNode(6, 6)->isBlock);
    EXPECT_EQ(tile->container()->parent(), game->getDisArr(0)->getChildAt(0).get());
    EXPECT_EQ(SlideTablePlatForm::frameOf(Direction::LEFT), 61);
    EXPECT_EQ(SlideTablePlatForm::frameOf(Direction::DOWN), 64);
}
