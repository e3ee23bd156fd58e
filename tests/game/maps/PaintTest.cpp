#include <gtest/gtest.h>

#include "game/maps/BoardFixture.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Shape.h"
#include "tonvex/gameengine/PersonPlayer.h"

using namespace tonvex;
using boardtest::Board;

namespace {

// A player playing the given character, as its robot's making would leave it.
class Painter : public PersonPlayer {
public:
    Painter(const GamePtr& game, int character) : PersonPlayer(game, {}, "easy") {
        paintColor_ = paintColorOf(character);
    }
};

class Painting : public Board {
protected:
    void SetUp() override {
        Board::SetUp();
        game->bgContainer = std::make_shared<rt::Sprite>();
        world = std::make_shared<rt::Shape>();  // stands for the world picture
        // Added before any painting, so it holds index 0 and the first painted square is found at
        // index 1.
        game->bgContainer->addChild(world);
        blue = std::make_shared<Painter>(game, 0);
        purple = std::make_shared<Painter>(game, 4);
    }
    std::shared_ptr<rt::Shape> square(int index) {
        return std::dynamic_pointer_cast<rt::Shape>(game->bgContainer->getChildAt(index));
    }

    std::shared_ptr<rt::Shape> world;
    std::shared_ptr<Painter> blue, purple;
};

}  // namespace

// Painting twice by one player draws once; another player recolours the same square above the
// world picture.
TEST_F(Painting, OneSquarePerCell) {
    auto cell = map().getGrid(5, 5);
    cell->paint(blue);
    ASSERT_EQ(game->bgContainer->numChildren(), 2);
    auto first = square(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->x(), 183 + 150);
    EXPECT_EQ(first->y(), 40 + 150);
    // The graphics version serves as a redraw detector: equal before and after a call means
    // nothing was drawn again.
    const auto drawn = first->graphics().version();
    cell->paint(blue);
    EXPECT_EQ(first->graphics().version(), drawn);
    cell->paint(purple);
    EXPECT_EQ(game->bgContainer->numChildren(), 2);
    EXPECT_EQ(square(1), first);
    EXPECT_NE(first->graphics().version(), drawn);
    EXPECT_EQ(cell->curPaintedPlayer(), purple);

    rt::BitmapData picture(30, 30, true, 0);
    // The identity matrix leaves out the square's board position (333, 190), so it fills the 30 by
    // 30 picture and (15, 15) is its middle.
    picture.draw(*first, rt::Matrix(1, 0, 0, 1, 0, 0));
    const std::uint32_t pixel = picture.getPixel32(15, 15);
    for (int shift : {16, 8, 0})  // premultiplied storage rounds the channels a little
        EXPECT_NEAR(static_cast<double>((pixel >> shift) & 0xFF), (0xA506F0 >> shift) & 0xFF, 2);
    // An opacity of 0.8 gives 204, so 203 to 205 pass.
    EXPECT_NEAR(static_cast<double>(pixel >> 24), 0.8 * 255, 1.5);
}

TEST_F(Painting, CountsAndClearingPerPlayer) {
    for (int x = 1; x <= 4; ++x) map().getGrid(x, 2)->paint(blue);
    for (int x = 3; x <= 6; ++x) map().getGrid(x, 3)->paint(purple);
    // Repainting moves the cell between players: blue drops from 4 to 3, purple rises from 4 to 5.
    map().getGrid(4, 2)->paint(purple);
    EXPECT_EQ(map().getPaintedNum(blue), 3);
    EXPECT_EQ(map().getPaintedNum(purple), 5);

    map().clearPlayerPaintedGrid(blue);
    EXPECT_EQ(map().getPaintedNum(blue), 0);
    EXPECT_EQ(map().getPaintedNum(purple), 5);
    // Clearing also takes blue's squares out of the container, leaving the world picture and
    // purple's five.
    EXPECT_EQ(game->bgContainer->numChildren(), 1 + 5);
    EXPECT_EQ(map().getGrid(1, 2)->curPaintedPlayer(), nullptr);

    auto out = outputPath("board_paint.png");
    // Large enough for the whole board, whose cells end at 183 + 17 * 30 = 693 and 40 + 15 * 30 =
    // 490.
    rt::BitmapData picture(700, 510, false, 0xFF202020);
    picture.draw(*game->bgContainer);
    picture.writePNG(out.string());
}
