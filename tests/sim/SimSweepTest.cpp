#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "sim/SimInput.h"
#include "sim/SimRun.h"
#include "tonvex/gameengine/AbstractPlayer.h"
#include "tonvex/gameengine/Game.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/gameengine/robot/RobotView.h"
#include "tonvex/maps/Map.h"
#include "tonvex/ui/UIManager.h"

namespace {

using tonvex::SimInput;
using tonvex::SimRun;

// What a short run leaves behind, to compare two runs of the same settings.
struct Outcome {
    int frames = 0;
    std::vector<int> codes, points;
    int knockOuts = 0, boxes = 0, items = 0;
    bool played = false;
    std::vector<std::string> errors;
    bool operator==(const Outcome&) const = default;
};

Outcome play(const SimRun::Settings& settings, int frames) {
    SimRun run(settings);
    SimInput input = SimInput::random(settings.seed);
    Outcome out;
    while (run.frames() < frames && !run.ended()) {
        input.apply(run, run.frames() + 1);
        run.step();
        out.played = out.played || run.game()->playStarted();
    }
    out.frames = run.frames();
    out.codes = run.codes();
    for (const auto& player : run.game()->players) out.points.push_back(player->totalPoint());
    const auto& tally = run.game()->tally;
    out.knockOuts = tally.knockOuts;
    out.boxes = tally.boxesBroken;
    out.items = tally.itemsPicked;
    for (const auto& line : run.runtime().logLines())
        if (line.find("Error in ") != std::string::npos) out.errors.push_back(line);
    return out;
}

class SimSweep : public testing::TestWithParam<const char*> {};

// Every mode and difficulty on one world, a short run each on random keys: the level is built,
// play starts, and no handler fails on the way (under the sanitizers too).
TEST_P(SimSweep, EveryModeAndDifficultyPlays) {
    for (const char* mode : {"arcade", "kill", "collect", "painting"}) {
        for (const char* difficulty : {"easy", "normal", "hard"}) {
            SCOPED_TRACE(std::string(mode) + " " + difficulty);
            SimRun::Settings settings;
            settings.mode = mode;
            settings.stage = GetParam();
            settings.difficulty = difficulty;
            // Play starts after about 65 frames of building, the first bombs go off some 90
            // frames later; the music is not needed here.
            settings.sounds = false;
            const Outcome out = play(settings, 180);
            EXPECT_TRUE(out.played);
            EXPECT_TRUE(out.errors.empty()) << out.errors.front();
            EXPECT_EQ(out.points.size(), 4u);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Worlds, SimSweep, testing::ValuesIn(tonvex::UIManager::WORLDS),
                         [](const auto& info) { return std::string(info.param); });

// The same settings and keys give the same run; another seed another one.
TEST(SimRunTest, SameSeedSameRun) {
    SimRun::Settings settings;
    settings.difficulty = "hard";
    settings.seed = 3;
    settings.sounds = false;
    const Outcome first = play(settings, 450);
    EXPECT_GT(first.boxes, 0);
    EXPECT_EQ(play(settings, 450), first);
    settings.seed = 4;
    EXPECT_NE(play(settings, 450), first);
}

// A key script: its events in frame order, by name or code, and errors that name the line.
TEST(SimRunTest, KeyScriptDrivesTheHumanRobot) {
    SimRun::Settings settings;
    settings.enemies = 0;
    SimRun run(settings);
    while (!run.game()->playStarted()) ASSERT_TRUE(run.step());
    const auto at = [&run](int later) { return std::to_string(run.frames() + later); };
    SimInput input = SimInput::parse("# walk right, then drop a bomb\n" + at(20) + " up right\n" +
                                         at(1) + " down right\n" + at(30) + " down bomb  # here\n" +
                                         at(33) + " up bomb\n",
                                     "walk");
    for (int f = run.frames() + 1, end = run.frames() + 40; f <= end; ++f) {
        input.apply(run, f);
        run.step();
    }
    ASSERT_FALSE(run.game()->players.empty());
    auto robot = run.game()->players[0]->robot();
    ASSERT_TRUE(robot);
    ASSERT_TRUE(robot->view);
    EXPECT_GT(robot->view->xGrid(), 1);
    int bombs = 0;
    for (int x = 0; x < 17; ++x)
        for (int y = 0; y < 15; ++y) bombs += run.game()->map->getBomb(x, y) != nullptr;
    EXPECT_EQ(bombs, 1);

    for (const char* bad : {"x down left", "10 hold left", "10 down shift", "10 down left now"}) {
        SCOPED_TRACE(bad);
        try {
            SimInput::parse(std::string("\n") + bad, "keys.txt");
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()).rfind("keys.txt:2: ", 0), 0u) << e.what();
        }
    }
}

}  // namespace
