/*
 * Sets up a small playable level by hand, so robot tests can drive real robots through key presses
 * and frame steps without a game run. SetUp wires stage, map and scheduler into one shared game
 * and rings the board with boxes; the helpers then put human or computer robots on it. A robot's
 * start cell travels through its player, whose position is fixed before the robot is created. The
 * fixture keeps the robots and players it made, so TearDown can release them while the game still
 * exists.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Library.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Timeline.h"
#include "support/HeadlessFixture.h"
#include "tonvex/gameengine/AIPlayer.h"
#include "tonvex/gameengine/Game.h"
#include "tonvex/gameengine/GameEngine.h"
#include "tonvex/gameengine/PersonPlayer.h"
#include "tonvex/gameengine/robot/AIRobot.h"
#include "tonvex/gameengine/robot/PersonInteractiveController.h"
#include "tonvex/gameengine/robot/PersonRobot.h"
#include "tonvex/gameengine/robot/RobotController.h"
#include "tonvex/gameengine/robot/RobotModel.h"
#include "tonvex/gameengine/robot/RobotView.h"
#include "tonvex/maps/Box.h"
#include "tonvex/maps/Map.h"
#include "tonvex/utils/XmlManager.h"

namespace robottest {

// A player whose start cell the test chooses.
template <class Base>
class StartAt : public Base {
public:
    StartAt(const std::shared_ptr<tonvex::Game>& game, tonvex::CellPos start)
        : Base(game, {}, "normal") {
        // Assigned after the Base constructor, so it replaces whatever start cell that chose;
        // this-> is required because the member belongs to a base that depends on the template
        // parameter.
        this->robotPos_ = start;
    }
};

// Robot body symbols with the structure the view reads: "bodyMc" (7 cloth frames), the feet
// (2 frames), "hand" and "hand2"; a 2-frame walk, a 24-frame knock-out clip and the shields.
// Tests that look at pictures use the real art instead.
inline void registerStructureArt() {
    using rt::Timeline;
    // A factory rather than a sprite: each call makes a new one, so the parts built from it share
    // no display object.
    auto sprite = rt::ChildFactory([] { return std::make_shared<rt::Sprite>(); });
    auto cloth = std::make_shared<Timeline>(7);
    for (int f = 1; f <= 7; ++f) cloth->place(f, {"", sprite, 0, {}, {}});
    auto feet = std::make_shared<Timeline>(2);
    feet->place(1, {"", sprite, 0, {}, {}}).place(2, {"", sprite, 0, {}, {}});
    auto clipOf = [](const std::shared_ptr<Timeline>& t) {
        // The timeline is captured by value because the factory is kept and called after this
        // function has returned.
        return rt::ChildFactory([t] { return std::make_shared<rt::MovieClip>(t); });
    };
    auto body = [&](int frames) {
        auto t = std::make_shared<Timeline>(frames);
        t->placeSpan(1, frames, {"bodyMc", clipOf(cloth), 0, {}, {}});
        t->placeSpan(1, frames, {"leftfoot", clipOf(feet), 1, {}, {}});
        t->placeSpan(1, frames, {"rightfoot", clipOf(feet), 2, {}, {}});
        t->placeSpan(1, frames, {"hand", sprite, 3, rt::Matrix::translation(22, 20), {}});
        t->placeSpan(1, frames, {"hand2", sprite, 4, rt::Matrix::translation(7, 20), {}});
        return std::shared_ptr<const Timeline>(t);
    };
    auto walk = body(2), dead = body(24);
    // The names join number, ride and direction: n = 2 with "_Car" and "_Left" gives
    // "_r2_Car_Left", and the empty ride gives "_r2_Left". Only numbers 0 to 5 get art here, so a
    // test's robotNum should stay in that range.
    for (int n = 0; n < 6; ++n) {
        for (std::string ride : {"", "_Plane", "_Car", "_Dragon", "_Frog"}) {
            for (std::string f : {"_Up", "_Down", "_Left", "_Right"}) {
                rt::Library::registerSymbol("_r" + std::to_string(n) + ride + f, [walk] {
                    return std::make_shared<rt::MovieClip>(walk);
                });
            }
        }
        for (std::string f : {"", "_Up", "_Down", "_Left", "_Right"})  // a knock-out, a fall
            rt::Library::registerSymbol("_r" + std::to_string(n) + "_Dead" + f,
                                        [dead] { return std::make_shared<rt::MovieClip>(dead); });
    }
    for (std::string f : {"_Up", "_Down", "_Left", "_Right"}) {
        rt::Library::registerSymbol("nombril" + f,
                                    [feet] { return std::make_shared<rt::MovieClip>(feet); });
    }
}

// A level without a run: the board with a wall ring, its display rows and a started scheduler.
class RobotBoard : public HeadlessFixture {
protected:
    static constexpr int LEFT = 37, UP = 38, RIGHT = 39, DOWN = 40, FIRE = 32;

    // Order matters: the map must exist before wall() adds to it, and the engine must be in the
    // game before a test creates a robot, since a new robot is entered in it.
    void SetUp() override {
        HeadlessFixture::SetUp();
        std::make_shared<tonvex::XmlManager>(false)->setGameData();
        registerArt();
        game = std::make_shared<tonvex::Game>();
        game->stage = runtime().stagePtr();
        game->stageContainer = std::make_shared<rt::Sprite>();
        stage().addChild(game->stageContainer);
        game->map = std::make_shared<tonvex::Map>(game);
        game->displayReInit();
        game->gameEngine = std::make_shared<tonvex::GameEngine>();
        // The rows take all 17 columns and the side columns only rows 1 to 13, so no corner gets
        // two boxes: 34 + 26 = 60. Columns 1 to 15 and rows 1 to 13 stay free.
        for (int x = 0; x < 17; ++x) {
            wall(x, 0);
            wall(x, 14);
        }
        for (int y = 1; y < 14; ++y) {
            wall(0, y);
            wall(16, y);
        }
        game->gameEngine->start();
    }

    void TearDown() override {
        // Robots go first, while engine and map are still there. One that a test has already
        // disposed may be in the list, as a second dispose() does nothing.
        for (auto& r : madeRobots) r->dispose();
        madeRobots.clear();
        players.clear();
        if (game) {
            game->gameEngine->dispose();
            game->map->dispose();
            game->robots.clear();
        }
        game.reset();
        HeadlessFixture::TearDown();
    }

    // Called from SetUp, not a constructor, so a derived fixture's override takes effect and can
    // register other art.
    virtual void registerArt() { registerStructureArt(); }

    // The flag ends up in isExist, set before the box joins the map; the outer ring keeps the
    // default false.
    std::shared_ptr<tonvex::Box> wall(int x, int y, bool breakable = false) {
        auto box = std::make_shared<tonvex::Box>(game);
        box->isExist = breakable;
        game->map->addItem(box, x, y);
        return box;
    }

    std::shared_ptr<tonvex::PersonRobot> person(tonvex::CellPos start, int robotNum = 0,
                                                int cloth = 0) {
        auto p = std::make_shared<StartAt<tonvex::PersonPlayer>>(game, start);
        // Players are stored in creation order, so players[0] belongs to the first robot a test
        // makes.
        players.push_back(p);
        auto r = tonvex::PersonRobot::create(game, robotNum, p, cloth);
        // Every human robot starts with the same keys; a test with two of them must rebind one to
        // steer them apart.
        giveKeys(*r);
        madeRobots.push_back(r);
        return r;
    }

    // The arrow keys and Space.
    static void giveKeys(tonvex::PersonRobot& r) {
        auto k = r.keyboard();
        k->leftKey(LEFT);
        k->upKey(UP);
        k->rightKey(RIGHT);
        k->downKey(DOWN);
        k->bombKey(FIRE);
    }

    // No keys are bound here: a computer robot is steered through its synthetic input or its
    // function list.
    std::shared_ptr<tonvex::AIRobot> computer(tonvex::CellPos start, int robotNum = 1) {
        auto p = std::make_shared<StartAt<tonvex::AIPlayer>>(game, start);
        players.push_back(p);
        auto r = tonvex::AIRobot::create(game, robotNum, p, 0);
        madeRobots.push_back(r);
        return r;
    }

    void frames(int n) { runtime().stepFrames(n); }

    std::shared_ptr<tonvex::Game> game;
    std::vector<std::shared_ptr<tonvex::AbstractPlayer>> players;
    std::vector<std::shared_ptr<tonvex::AbstractRobot>> madeRobots;
};

}  // namespace robottest
