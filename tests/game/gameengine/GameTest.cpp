/*
 * Checks Game and the player classes on bare objects, without building a level or running the
 * clock. Each test makes its own Game, sets only the fields the case depends on, such as the stage
 * container or the mode, and reads the results back through the getters. The player tests hand
 * that Game to the player's constructor, and the scoring ones set the mode first because it
 * selects the counting rule.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "runtime/display/Library.h"
#include "runtime/filters/GlowFilter.h"
#include "tonvex/gameengine/AIPlayer.h"
#include "tonvex/gameengine/Game.h"
#include "tonvex/gameengine/PersonPlayer.h"

using namespace tonvex;

// The board container: background, floor layer, then the fifteen rows with five layers each,
// inserted under the screens; rows outside 0 to 14 have no sprite.
TEST(Game, BoardLayers) {
    auto game = std::make_shared<Game>();
    EXPECT_EQ(game->getDisArr(0), nullptr);  // before the layers exist
    game->stageContainer = std::make_shared<rt::Sprite>();
    auto screens = std::make_shared<rt::Sprite>();
    // Added before the board on purpose: a board that was simply appended would land at index 1
    // and fail the check for index 0.
    game->stageContainer->addChild(screens);
    game->displayReInit();

    ASSERT_EQ(game->stageContainer->getChildAt(0), game->gameMainContainer);
    // Background, floor and fifteen rows make 17 children, so row r sits at index 2 + r and the
    // last row, 14, at 16.
    EXPECT_EQ(game->gameMainContainer->numChildren(), 17);
    EXPECT_EQ(game->gameMainContainer->getChildAt(0), game->bgContainer);
    EXPECT_EQ(game->gameMainContainer->getChildAt(1), game->floorContainer);
    // Cells are 30 units wide in board coordinates, and this scale draws them 32 wide.
    EXPECT_DOUBLE_EQ(game->gameMainContainer->scaleX(), 32.0 / 30.0);
    EXPECT_EQ(game->gameMainContainer->x(), -35);
    for (int row = 0; row < 15; ++row) {
        auto sprite = game->getDisArr(row);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(game->gameMainContainer->getChildAt(2 + row), sprite);
        EXPECT_EQ(sprite->numChildren(), 5);
    }
    EXPECT_EQ(game->getDisArr(-1), nullptr);
    EXPECT_EQ(game->getDisArr(15), nullptr);
}

TEST(Game, ComputerPlayersItemClassesByDifficulty) {
    EXPECT_EQ(Game::aiItemClasses("easy"), (std::vector<std::string>{"CoinProp"}));
    EXPECT_EQ(Game::aiItemClasses("normal").size(), 12u);
    const auto& hard = Game::aiItemClasses("hard");
    EXPECT_EQ(hard.size(), 16u);
    // The size check alone would pass if one of these had replaced another class, so their absence
    // is tested by name.
    for (const char* never : {"LifeProp", "BombShoesProp", "LauncherProp"})
        EXPECT_EQ(std::count(hard.begin(), hard.end(), never), 0) << never;
    EXPECT_TRUE(Game::aiItemClasses("unknown").empty());

    auto game = std::make_shared<Game>();
    auto object = std::make_shared<AbstractObject>(game);
    // The list does not filter duplicates: adding the same object twice leaves two entries.
    game->addhitArr(object);
    game->addhitArr(object);
    EXPECT_EQ(game->hitArr.size(), 2u);
}

// Characters 0 to 5 have their own colours; a number past either end, here 6 and -1, falls back to
// white.
TEST(Players, PaintColours) {
    const std::pair<int, std::uint32_t> cases[] = {{0, 0x09CEFF}, {1, 0xFE45A0}, {2, 0x35DE28},
                                                   {3, 0xFF8409}, {4, 0xA506F0}, {5, 0x332D2D},
                                                   {6, 0xFFFFFF}, {-1, 0xFFFFFF}};
    for (auto [character, colour] : cases)
        EXPECT_EQ(AbstractPlayer::paintColorOf(character), colour) << character;
}

// The count rules: arcade adds each report's constant to the shown count; kill and water show
// the hit count; the other modes leave the count alone.
TEST(Players, CountRulesByMode) {
    struct Case {
        const char* mode;
        // Expected count after each step, carried on from the step before. In arcade the reports
        // of 10, 100 and 100 run up to 10, 110 and 210.
        int afterBox, afterItem, afterHit;
    };
    const Case cases[] = {{"arcade", 10, 110, 210},
                          {"kill", 0, 0, 1},
                          {"water", 0, 0, 1},
                          {"collect", 0, 0, 0},
                          {"painting", 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        auto game = std::make_shared<Game>();
        game->gameMode = c.mode;
        auto player = std::make_shared<PersonPlayer>(game, std::vector<std::string>{}, "easy");
        // The setter takes the new total, not the increase, so each report reads the old value and
        // adds to it.
        player->boxPoint(player->boxPoint() + 10);
        EXPECT_EQ(player->scoreData(), c.afterBox);
        player->itemPoint(player->itemPoint() + 100);
        EXPECT_EQ(player->scoreData(), c.afterItem);
        // Both values change before the last check, which separates the rules: arcade counts the
        // 100 and not the hit, while kill and water count the hit and not the 100.
        player->modePoint(player->modePoint() + 100);
        player->killNum(player->killNum() + 1);
        EXPECT_EQ(player->scoreData(), c.afterHit);
        EXPECT_EQ(player->levelPoint(), player->scoreData());
        // The box points are stored in every mode, even where the count ignores them.
        EXPECT_EQ(player->boxPoint(), 10);
    }
    // A report of 0 only stores.
    auto game = std::make_shared<Game>();
    game->gameMode = "arcade";
    AIPlayer ai(game, Game::aiItemClasses("hard"), "hard", 3, 1, 10);
    ai.boxPoint(0);
    EXPECT_EQ(ai.scoreData(), 0);
}

TEST(Players, ClearPointKeepsLivesAndTotal) {
    auto game = std::make_shared<Game>();
    game->gameMode = "kill";
    PersonPlayer player(game, {}, "easy");
    // Every value starts away from zero, so the checks below can tell a cleared field from one
    // that was never set.
    player.initLife(3);
    player.totalPoint(4200);
    player.killNum(4);
    player.boxPoint(30);
    player.timePoint(500);
    player.diffiPoint(1000);
    player.clearPoint();
    EXPECT_EQ(player.killNum(), 0);
    EXPECT_EQ(player.boxPoint(), 0);
    EXPECT_EQ(player.timePoint(), 0);
    EXPECT_EQ(player.diffiPoint(), 0);
    EXPECT_EQ(player.levelPoint(), 0);
    EXPECT_EQ(player.life(), 3);
    EXPECT_EQ(player.totalPoint(), 4200);
}

TEST(Players, AimMarkerGlowsWhite) {
    // Registered before any player exists, since the constructor creates the marker. The factory
    // returns a new sprite on each call, which lets two players hold different ones.
    rt::Library::registerSymbol("aimMC", [] { return std::make_shared<rt::Sprite>(); });
    auto game = std::make_shared<Game>();
    AIPlayer ai(game, {}, "normal");
    ASSERT_TRUE(ai.aimMc);
    ASSERT_EQ(ai.aimMc->filters().size(), 1u);
    auto glow = std::dynamic_pointer_cast<rt::GlowFilter>(ai.aimMc->filters()[0]);
    ASSERT_TRUE(glow);
    EXPECT_EQ(glow->color, 0xFFFFFFu);
    PersonPlayer other(game, {}, "normal");
    EXPECT_NE(other.aimMc, ai.aimMc);  // each player has its own marker
    // The symbol table outlives the test, so the entry is removed to keep it from reaching later
    // tests.
    rt::Library::unregisterSymbol("aimMC");
}
