#include <gtest/gtest.h>

#include <vector>

#include "game/gameengine/robot/RobotBoard.h"
#include "tonvex/bombs/Bomb.h"
#include "tonvex/gameengine/HitMove.h"

namespace {

using tonvex::HitMove;

// A bare 30 x 30 mover on the walled board; its cell is (2, 2) unless moved.
class HitMoveTest : public robottest::RobotBoard {
protected:
    void SetUp() override {
        RobotBoard::SetUp();
        mover = std::make_shared<tonvex::AbstractObject>(game);
        move = std::make_shared<HitMove>(mover);
        move->hitHandleArr([this](int x, int y) { bumps.push_back({x, y}); });
    }
    void at(double x, double y) {
        mover->xPos(x);
        mover->yPos(y);
    }
    std::shared_ptr<tonvex::Bomb> bomb(int x, int y) {
        auto b = std::make_shared<tonvex::Bomb>(game);
        b->xPos(x * 30);
        b->yPos(y * 30);
        game->map->addBomb(x, y, b);
        return b;
    }

    std::shared_ptr<tonvex::AbstractObject> mover;
    std::shared_ptr<HitMove> move;
    std::vector<tonvex::CellPos> bumps;
};

// Pressing into a box from an aligned cell: no movement, the flag, and the bump reported on
// every frame so the kicking shoes, the dragon and the frog can act on the blocking cell.
TEST_F(HitMoveTest, AlignedMoverIntoABoxStaysAndReportsTheCellEachFrame) {
    wall(3, 2, true);
    at(60, 60);
    for (int i = 0; i < 3; ++i) move->rightAfoul(1.7);
    EXPECT_DOUBLE_EQ(mover->xPos(), 60);
    EXPECT_TRUE(move->hasHit);
    EXPECT_EQ(bumps, (std::vector<tonvex::CellPos>(3, {3, 2})));
}

// Closing the gap: a fast mover 2 pixels short of a wall advances exactly 2 and then touches.
TEST_F(HitMoveTest, ClosesTheLastGapExactlyThenStops) {
    struct Case {
        const char* dir;
        double x, y, speed, wantX, wantY;
        int wallX, wallY;
    };
    for (const Case& c :
         {Case{"right", 58, 60, 4.25, 60, 60, 3, 2}, Case{"left", 62, 60, -4.25, 60, 60, 1, 2},
          Case{"down", 60, 58, 4.25, 60, 60, 2, 3}, Case{"up", 60, 62, -4.25, 60, 60, 2, 1}}) {
        SCOPED_TRACE(c.dir);
        auto box = wall(c.wallX, c.wallY);
        at(c.x, c.y);
        move->hasHit = false;
        auto step = [&] {
            const std::string d = c.dir;
            if (d == "right")
                move->rightAfoul(c.speed);
            else if (d == "left")
                move->leftAfoul(c.speed);
            else if (d == "down")
                move->downAfoul(c.speed);
            else
                move->upAfoul(c.speed);
        };
        step();
        EXPECT_DOUBLE_EQ(mover->xPos(), c.wantX);
        EXPECT_DOUBLE_EQ(mover->yPos(), c.wantY);
        EXPECT_FALSE(move->hasHit);
        step();
        EXPECT_DOUBLE_EQ(mover->xPos(), c.wantX);
        EXPECT_DOUBLE_EQ(mover->yPos(), c.wantY);
        EXPECT_TRUE(move->hasHit);
        game->map->deleteItem(c.wallX, c.wallY);
    }
}

// Caught on a corner: the mover slides toward its centre's row by its speed, snaps exactly onto
// the line, and then goes on.
TEST_F(HitMoveTest, CornerSlideReachesTheRowLineThenMovesOn) {
    wall(3, 3);
    at(58, 70);  // 10 pixels into row 3, whose cell ahead is a wall
    std::vector<double> ys;
    for (int i = 0; i < 3; ++i) {
        move->rightAfoul(4.25);
        ys.push_back(mover->yPos());
        EXPECT_DOUBLE_EQ(mover->xPos(), 58) << "a slide does not advance";
    }
    EXPECT_NEAR(ys[0], 65.75, 1e-9);
    EXPECT_NEAR(ys[1], 61.5, 1e-9);
    EXPECT_DOUBLE_EQ(ys[2], 60);
    move->rightAfoul(4.25);
    EXPECT_DOUBLE_EQ(mover->xPos(), 62.25);
    EXPECT_DOUBLE_EQ(mover->yPos(), 60);
}

// The bottom edge is tested at y + 29: half a pixel into the row below is no overlap, half a
// pixel into the row above is; a centre in a blocked row never slides to a free neighbour.
TEST_F(HitMoveTest, SlideTestsUseTheInnerEdges) {
    wall(3, 3);
    wall(3, 1);
    at(58, 60.5);
    move->rightAfoul(4.25);
    EXPECT_DOUBLE_EQ(mover->xPos(), 62.25);
    EXPECT_DOUBLE_EQ(mover->yPos(), 60.5);

    at(58, 59.5);
    move->rightAfoul(4.25);
    EXPECT_DOUBLE_EQ(mover->xPos(), 58);
    EXPECT_DOUBLE_EQ(mover->yPos(), 60);

    game->map->deleteItem(3, 3);
    wall(3, 2);
    at(58, 70);  // centre row 2 is blocked ahead, row 3 is free
    move->rightAfoul(4.25);
    EXPECT_DOUBLE_EQ(mover->yPos(), 70);
}

// A robot leaves its own fresh bomb freely, and once its centre is out it cannot walk back on.
TEST_F(HitMoveTest, LeavesItsOwnBombButCannotReturn) {
    bomb(2, 2);
    at(60, 60);
    move->rightAfoul(1.7);
    EXPECT_DOUBLE_EQ(mover->xPos(), 61.7);
    at(76, 60);
    move->hasHit = false;
    move->leftAfoul(-1.7);
    EXPECT_DOUBLE_EQ(mover->xPos(), 76);
    EXPECT_TRUE(move->hasHit);
}

TEST_F(HitMoveTest, PassabilityOfCellContents) {
    wall(5, 5, false);
    wall(6, 5, true);
    bomb(7, 5);
    EXPECT_FALSE(move->fixedHitTest(5, 5));
    EXPECT_FALSE(move->fixedHitTest(6, 5));
    EXPECT_FALSE(move->fixedHitTest(7, 5));
    EXPECT_TRUE(move->fixedHitTest(8, 5));
    EXPECT_FALSE(move->fixedHitTest(-1, 5));
    EXPECT_FALSE(move->fixedHitTest(17, 5));
    EXPECT_FALSE(move->fixedHitTest(5, 15));
    // a box blocks only when the list names its own kind, breakable or fixed
    move->fixedHitArr = {HitMove::Kind::Bomb, HitMove::Kind::FixedBox};
    EXPECT_TRUE(move->fixedHitTest(6, 5));
    EXPECT_FALSE(move->fixedHitTest(5, 5));
}

TEST_F(HitMoveTest, FreeMoveAdvancesBySpeedExactly) {
    at(60, 60);
    for (double s : {1.7, 2.72, 3.332}) move->rightAfoul(s);
    EXPECT_NEAR(mover->xPos(), 60 + 1.7 + 2.72 + 3.332, 1e-12);
    EXPECT_FALSE(move->hasHit);
    EXPECT_TRUE(bumps.empty());
}

}  // namespace

// A cell off the board reads as a fixed wall: the mover stops at the edge, reports the hit, and
// no bump reaches the kick or ride actions (which would act on a cell that does not exist).
TEST_F(HitMoveTest, OffBoardCellBlocksWithoutABump) {
    game->map->deleteItem(16, 5);
    game->map->deleteItem(0, 5);
    struct Case {
        const char* dir;
        double x;
        void (HitMove::*afoul)(double, int);
        double speed;
    };
    for (const Case& c : {Case{"right", 480, &HitMove::rightAfoul, 4.25},
                          Case{"left", 0, &HitMove::leftAfoul, -4.25}}) {
        SCOPED_TRACE(c.dir);
        at(c.x, 150);
        move->hasHit = false;
        ((*move).*c.afoul)(c.speed, HitMove::IGNORE_NONE);
        EXPECT_DOUBLE_EQ(mover->xPos(), c.x);
        EXPECT_TRUE(move->hasHit);
    }
    EXPECT_TRUE(bumps.empty());
}
