/*
 * Checks the basic board objects against a live board from the fixture: where they stand, how
 * pixel positions become cells, how they leave the display, and how a mover picks a free cell. The
 * rest covers the Tool helpers for overlap, lists, distances and the box-break clip. Positions
 * count from the board's corner, while the container carries the board's offset on the stage.
 */
#include <gtest/gtest.h>

#include "game/maps/BoardFixture.h"
#include "runtime/display/Library.h"
#include "runtime/display/MovieClip.h"
#include "tonvex/AbstractMoveObject.h"
#include "tonvex/AbstractObject.h"
#include "tonvex/gameengine/robot/Tool.h"

using namespace tonvex;
using boardtest::Board;

TEST_F(Board, NewObjectStandsAtTheBoardOrigin) {
    auto object = make<AbstractObject>();
    EXPECT_EQ(object->xPos(), 0);
    EXPECT_EQ(object->yPos(), 0);
    EXPECT_EQ(object->container()->x(), 183);
    EXPECT_EQ(object->container()->y(), 40);
    EXPECT_EQ(object->xGrid(), 0);
    EXPECT_EQ(object->yGrid(), 0);
    EXPECT_EQ(object->map(), game->map);
    EXPECT_TRUE(object->container()->cacheAsBitmap());
    EXPECT_FALSE(object->container()->mouseEnabled());
}

// The cell of a coordinate is floor((position + 15) / 30): halfway counts in the next cell, and
// just left of the board is column -1.
TEST_F(Board, CellOfACoordinate) {
    // For -16 the sum is -1, and floor(-1 / 30) is -1 where plain integer division would give 0.
    // 495 gives 510 / 30 = 17, one past the last column, so the result is not clamped to the
    // board.
    const std::pair<double, int> cases[] = {{44, 1}, {45, 2},   {-15, 0},  {-16, -1},
                                            {0, 0},  {14.9, 0}, {480, 16}, {495, 17}};
    auto object = make<AbstractObject>();
    for (auto [pos, cell] : cases) {
        object->xPos(pos);
        object->yPos(pos);
        EXPECT_EQ(object->xGrid(), cell) << pos;
        EXPECT_EQ(object->yGrid(), cell) << pos;
    }
}

TEST_F(Board, DisposeDetachesAndIsIdempotent) {
    auto loose = make<AbstractObject>();
    loose->mc(std::make_shared<rt::Sprite>());
    EXPECT_NO_THROW(loose->dispose());  // neither art nor container has a parent
    EXPECT_NO_THROW(loose->dispose());

    auto layer = std::make_shared<rt::Sprite>();
    auto placed = make<AbstractMoveObject>();
    auto art = std::make_shared<rt::Sprite>();
    placed->container()->addChild(art);
    placed->mc(art);
    placed->mainContainer(layer);
    placed->addDisplay();
    ASSERT_EQ(layer->numChildren(), 1);
    // A direction other than zero is set first, so the check after dispose proves that it was
    // reset.
    placed->aspect() = rt::Point(1, 0);
    placed->dispose();
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_EQ(art->parent(), nullptr);
    EXPECT_EQ(placed->mc(), nullptr);
    EXPECT_EQ(placed->aspect(), rt::Point());
    // After dispose both reading and writing a position throw, so callers must be done with an
    // object's coordinates before they dispose of it.
    EXPECT_THROW(placed->xPos(), std::runtime_error);
    EXPECT_THROW(placed->yPos(10), std::runtime_error);
}

// containerMove picks a free cell without an item away from column 0 and row 0, or none.
TEST_F(Board, ContainerMoveChoosesFreeCells) {
    auto mover = make<AbstractMoveObject>();
    // Boxes fill columns 1 to 16 and rows 1 to 14 except (16, 14), which leaves one valid answer
    // however the cell is picked. Column 0 and row 0 get no boxes, so the empty result after the
    // last cell is filled shows that they are left out.
    for (int x = 1; x < 17; ++x)
        for (int y = 1; y < 15; ++y)
            if (!(x == 16 && y == 14)) map().addItem(std::make_shared<Box>(game), x, y);
    auto cell = mover->containerMove();
    ASSERT_TRUE(cell.has_value());
    EXPECT_EQ(*cell, (CellPos{16, 14}));
    map().addItem(std::make_shared<AbstractItem>(game), 16, 14);
    EXPECT_FALSE(mover->containerMove().has_value());
    EXPECT_FALSE(mover->movedCell().has_value());
}

TEST_F(Board, ToolOverlapAndListHelpers) {
    auto a = make<AbstractObject>();
    auto b = make<AbstractObject>();
    b->xPos(30);
    EXPECT_FALSE(Tool::cutTest(*a, *b));  // touching is not overlapping
    b->xPos(29);
    EXPECT_TRUE(Tool::cutTest(*a, *b));
    // The objects still overlap across, but b now ends exactly where a begins, so both axes must
    // overlap for a hit.
    b->yPos(-30);
    EXPECT_FALSE(Tool::cutTest(*a, *b));

    std::vector<int> list = {1, 2};
    Tool::safeAdd(list, 2);
    Tool::safeRemove(list, 3);
    EXPECT_EQ(list, (std::vector<int>{1, 2}));
    Tool::safeAdd(list, 3);
    Tool::safeRemove(list, 1);
    EXPECT_EQ(list, (std::vector<int>{2, 3}));

    std::vector<CellPos> cells = {{1, 1}, {2, 2}, {1, 1}, {3, 3}, {2, 2}};
    // The first occurrence of each cell stays, in the original order.
    EXPECT_EQ(Tool::deleDouble(cells), (std::vector<CellPos>{{1, 1}, {2, 2}, {3, 3}}));
    // Distance is counted in steps along the grid: 3 across plus 2 down gives 5.
    EXPECT_EQ(Tool::countDis({1, 1}, {4, -1}), 5);

    auto wall = make<Box>();
    // For a box the answer follows isExist, while the plain object below gives true with no flag
    // set.
    EXPECT_FALSE(Tool::ifDestroy(*wall));
    wall->isExist = true;
    EXPECT_TRUE(Tool::ifDestroy(*wall));
    EXPECT_TRUE(Tool::ifDestroy(*a));

    std::vector<CellPos> far = {{9, 9}, {2, 1}, {5, 5}, {1, 2}};
    // Sorts in place by distance from the first cell. Two cells tie at distance 1, so their order
    // is left open and only their distances are checked; the others follow at 8 and 16.
    Tool::taxisDistan({1, 1}, far);
    EXPECT_EQ(Tool::countDis({1, 1}, far[0]), 1);
    EXPECT_EQ(Tool::countDis({1, 1}, far[1]), 1);
    EXPECT_EQ(far[2], (CellPos{5, 5}));
    EXPECT_EQ(far[3], (CellPos{9, 9}));
}

// The box-break clip plays once and stays on its last frame, whatever frame was asked for.
TEST_F(Board, BoxExplosionClipStopsOnItsLastFrame) {
    rt::Library::registerSymbol("brickExp",
                                [] { return std::make_shared<rt::MovieClip>(rt::Timeline(4)); });
    // Frame 7 lies beyond the four frames of the clip, yet it starts on 1. Six steps are more than
    // the three it needs, so a clip that looped would be caught.
    auto clip = Tool::CreateBoxExpMovie(7);
    EXPECT_EQ(clip->currentFrame(), 1);
    runtime().stepFrames(6);
    EXPECT_EQ(clip->currentFrame(), 4);
    EXPECT_FALSE(clip->isPlaying());
    rt::Library::unregisterSymbol("brickExp");
}
