#include <gtest/gtest.h>

#include <string>

#include "art/robots/RobotArt.h"
#include "game/bombs/BombBoard.h"
#include "runtime/display/MovieClip.h"
#include "tonvex/commands/robot/TryToKillCommandChain.h"
#include "tonvex/gameengine/robot/RobotController.h"
#include "tonvex/gameengine/robot/RobotView.h"
#include "tonvex/items/tools/SpeedProp.h"
#include "tonvex/items/vehicle/CarProp.h"
#include "tonvex/items/vehicle/DragonProp.h"
#include "tonvex/items/vehicle/HorseProp.h"
#include "tonvex/items/vehicle/MotoCycle.h"
#include "tonvex/maps/Map.h"
#include "tonvex/utils/RobotState.h"

using namespace tonvex;

namespace {

// The robot board with the real robot clips: the rides' crash segments and the frog's hop and
// jump frames are the art's.
class Rides : public bombtest::BombBoard {
protected:
    void registerArt() override {
        BombBoard::registerArt();
        art::RobotArt::registerSymbols();
    }

    template <class T>
    std::shared_ptr<T> mount(const std::shared_ptr<AbstractRobot>& r) {
        auto ride = AbstractItem::make<T>(game, r->view->xGrid(), r->view->yGrid());
        frames(1);
        return ride;
    }
    static void hit(const std::shared_ptr<AbstractRobot>& r) { TryToKillCommandChain(r).execute(); }
    // Holds the key until `until` holds (at most `limit` frames); false when it never did.
    template <class Until>
    bool holdKey(int key, Until until, int limit = 60) {
        runtime().keyDown(key);
        bool met = false;
        for (int i = 0; i < limit && !met; ++i) {
            frames(1);
            met = until();
        }
        runtime().keyUp(key);
        return met;
    }
    // Runs frames until the robot is back on foot; the frames it took.
    int untilOnFoot(const std::shared_ptr<AbstractRobot>& r) {
        int n = 0;
        while (!r->model->vehicle.empty() && n < 100) {
            frames(1);
            ++n;
        }
        return n;
    }
};

}  // namespace

// Each ride sets the speed from the game data (robotSpeed 1.7 times its factor), its art
// suffix and its item points; a second ride replaces the first; car, frog and dragon hide a
// worn shield's art (their clips have no "hand2"), the motorcycle shows it.
TEST_F(Rides, MountingSetsSpeedArtAndShieldArt) {
    struct Case {
        std::string suffix;
        double velocity;
        bool shieldArt;
    };
    auto r = hittable(human({4, 4}));
    shield(r);
    int points = r->player()->scoreData();
    auto check = [&](const Case& c) {
        EXPECT_EQ(r->model->vehicle, c.suffix);
        EXPECT_NEAR(r->model->velocity, c.velocity, 1e-9) << c.suffix;
        EXPECT_EQ(r->view->shieldContainer()->parent() != nullptr, c.shieldArt) << c.suffix;
        EXPECT_TRUE(r->model->shieldObj);
        EXPECT_EQ(r->player()->scoreData(), points += 100);
    };
    mount<MotoCycle>(r);
    check({"_Plane", 1.7 * 1.7, true});
    mount<CarProp>(r);
    check({"_Car", 1.7 * 1.5, false});
    mount<HorseProp>(r);
    check({"_Frog", 1.7, false});
    mount<DragonProp>(r);
    check({"_Dragon", 1.7 * 0.8, false});
    EXPECT_NEAR(r->model->robotVelocity, 1.7, 1e-9);
}

// A ride takes one hit: the rider stands unhittable through the crash, is on foot with its own
// speed (raised by a speed-up taken while riding) and protected 80 frames; the next hit then
// knocks it out. The hitter scores nothing for the ride.
TEST_F(Rides, ARideAbsorbsOneHitThenIsLost) {
    auto r = hittable(human({4, 4}));
    mount<CarProp>(r);
    auto speedUp = AbstractItem::make<SpeedProp>(game, 4, 4);
    frames(1);
    EXPECT_NEAR(r->model->velocity, 2.55, 1e-9);
    EXPECT_NEAR(r->model->robotVelocity, 2.0, 1e-9);

    hit(r);
    EXPECT_EQ(r->model->state, RobotState::NORMAL);
    EXPECT_FALSE(r->isExist);
    EXPECT_TRUE(r->controller->stopped());
    auto crash = r->view->bodyClip();
    EXPECT_EQ(crash->timeline().labelOn(crash->currentFrame()), "dead");
    const int crashFrames = untilOnFoot(r);
    EXPECT_GT(crashFrames, 8);
    EXPECT_FALSE(r->controller->stopped());
    EXPECT_NEAR(r->model->velocity, 2.0, 1e-9);
    hit(r);
    EXPECT_EQ(r->model->state, RobotState::NORMAL);
    frames(82);
    ASSERT_TRUE(r->isExist);
    hit(r);
    EXPECT_EQ(r->model->state, RobotState::DEAD);
}

// A frog that runs into a box or a bomb with a free cell behind jumps over it and lands on
// that cell: exactly on the column sideways, within a pixel of the row up or down. A box
// behind, or the wall at the board's edge, keeps it blocked.
TEST_F(Rides, FrogJumpsOverABlockingCell) {
    struct Case {
        const char* name;
        CellPos start;
        int key;
        bool bombInWay;
        bool boxBehind;
        CellPos landing;
    };
    const Case cases[] = {
        {"box, sideways", {3, 4}, RIGHT, false, false, {6, 4}},
        {"bomb, sideways", {3, 6}, RIGHT, true, false, {6, 6}},
        {"box, down", {9, 2}, DOWN, false, false, {9, 5}},
        {"box, left", {12, 8}, LEFT, false, false, {9, 8}},
        {"box behind", {3, 10}, RIGHT, false, true, {}},
        {"edge", {14, 12}, RIGHT, false, false, {}},
    };
    for (const Case& c : cases) {
        auto r = human(c.start);
        auto frog = mount<HorseProp>(r);
        const CellPos step{c.key == RIGHT ? 1 : c.key == LEFT ? -1 : 0, c.key == DOWN ? 1 : 0};
        const CellPos way{c.start.x + 2 * step.x, c.start.y + 2 * step.y};
        if (c.bombInWay)
            bomb(r, way.x, way.y);
        else if (!game->map->getBox(way.x, way.y))  // at the edge: the ring's wall
            wall(way.x, way.y);
        if (c.boxBehind) wall(way.x + step.x, way.y + step.y);
        const bool jumped = holdKey(c.key, [&] { return frog->jumping(); });
        if (c.landing == CellPos{}) {
            EXPECT_FALSE(jumped) << c.name;
            EXPECT_EQ(r->view->xGrid() * step.x + r->view->yGrid() * step.y,
                      (c.start.x + step.x) * step.x + (c.start.y + step.y) * step.y)
                << c.name;
        } else {
            ASSERT_TRUE(jumped) << c.name;
            EXPECT_TRUE(r->controller->stopped());
            EXPECT_GE(r->view->bodyClip()->currentFrame(), HorseProp::JUMP_START);
            for (int i = 0; i < 30 && frog->jumping(); ++i) frames(1);
            EXPECT_FALSE(frog->jumping()) << c.name;
            if (step.x)
                EXPECT_EQ(r->view->xPos(), c.landing.x * 30) << c.name;
            else
                EXPECT_LT(std::abs(r->view->yPos() - c.landing.y * 30), 1) << c.name;
            EXPECT_EQ(r->view->bodyClip()->currentFrame(), 1);
            EXPECT_FALSE(r->controller->stopped());
        }
        r->dispose();
    }
}

// At rest a hop in progress plays on to its last frame, then the frog sits on frame 1.
TEST_F(Rides, FrogFinishesItsHopAtRest) {
    auto r = human({4, 4});
    mount<HorseProp>(r);
    holdKey(
        RIGHT, [] { return false; }, 5);
    auto clip = r->view->bodyClip();
    ASSERT_GT(clip->currentFrame(), 1);
    ASSERT_LT(clip->currentFrame(), HorseProp::HOP_END);
    for (int i = 0; i < 20 && clip->isPlaying(); ++i) frames(1);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_FALSE(clip->isPlaying());
}

// A frog rider hit in mid-jump loses the ride where it is and walks on from there.
TEST_F(Rides, FrogHitInMidJumpStaysWhereItIs) {
    auto r = hittable(human({3, 4}));
    auto frog = mount<HorseProp>(r);
    wall(5, 4);
    ASSERT_TRUE(holdKey(RIGHT, [&] { return frog->jumping(); }));
    frames(3);
    hit(r);
    const double x = r->view->xPos();
    untilOnFoot(r);
    EXPECT_EQ(r->view->xPos(), x);
    EXPECT_EQ(r->model->vehicle, "");
    holdKey(
        DOWN, [] { return false; }, 5);
    EXPECT_GT(r->view->yPos(), 4 * 30);
}

// A dragon that runs into a breakable box breaks it once (10 box points), stands for its stop
// time and then passes the free cell; against a box that cannot break nothing happens.
TEST_F(Rides, DragonBreaksBreakableBoxesItRunsInto) {
    auto r = human({3, 4});
    mount<DragonProp>(r);
    wall(5, 4, true);
    wall(8, 4);
    const int before = r->player()->scoreData();
    ASSERT_TRUE(holdKey(RIGHT, [&] { return !game->map->getBox(5, 4); }));
    EXPECT_EQ(r->player()->scoreData(), before + 10);
    EXPECT_TRUE(r->controller->stopped());
    runtime().keyDown(RIGHT);
    frames(DragonProp::STOP_TIME);
    EXPECT_TRUE(r->controller->stopped());
    frames(2);
    EXPECT_FALSE(r->controller->stopped());
    frames(40);
    runtime().keyUp(RIGHT);
    EXPECT_EQ(r->view->xGrid(), 7);
    EXPECT_TRUE(game->map->getBox(8, 4));
    EXPECT_EQ(r->player()->scoreData(), before + 10);
}
