#include <gtest/gtest.h>

#include <memory>

#include "art/robots/SheepArt.h"
#include "art/world/WorldArt.h"
#include "game/gameengine/robot/RobotBoard.h"
#include "tonvex/commands/robot/TryToKillCommandChain.h"
#include "tonvex/gameengine/SheepRobot.h"
#include "tonvex/maps/platform/BlackHole.h"
#include "tonvex/maps/platform/WaterSlide.h"
#include "tonvex/utils/Direction.h"
#include "tonvex/utils/RobotState.h"

using namespace tonvex;

namespace {

class Sheep : public robottest::RobotBoard {
protected:
    void registerArt() override {
        RobotBoard::registerArt();
        art::WorldArt::registerSymbols();
        art::SheepArt::registerSymbols();
    }
    void TearDown() override {
        if (game && game->map) {
            const auto all = game->map->sheepsArr;
            for (const auto& s : all) s->dispose();
        }
        RobotBoard::TearDown();
    }
    // Frames until the sheep hides at the end of its cycle; false if it never does.
    static bool untilHidden(Sheep& t, SheepRobot& s, int limit = 100) {
        for (int i = 0; i < limit && !s.hidden(); ++i) t.frames(1);
        return s.hidden();
    }
};

}  // namespace

// Made at a cell, it stands there (not at the cell drawn while it was built), can be hit, has
// no facing and no robot art of its own, slides heavily, and is on the board's sheep list.
TEST_F(Sheep, StandsWhereItIsMade) {
    auto sheep = SheepRobot::create(game, 2, 7, 9);
    EXPECT_EQ(sheep->view->xPos(), 7 * 30);
    EXPECT_EQ(sheep->view->yPos(), 9 * 30);
    EXPECT_TRUE(sheep->isExist);
    EXPECT_TRUE(sheep->model->robotDirect.empty());
    EXPECT_EQ(sheep->model->robotNum, -1);
    EXPECT_DOUBLE_EQ(sheep->model->resistance, SheepRobot::RESISTANCE);
    ASSERT_TRUE(sheep->animation());
    ASSERT_EQ(game->map->sheepsArr.size(), 1u);
    frames(1);
    EXPECT_EQ(game->map->getRobot(7, 9).size(), 1u);
}

// Each cycle ends hidden at a new cell in columns 2 to 14 and rows 2 to 12, off the row and the
// column it left and off floor tiles; 5 s later it shows again, hittable, from its first frame.
TEST_F(Sheep, CyclesToNewCells) {
    BlackHole::create(game, 5, 5);
    auto sheep = SheepRobot::create(game, 0, 8, 8);
    for (int cycle = 0; cycle < 12; ++cycle) {
        SCOPED_TRACE(cycle);
        const int x = sheep->view->xGrid(), y = sheep->view->yGrid();
        ASSERT_TRUE(untilHidden(*this, *sheep));
        const int nx = sheep->view->xGrid(), ny = sheep->view->yGrid();
        EXPECT_GE(nx, 2);
        EXPECT_LE(nx, 14);
        EXPECT_GE(ny, 2);
        EXPECT_LE(ny, 12);
        EXPECT_NE(nx, x);
        EXPECT_NE(ny, y);
        EXPECT_FALSE(game->map->getPlatForm(nx, ny));
        runtime().advanceTime(SheepRobot::REAPPEAR_MS - 100);
        EXPECT_TRUE(sheep->hidden());
        runtime().advanceTime(100);
        EXPECT_FALSE(sheep->hidden());
        EXPECT_TRUE(sheep->isExist);
        EXPECT_LE(sheep->animation()->currentFrame(), 2);
    }
}

// On a black hole it falls: not hittable while falling, back 5 s after the fall ends, hittable
// again. The board's state stays; hits and the level's end treat it as a sheep.
TEST_F(Sheep, FallsThroughABlackHoleAndComesBack) {
    WaterSlide::create(game, 6, 6, {}, Direction::RIGHT, 62);
    BlackHole::create(game, 7, 6);
    auto sheep = SheepRobot::create(game, 1, 6, 6);
    for (int i = 0; i < 30 && sheep->isExist; ++i) frames(1);
    EXPECT_FALSE(sheep->isExist);
    EXPECT_EQ(sheep->view->xGrid(), 7);
    EXPECT_GE(sheep->animation()->currentFrame(), art::SheepArt::DEAD_FRAME);
    EXPECT_NE(sheep->model->state, RobotState::DEAD);
    ASSERT_TRUE(untilHidden(*this, *sheep));
    runtime().advanceTime(SheepRobot::REAPPEAR_MS);
    EXPECT_TRUE(sheep->isExist);
    EXPECT_NE(sheep->view->xGrid(), 7);

    std::make_shared<TryToKillCommandChain>(sheep)->execute();
    EXPECT_TRUE(sheep->isExist);
    game->map->dispose();
    EXPECT_TRUE(sheep->disposed());
    EXPECT_TRUE(game->map->sheepsArr.empty());
}

// With two sheep each runs its commands on every other frame.
TEST_F(Sheep, TwoSheepTakeTurns) {
    BlackHole::create(game, 4, 4);
    BlackHole::create(game, 10, 10);
    auto a = SheepRobot::create(game, 0, 4, 4);
    auto b = SheepRobot::create(game, 1, 10, 10);
    frames(1);
    EXPECT_NE(a->isExist, b->isExist);
    frames(1);
    EXPECT_FALSE(a->isExist);
    EXPECT_FALSE(b->isExist);
}
