#include <gtest/gtest.h>

#include <vector>

#include "tonvex/gameengine/robot/RobotModel.h"
#include "tonvex/utils/XmlManager.h"

namespace {

using tonvex::RobotModel;

constexpr double kSpeed = 1.7;

class RobotMotion : public ::testing::Test {
protected:
    static void SetUpTestSuite() { std::make_shared<tonvex::XmlManager>(false)->setGameData(); }
};
using RobotModelReset = RobotMotion;

// The per-frame speeds of a held direction from rest: the computer players' arrival timing and
// the corner slide distances depend on these exact figures.
TEST_F(RobotMotion, HeldDirectionFromRestFollowsTheDampedSeries) {
    const std::vector<double> expected{1.7, 2.72, 3.332, 3.6992, 3.91952};
    struct Axis {
        void (RobotModel::*move)();
        double rt::Point::*along;
        double sign;
    };
    for (Axis a : {Axis{&RobotModel::moveRight, &rt::Point::x, 1},
                   Axis{&RobotModel::moveLeft, &rt::Point::x, -1},
                   Axis{&RobotModel::moveDown, &rt::Point::y, 1},
                   Axis{&RobotModel::moveUp, &rt::Point::y, -1}}) {
        RobotModel m;
        for (double e : expected) {
            (m.*a.move)();
            EXPECT_NEAR(m.speed.*a.along, a.sign * e, 1e-9);
        }
        for (int i = 0; i < 200; ++i) (m.*a.move)();
        EXPECT_NEAR(m.speed.*a.along, a.sign * 4.25, 1e-9);
        EXPECT_LE(std::abs(m.speed.*a.along), 4.25 + 1e-12);
    }
}

// A turn zeroes the other axis, so the new axis starts from rest; a reversal starts from the
// kept speed and first moves a little the old way.
TEST_F(RobotMotion, TurnStartsFromRestAndReversalFromTheKeptSpeed) {
    RobotModel m;
    for (int i = 0; i < 200; ++i) m.moveRight();
    RobotModel turned = m;
    turned.moveUp();
    EXPECT_DOUBLE_EQ(turned.speed.x, 0);
    EXPECT_NEAR(turned.speed.y, -1.7, 1e-9);

    m.moveLeft();
    EXPECT_NEAR(m.speed.x, 0.85, 1e-9);
    EXPECT_DOUBLE_EQ(m.speed.y, 0);
    m.moveLeft();
    EXPECT_NEAR(m.speed.x, -1.19, 1e-9);
    m.moveLeft();
    EXPECT_NEAR(m.speed.x, -2.414, 1e-9);
}

// Releasing decays the speed without moving; pressing again a frame later does not start at 1.7.
TEST_F(RobotMotion, StopKeepsADecayingSpeed) {
    RobotModel m;
    for (int i = 0; i < 200; ++i) m.moveRight();
    m.moveStop();
    EXPECT_NEAR(m.speed.x, 2.55, 1e-9);
    m.moveRight();
    EXPECT_NEAR(m.speed.x, 3.23, 1e-9);
}

TEST_F(RobotModelReset, InitModelResetsPlayStateAndKeepsIdentity) {
    RobotModel m;
    m.robotNum = 3;
    m.resistance = 0.5;
    m.coinsNum = 7;
    m.weapon = "Grenade";
    m.allowBomb = 4;
    m.bombNum = 2;
    m.bombPow = 5;
    m.velocity = 3;
    m.robotVelocity = 2.3;
    m.vehicle = "_Car";
    m.state = "dead";
    m.robotDirect = "_Dead";
    m.footMcNum = 2;
    m.paintedNum = 9;
    m.movArr = {"_Left"};
    m.speed = {1, 2};
    m.initModel();
    EXPECT_EQ(m.robotNum, 3);
    EXPECT_EQ(m.resistance, 0.5);
    EXPECT_EQ(m.coinsNum, 7);
    EXPECT_EQ(m.weapon, "Grenade");
    EXPECT_EQ(m.allowBomb, 1);
    EXPECT_EQ(m.bombNum, 0);
    EXPECT_EQ(m.bombPow, 1);
    EXPECT_EQ(m.velocity, kSpeed);
    EXPECT_EQ(m.robotVelocity, kSpeed);
    EXPECT_EQ(m.vehicle, "");
    EXPECT_EQ(m.state, "normal");
    EXPECT_EQ(m.robotDirect, "_Down");
    EXPECT_EQ(m.footMcNum, 1);
    EXPECT_EQ(m.paintedNum, 0);
    EXPECT_TRUE(m.movArr.empty());
    EXPECT_EQ(m.speed, rt::Point());
}

}  // namespace
