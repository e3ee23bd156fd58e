#include <gtest/gtest.h>

#include "runtime/display/BitmapData.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/filters/GlowFilter.h"
#include "runtime/filters/GradientGlowFilter.h"

namespace {

using rt::make;

// A 20 x 20 square of `color` at (20, 20) inside a holder, so that drawing the holder into a
// bitmap applies the square's filters.
struct Glowing {
    explicit Glowing(std::uint32_t color = 0x000000) {
        square->graphics().beginFill(color);
        square->graphics().drawRect(0, 0, 20, 20);
        square->setX(20);
        square->setY(20);
        holder->addChild(square);
    }
    std::shared_ptr<rt::BitmapData> draw() {
        auto b = std::make_shared<rt::BitmapData>(60, 60, true, 0);
        b->draw(*holder);
        return b;
    }
    std::shared_ptr<rt::Shape> square = make<rt::Shape>();
    std::shared_ptr<rt::Sprite> holder = make<rt::Sprite>();
};

std::uint32_t alphaOf(std::uint32_t p) {
    return p >> 24;
}

TEST(GlowFilter, OuterGlowSurroundsTheShapeAndFadesOut) {
    Glowing g;
    g.square->setFilters({make<rt::GlowFilter>(0xFF9900, 1, 10, 10, 2)});
    auto b = g.draw();
    EXPECT_EQ(b->getPixel32(30, 30), 0xFF000000u);  // the shape stays on top
    auto near = b->getPixel32(18, 30), far = b->getPixel32(16, 30);
    EXPECT_GT(alphaOf(near), alphaOf(far));
    EXPECT_GT(alphaOf(near), 150u);
    EXPECT_EQ(near & 0xFFFFFF, 0xFF9900u);
    EXPECT_EQ(b->getPixel32(5, 5), 0u);  // beyond the blur
    // Symmetric around the square.
    EXPECT_EQ(b->getPixel32(18, 30), b->getPixel32(41, 30));
    EXPECT_EQ(b->getPixel32(30, 18), b->getPixel32(30, 41));
}

TEST(GlowFilter, InnerAndKnockoutVariants) {
    struct Case {
        bool inner, knockout;
        bool colourInside, shapeShows, outsideGlows;
    } cases[] = {
        {true, false, true, true, false},
        {false, true, false, false, true},
        {true, true, true, false, false},
    };
    for (const auto& c : cases) {
        Glowing g;
        g.square->setFilters({make<rt::GlowFilter>(0xFFFFFF, 1, 8, 8, 2, 1, c.inner, c.knockout)});
        auto b = g.draw();
        auto edgeInside = b->getPixel32(21, 30), centre = b->getPixel32(30, 30);
        SCOPED_TRACE(::testing::Message() << "inner " << c.inner << " knockout " << c.knockout);
        EXPECT_EQ((edgeInside & 0xFF) > 100, c.colourInside);
        EXPECT_EQ(centre == 0xFF000000u, c.shapeShows);
        EXPECT_EQ(alphaOf(b->getPixel32(18, 30)) > 50, c.outsideGlows);
    }
}

TEST(GlowFilter, QualityWidensTheBlurAndTheFilterCopiesItsSettings) {
    Glowing low, high;
    low.square->setFilters({make<rt::GlowFilter>(0xFFFFFF, 1, 6, 6, 1, 1)});
    high.square->setFilters({make<rt::GlowFilter>(0xFFFFFF, 1, 6, 6, 1, 3)});
    EXPECT_EQ(low.draw()->getPixel32(14, 30), 0u);
    EXPECT_GT(alphaOf(high.draw()->getPixel32(14, 30)), 0u);

    rt::GlowFilter f(0x123456);
    auto copy = f.clone();
    EXPECT_EQ(copy->stamp(), f.stamp());
    f.blurX = 20;
    EXPECT_NE(copy->stamp(), f.stamp());
}

TEST(GradientGlowFilter, InnerGlowMapsTheEdgeDistanceThroughTheGradient) {
    // Red far from the lit edge, blue at it; the glow is moved by distance along the angle.
    Glowing g(0xFFFFFF);
    g.square->setFilters({make<rt::GradientGlowFilter>(
        4, 0, std::vector<std::uint32_t>{0xFF0000, 0x0000FF}, std::vector<double>{1, 1},
        std::vector<double>{-20, 255}, 6, 6, 1, 3, rt::GlowType::Inner, false)});
    auto b = g.draw();
    auto centre = b->getPixel32(30, 30);
    EXPECT_GT((centre >> 16) & 0xFF, 200u);  // ratio -20 clamped to 0: red deep inside
    EXPECT_LT(centre & 0xFF, 60u);
    // Moved right by 4: the left edge sees more of the outside than the right edge.
    auto left = b->getPixel32(21, 30), right = b->getPixel32(38, 30);
    EXPECT_GT(left & 0xFF, right & 0xFF);
    EXPECT_EQ(b->getPixel32(10, 30), 0u);  // an inner glow paints nothing outside
}

TEST(GradientGlowFilter, OuterGlowPaintsOnlyWithinItsReach) {
    Glowing g;
    g.square->setFilters({make<rt::GradientGlowFilter>(
        0, 45, std::vector<std::uint32_t>{0xFFFFFF, 0x00FF00}, std::vector<double>{0, 1},
        std::vector<double>{0, 255}, 8, 8, 2, 2, rt::GlowType::Outer, false)});
    auto b = g.draw();
    EXPECT_EQ(b->getPixel32(30, 30), 0xFF000000u);
    auto glow = b->getPixel32(18, 30);
    EXPECT_GT((glow >> 8) & 0xFF, 100u);
    EXPECT_EQ(b->getPixel32(2, 2), 0u);
}

}  // namespace
