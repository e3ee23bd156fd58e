#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "game/maps/MapFixture.h"
#include "runtime/display/MovieClip.h"
#include "tonvex/GameModel.h"
#include "tonvex/maps/Box.h"
#include "tonvex/maps/MapMaster.h"
#include "tonvex/utils/MathTool.h"

using namespace tonvex;

namespace {

class Builder : public maptest::MapLevel {
protected:
    void SetUp() override {
        MapLevel::SetUp();
        builder = std::make_shared<MapMaster>(game);
        builder->beginNum = 73;
        builder->fixedPropNum = 4;
        builder->unfixedPropNum = 5;
        game->mapMaster = builder;
    }
    void TearDown() override {
        builder->dispose();
        MapLevel::TearDown();
    }
    // Every cell a wall of variant 1, so each built row shows at once.
    void allWalls() {
        for (int x = 0; x < 17; ++x)
            for (int y = 0; y < 15; ++y) builder->setFixedProb(x, y, 1, 1);
    }
    int rowsBuilt() {
        int rows = 0;
        for (int y = 0; y < 15; ++y) rows += map().getBox(8, y) ? 1 : 0;
        return rows;
    }
    std::shared_ptr<MapMaster> builder;
};

}  // namespace

// Row 0 at once, one row per 140 ms tick, and the completion call on the 15th tick, 140 ms after
// the last row, with no row built on it.
TEST_F(Builder, OneRowEvery140msThenTheCompletionCall) {
    allWalls();
    builder->creatBoxs();
    EXPECT_EQ(rowsBuilt(), 1);
    runtime().advanceTime(139);
    EXPECT_EQ(rowsBuilt(), 1);
    for (int tick = 1; tick <= 14; ++tick) {
        runtime().advanceTime(tick == 1 ? 1 : 140);
        EXPECT_EQ(rowsBuilt(), tick + 1) << "tick " << tick;
    }
    EXPECT_EQ(game->completions, 0);
    EXPECT_TRUE(builder->building());
    runtime().advanceTime(140);
    EXPECT_EQ(game->completions, 1);
    EXPECT_TRUE(game->mapLoaded);
    EXPECT_FALSE(builder->building());
    runtime().advanceTime(2000);
    EXPECT_EQ(game->completions, 1);
    EXPECT_EQ(map().getBox(3, 7)->frame(), 73);
    EXPECT_FALSE(map().getBox(3, 7)->isExist);
}

// A builder released mid-build stops its timer: no later row and no call into the run.
TEST_F(Builder, DisposeStopsABuildUnderWay) {
    allWalls();
    builder->creatBoxs();
    runtime().advanceTime(3 * 140);
    builder->dispose();
    runtime().advanceTime(3000);
    EXPECT_EQ(rowsBuilt(), 4);
    EXPECT_EQ(game->completions, 0);

    // The same when the last reference goes without a dispose.
    game->map->dispose();
    game->map = std::make_shared<Map>(game);
    auto other = std::make_shared<MapMaster>(game);
    other->creatBoxs();
    other.reset();
    runtime().advanceTime(3000);
    EXPECT_EQ(game->completions, 0);
}

// Shields wait on the human start cells only in arcade on easy, before the completion call.
TEST_F(Builder, StartShieldsInEasyArcadeOnly) {
    struct Case {
        const char* mode;
        const char* diff;
        int players;
        int shields;
    };
    for (const Case c : {Case{"arcade", "easy", 1, 1}, Case{"arcade", "easy", 2, 2},
                         Case{"arcade", "normal", 2, 0}, Case{"arcade", "hard", 1, 0},
                         Case{"kill", "easy", 2, 0}, Case{"painting", "easy", 1, 0}}) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.diff + " " + std::to_string(c.players));
        game->map->dispose();
        game->map = std::make_shared<Map>(game);
        game->gameMode = c.mode;
        game->gameDiff = c.diff;
        game->playerCount = c.players;
        auto b = std::make_shared<MapMaster>(game);
        b->creatBoxs();
        runtime().advanceTime(15 * 140);
        EXPECT_EQ(game->shieldsAtCompletion, c.shields);
        EXPECT_EQ(static_cast<bool>(map().getProp(1, 1)), c.shields >= 1);
        EXPECT_EQ(static_cast<bool>(map().getProp(15, 1)), c.shields >= 2);
        EXPECT_FALSE(map().getProp(1, 13));
    }
}

// What the per-cell values make: centre codes win over chances and never break; a hidden blocker
// blocks without a picture; a drawn wall takes any of the world's wall frames; a maybe-box is a
// breakable box of the box range about 60 % of the time; an untouched cell stays empty.
TEST_F(Builder, CellValuesDecideTheBlocks) {
    std::set<int> wallFrames, boxFrames;
    int boxes = 0;
    constexpr int kBuilds = 200;
    for (int build = 0; build < kBuilds; ++build) {
        game->map->dispose();
        game->map = std::make_shared<Map>(game);
        auto b = std::make_shared<MapMaster>(game);
        b->beginNum = 73;
        b->fixedPropNum = 4;
        b->unfixedPropNum = 5;
        b->setFixedProb(1, 0, 1);
        b->setUnfixedProb(2, 0, 0.6);
        b->setUnfixedProb(3, 0, 1);
        b->setMidBox(3, 0, true);
        b->setFixedProb(4, 0, 1);
        b->setMidBox(4, 0);
        b->setNull(5, 0, 1);
        b->creatBoxs();
        auto wall = map().getBox(1, 0);
        ASSERT_TRUE(wall);
        EXPECT_FALSE(wall->isExist);
        wallFrames.insert(wall->frame());
        if (auto box = map().getBox(2, 0)) {
            ++boxes;
            EXPECT_TRUE(box->isExist);
            boxFrames.insert(box->frame());
        }
        auto centre = map().getBox(3, 0);
        ASSERT_TRUE(centre);
        EXPECT_EQ(centre->frame(), 96);
        EXPECT_FALSE(centre->isExist);
        auto hidden = map().getBox(4, 0);
        ASSERT_TRUE(hidden);
        EXPECT_FALSE(hidden->isExist);
        EXPECT_FALSE(hidden->mc() && hidden->mc()->parent() == hidden->container().get());
        EXPECT_FALSE(map().isEmpty(4, 0));
        EXPECT_TRUE(map().isEmpty(5, 0));
        EXPECT_TRUE(map().isEmpty(6, 0));
        b->dispose();
    }
    EXPECT_EQ(wallFrames, (std::set<int>{73, 74, 75, 76}));
    EXPECT_EQ(boxFrames, (std::set<int>{77, 78, 79, 80, 81}));
    EXPECT_NEAR(boxes / double(kBuilds), 0.6, 0.1);
    EXPECT_THROW(builder->setBoxVis(9, 9, false), std::runtime_error);
}

// The drop chance follows the settings' mode; modes without a game-data value take 0.6.
TEST_F(Builder, DropChanceByMode) {
    const std::string kept = GameModel::gameMode();
    for (auto [mode, chance] : {std::pair{"arcade", 0.3},
                                {"kill", 0.6},
                                {"collect", 0.4},
                                {"painting", 0.35},
                                {"water", 0.6},
                                {"speed", 0.6}}) {
        GameModel::gameMode(mode);
        EXPECT_DOUBLE_EQ(MapMaster(game).propProb, chance) << mode;
    }
    GameModel::gameMode(kept);
    MapMaster fresh(game);
    EXPECT_EQ(fresh.propTotal(), 32);
    EXPECT_EQ(fresh.vehicleNum, 4);
    fresh.propCurrent(1);
    fresh.propCurrent(1);
    EXPECT_EQ(fresh.propCurrent(), 2);
}

TEST(MathTool, RangesAndArgumentErrors) {
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(MathTool::randomInt(5, 5), 5);
        const int v = MathTool::randomInt(2, 4);
        EXPECT_TRUE(v >= 2 && v <= 4);
    }
    EXPECT_DOUBLE_EQ(MathTool::limitRange(500, 0, 480), 480);
    EXPECT_DOUBLE_EQ(MathTool::limitRange(-3, 0, 480), 0);
    try {
        MathTool::randomInt(2, 1);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Argument error!");
    }
    EXPECT_THROW(MathTool::limitRange(1, 3, 2), std::invalid_argument);
}
