#include <gtest/gtest.h>

#include "sim/SimRun.h"
#include "sim/StillWatch.h"
#include "tonvex/gameengine/AIPlayer.h"
#include "tonvex/gameengine/AbstractPlayer.h"
#include "tonvex/gameengine/Game.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/gameengine/robot/RobotController.h"
#include "tonvex/gameengine/robot/RobotModel.h"
#include "tonvex/gameengine/robot/RobotView.h"

namespace {

using tonvex::SimRun;
using tonvex::StillWatch;

// A brain-driven robot held in place (no speed, no bombs) while its brain lists cells it could
// go for: the whole hold counts as one still stretch with a target and lands in the top bin once
// it ends; before and after, the robot moves. The computer robot is switched off.
TEST(StillWatchTest, AHeldRobotStandsStillWithATarget) {
    SimRun::Settings settings;
    settings.enemies = 1;
    settings.humanBrain = "easy";
    settings.sounds = false;
    SimRun run(settings);
    StillWatch watch;
    while (!run.game()->playStarted()) {
        ASSERT_TRUE(run.step());
        watch.observe(run);
    }
    const auto enemy = run.game()->aiPlayers.at(0)->robot();
    ASSERT_TRUE(enemy && enemy->model);
    enemy->brainStop();
    enemy->model->velocity = enemy->model->robotVelocity = 0;
    for (int f = 0; f < 60; ++f) {
        run.step();
        watch.observe(run);
    }
    const auto& slot = watch.slots()[0];
    EXPECT_LT(slot.longestWithTarget, 150);
    const auto robot = run.game()->players[0]->robot();
    ASSERT_TRUE(robot && robot->model);
    const double speed = robot->model->velocity;
    robot->controller->robotBombStop();
    const int held = 200;
    for (int f = 0; f < held; ++f) {
        robot->model->velocity = 0;
        ASSERT_TRUE(run.step());
        watch.observe(run);
        ASSERT_TRUE(robot->model);
    }
    robot->model->velocity = speed;
    EXPECT_EQ(slot.histogram[StillWatch::BINS.size() - 1], 0);  // still under way
    EXPECT_TRUE(slot.stretches.empty());
    const tonvex::CellPos heldCell{robot->view->xGrid(), robot->view->yGrid()};
    for (int f = 0; f < 90; ++f) {
        ASSERT_TRUE(run.step());
        watch.observe(run);
    }
    watch.finish();
    EXPECT_GE(slot.longest, held - 1);
    EXPECT_GE(slot.longestWithTarget, held - 1);
    EXPECT_LT(slot.longestWithTarget, held + 90);
    EXPECT_EQ(slot.histogram[StillWatch::BINS.size() - 1], 1);
    EXPECT_FALSE(slot.worstState.empty());
    // the hold is listed once, where it began; the first level of the default world has no pits
    ASSERT_EQ(slot.stretches.size(), 1u);
    const auto& listed = slot.stretches[0];
    EXPECT_EQ(listed.frames, slot.longestWithTarget);
    EXPECT_EQ(listed.frame, slot.worstFrame);
    EXPECT_EQ(listed.cell, heldCell);
    EXPECT_EQ(listed.state, slot.worstState);
    EXPECT_FALSE(listed.pit);
    // the switched-off computer robot's brain never ran: it has no still stretch
    EXPECT_EQ(watch.slots()[1].longest, 0);
}

}  // namespace
