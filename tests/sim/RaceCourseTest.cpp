#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "art/layouts/LayoutArt.h"
#include "sim/SimRun.h"
#include "tonvex/CellPos.h"
#include "tonvex/gameengine/AbstractPlayer.h"
#include "tonvex/gameengine/Game.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/gameengine/robot/RobotView.h"
#include "tonvex/maps/Map.h"
#include "tonvex/maps/platform/CheckPoint.h"

namespace {

using tonvex::CellPos;
using tonvex::SimRun;

// The race on the test course, every robot driven by the race brain: each robot's player
// scores one point on each passage of its own next gate, the gates in their order and round
// again, until the thirteenth decides the level; the gate of that passage brings up no next.
TEST(RaceCourse, CountsEachRacersGatesInOrderUntilThirteen) {
    std::ifstream in(TONVEX_TEST_LAYOUTS "/RaceCourse.txt");
    ASSERT_TRUE(in);
    std::ostringstream text;
    text << in.rdbuf();
    SimRun::Settings settings;
    settings.mode = "speed";
    settings.difficulty = "hard";
    settings.humanBrain = "hard";
    settings.sounds = false;
    settings.layoutRows =
        art::LayoutArt::parseGrid(text.str(), "RaceCourse", &settings.layoutLegend);
    SimRun run(settings);

    const auto gates = [&run] {
        std::vector<std::shared_ptr<tonvex::CheckPoint>> bases;
        if (run.game()->map) bases = run.game()->map->checkPoint;
        return bases;
    };
    std::map<const tonvex::AbstractPlayer*, int> scores;
    const tonvex::AbstractPlayer* winner = nullptr;
    while (run.frames() < 6000 && !winner && run.step()) {
        const auto course = gates();
        for (const auto& player : run.game()->players) {
            const auto robot = player->robot();
            int& seen = scores[player.get()];
            if (!robot || player->scoreData() == seen) continue;
            ASSERT_EQ(player->scoreData(), seen + 1) << "one point a passage";
            ASSERT_EQ(course.size(), 8u);
            const auto& gate = course[static_cast<std::size_t>(seen) % course.size()];
            EXPECT_EQ((CellPos{robot->view->xGrid(), robot->view->yGrid()}),
                      (CellPos{gate->xGrid(), gate->yGrid()}))
                << "passage " << seen + 1 << " of robot " << robot->robotNum();
            seen = player->scoreData();
            if (seen == tonvex::CheckPoint::LAST_SHOWN_SCORE) winner = player.get();
        }
    }
    ASSERT_TRUE(winner) << "no racer passed 13 gates in " << run.frames() << " frames";
    // The winner's gates are all hidden: the thirteenth passage showed no next one.
    const int owner = winner->robot()->robotNum();
    for (const auto& base : gates())
        for (const auto& member : base->checkPointArr)
            if (auto p = member.lock(); p && p->owner() == owner) {
                EXPECT_FALSE(p->isShow());
            }
    for (int f = 0; f < 300 && run.codes().empty() && run.step(); ++f) {
    }
    ASSERT_FALSE(run.codes().empty());
    // The human's own win carries the run on; a computer's is the human's loss.
    const bool humanWon = winner == run.game()->players.front().get();
    EXPECT_EQ(run.codes().front(), humanWon ? 1 : 3);
}

}  // namespace
