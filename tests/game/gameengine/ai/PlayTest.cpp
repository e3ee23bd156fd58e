#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "game/gameengine/ai/BrainBoard.h"
#include "runtime/utils/Random.h"
#include "tonvex/gameengine/robot/AIRobot.h"
#include "tonvex/gameengine/robot/RobotModel.h"
#include "tonvex/gameengine/robot/RobotView.h"
#include "tonvex/utils/RobotState.h"

using namespace tonvex;

namespace {

// Seeded arenas of pillars and breakable boxes (the four corners kept clear) with real bombs:
// a computer robot in one corner, a human robot standing in the opposite one.
class Play : public aitest::BrainBoard {
protected:
    void arena(std::uint64_t seed) {
        runtime().seedRandom(seed);
        for (int x = 1; x < 16; ++x) {
            for (int y = 1; y < 14; ++y) {
                const bool corner = (x <= 2 || x >= 14) && (y <= 2 || y >= 12);
                if (x % 2 == 0 && y % 2 == 0)
                    wall(x, y);
                else if (!corner && rt::random() < 0.5)
                    wall(x, y, true);
            }
        }
        person({15, 13});
    }
};

}  // namespace

// An easy robot clearing boxes for a minute survives at least 9 in 10 of its own bombs (the
// flight and the evasion at work), and never stands still for more than 5 seconds.
TEST_F(Play, EasyRobotSurvivesItsOwnBombsAndKeepsMoving) {
    int drops = 0, knockOuts = 0, longestStill = 0;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        TearDown();
        SetUp();
        setting("arcade", "easy");
        arena(seed);
        auto player =
            std::make_shared<AIPlayer>(game, Game::aiItemClasses("easy"), "easy", 0, 0.6, 35);
        players.push_back(player);
        player->addRobot(1, {1, 1}, 1);
        auto robot = player->robot();
        int bombs = 0, still = 0;
        double x = -1, y = -1;
        for (int f = 0; f < 1800; ++f) {
            frames(1);
            if (robot->disposed() || robot->model->state == RobotState::DEAD) {
                ++knockOuts;
                break;
            }
            drops += std::max(0, robot->model->bombNum - bombs);
            bombs = robot->model->bombNum;
            still = robot->view->xPos() == x && robot->view->yPos() == y ? still + 1 : 0;
            longestStill = std::max(longestStill, still);
            x = robot->view->xPos();
            y = robot->view->yPos();
        }
        player->deleteRobot();
    }
    EXPECT_GT(drops, 100);
    EXPECT_LE(knockOuts * 10, drops);
    EXPECT_LE(longestStill, 150);
}
