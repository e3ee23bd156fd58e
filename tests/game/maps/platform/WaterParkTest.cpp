#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "art/world/WorldArt.h"
#include "game/gameengine/robot/RobotBoard.h"
#include "tonvex/bombs/Bomb.h"
#include "tonvex/commands/map/WaterSlideCommand.h"
#include "tonvex/commands/robot/InvincibilityCommand.h"
#include "tonvex/gameengine/HitMove.h"
#include "tonvex/maps/platform/BlackHole.h"
#include "tonvex/maps/platform/JumpTable.h"
#include "tonvex/maps/platform/SlideSwitch.h"
#include "tonvex/maps/platform/WaterSlide.h"
#include "tonvex/utils/Direction.h"
#include "tonvex/utils/RobotState.h"

using namespace tonvex;

namespace {

// The robot board with the real floor-piece art.
class WaterPark : public robottest::RobotBoard {
protected:
    void registerArt() override {
        RobotBoard::registerArt();
        art::WorldArt::registerSymbols();
    }
    // A straight slide from (x0, y) to (x1, y) flowing right, listening to the switches.
    std::vector<std::shared_ptr<WaterSlide>> slideRow(
        int x0, int x1, int y, const std::vector<std::shared_ptr<SlideSwitch>>& switches = {}) {
        std::vector<std::shared_ptr<WaterSlide>> slides;
        for (int x = x0; x <= x1; ++x)
            slides.push_back(WaterSlide::create(game, x, y, switches, Direction::RIGHT,
                                                WaterSlide::straightArt(Direction::RIGHT)));
        return slides;
    }
    void walk(int key, int n) {
        runtime().keyDown(key);
        frames(n);
        runtime().keyUp(key);
    }
};

}  // namespace

// A robot that walks onto a slide with the flow is carried, without control, to the first cell
// past the slide's end; it arrives exactly on that cell along the slide, brought to within a
// pixel of the centre line across it, standing, and a new key press walks it on.
TEST_F(WaterPark, SlideCarriesARobotPastItsEnd) {
    slideRow(4, 7, 6);
    auto robot = person({3, 6});
    robot->view->yPos(6 * 30 + 3);  // 3 pixels off the slide's centre line
    walk(RIGHT, 6);
    frames(60);
    EXPECT_EQ(robot->view->xPos(), 8 * 30);
    EXPECT_NEAR(robot->view->yPos(), 6 * 30, 1);
    EXPECT_NE(robot->view->yPos(), 6 * 30);  // the correction stops 1 pixel off
    EXPECT_EQ(robot->model->state, RobotState::NORMAL);
    EXPECT_EQ(robot->fallDirection, Direction::LEFT);
    frames(10);
    EXPECT_EQ(robot->view->xPos(), 8 * 30);
    walk(RIGHT, 10);
    EXPECT_GT(robot->view->xPos(), 8 * 30);
}

// Entering a slide cell: against the flow never (the robot stops at its edge), with it or
// across it always, on the hovercraft always; black holes and switches stop robots, and of
// them only switches stop other moving objects.
TEST_F(WaterPark, WhoMayEnterWhichCell) {
    slideRow(6, 6, 6);
    SlideSwitch::create(game, 9, 9);
    BlackHole::create(game, 10, 9);
    auto robot = person({7, 6});
    auto& hit = *robot->controller->hitMove();
    struct Case {
        const char* facing;
        const char* vehicle;
        bool enters;
    };
    for (const Case& c :
         {Case{Direction::LEFT, "", false}, Case{Direction::RIGHT, "", true},
          Case{Direction::UP, "", true}, Case{Direction::LEFT, "_Hoovercraft", true}}) {
        SCOPED_TRACE(std::string(c.facing) + c.vehicle);
        robot->model->robotDirect = c.facing;
        robot->model->vehicle = c.vehicle;
        EXPECT_EQ(hit.fixedHitTest(6, 6), c.enters);
    }
    robot->model->vehicle = "";
    walk(LEFT, 20);
    EXPECT_EQ(robot->view->xPos(), 7 * 30);
    EXPECT_FALSE(hit.fixedHitTest(9, 9));
    EXPECT_FALSE(hit.fixedHitTest(10, 9));
    HitMove other(robot->view);
    EXPECT_FALSE(other.fixedHitTest(9, 9));
    EXPECT_TRUE(other.fixedHitTest(10, 9));
    EXPECT_TRUE(other.fixedHitTest(6, 6));
}

// A switch turns every slide that listens to it: a straight piece flips its flow, a corner takes
// its partner's number and that number's direction; twice brings each back. The path node
// follows the flow.
TEST_F(WaterPark, SwitchTurnsItsSlides) {
    auto lever = SlideSwitch::create(game, 2, 2);
    auto straight = WaterSlide::create(game, 4, 4, {lever}, Direction::RIGHT, 62);
    auto corner = WaterSlide::create(game, 5, 4, {lever}, Direction::RIGHT, 64);
    auto deaf = WaterSlide::create(game, 6, 4, {}, Direction::DOWN, 60);
    lever->changeDirection();
    EXPECT_EQ(straight->direction(), Direction::LEFT);
    EXPECT_EQ(straight->artNum(), 62);
    EXPECT_EQ(corner->direction(), Direction::UP);
    EXPECT_EQ(corner->artNum(), 66);
    EXPECT_EQ(deaf->direction(), Direction::DOWN);
    EXPECT_EQ(game->map->getNode(4, 4)->walkDirection, Direction::LEFT);
    lever->changeDirection();
    EXPECT_EQ(straight->direction(), Direction::RIGHT);
    EXPECT_EQ(corner->direction(), Direction::RIGHT);
    EXPECT_EQ(corner->artNum(), 64);

    // Every corner pair, both ways.
    struct Flip {
        int from, to;
        const char* direction;
    };
    for (const Flip& f : {Flip{65, 67, Direction::LEFT}, Flip{67, 65, Direction::DOWN},
                          Flip{68, 70, Direction::UP}, Flip{70, 68, Direction::LEFT},
                          Flip{69, 71, Direction::RIGHT}, Flip{71, 69, Direction::DOWN}}) {
        auto own = SlideSwitch::create(game, 12, 12);
        auto piece = WaterSlide::create(game, 11, 11, {own}, Direction::RIGHT, f.from);
        own->changeDirection();
        EXPECT_EQ(piece->artNum(), f.to);
        EXPECT_EQ(piece->direction(), f.direction);
        piece->dispose();
        own->dispose();
    }
}

// A blast that reaches a switch turns it once and goes on past it; the slide it serves flips.
TEST_F(WaterPark, BlastTurnsASwitchAndGoesOn) {
    auto lever = SlideSwitch::create(game, 6, 8);
    auto slide = WaterSlide::create(game, 3, 3, {lever}, Direction::RIGHT, 62);
    auto bomb = std::make_shared<Bomb>(game);
    bomb->bombPow(3);
    bomb->xPos(4 * 30);
    bomb->yPos(8 * 30);
    game->map->addBomb(4, 8, bomb);
    bomb->blast();
    EXPECT_EQ(slide->direction(), Direction::LEFT);
    EXPECT_TRUE(game->map->getFire(7, 8));
    frames(20);
}

// A slide that ends on a black hole drops the carried robot in, unless it is protected; then
// it falls on the first frame its protection is over.
TEST_F(WaterPark, SlideIntoABlackHole) {
    for (bool isProtected : {false, true}) {
        SCOPED_TRACE(isProtected);
        TearDown();
        SetUp();
        slideRow(4, 6, 6);
        BlackHole::create(game, 7, 6);
        auto robot = person({4, 6});
        robot->isExist = !isProtected;
        frames(40);
        EXPECT_EQ(robot->view->xGrid(), 7);
        EXPECT_EQ(robot->model->state == RobotState::DEAD, !isProtected);
        if (!isProtected) continue;
        robot->isExist = true;
        frames(1);
        EXPECT_EQ(robot->model->state, RobotState::DEAD);
    }
}

// A kicked bomb crossing a jump table flies on in the table's direction at 10 pixels a tick and
// will hit its owner; a table in the owner's own cell turns nothing.
TEST_F(WaterPark, JumpTableTurnsAKickedBomb) {
    JumpTable::create(game, 8, 5, Direction::DOWN);
    auto owner = person({2, 2});
    auto bomb = std::make_shared<Bomb>(game);
    bomb->robot(owner);
    bomb->xPos(8 * 30);
    bomb->yPos(5 * 30);
    int sign = 0;
    bomb->shootFuncDeputize(bomb->moverFor(Direction::RIGHT, sign));
    bomb->shootSpeed(7);
    bomb->changeBombDirection();
    EXPECT_TRUE(bomb->hitself);
    EXPECT_EQ(bomb->shootSpeed(), Bomb::JUMP_SPEED);
    EXPECT_TRUE(bomb->shootFuncDeputize() == bomb->moverFor(Direction::DOWN, sign));

    auto kept = std::make_shared<Bomb>(game);
    auto standing = person({11, 5});
    JumpTable::create(game, 11, 5, Direction::UP);
    kept->robot(standing);
    kept->xPos(11 * 30);
    kept->yPos(5 * 30);
    kept->shootSpeed(7);
    kept->changeBombDirection();
    EXPECT_FALSE(kept->hitself);
    EXPECT_EQ(kept->shootSpeed(), 7);
}
