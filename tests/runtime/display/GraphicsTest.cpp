/*
 * Checks recorded vector drawing in two ways: by asking the drawing itself for bounds, hit tests,
 * content key and version, and by rendering a shape into a bitmap and sampling pixels. The two
 * identifiers differ: the content key depends on the picture alone, while the version changes with
 * each edit and is not shared between objects. Expected values follow from the geometry, with
 * tolerances where curves or colour blends are involved.
 */
#include <gtest/gtest.h>

#include "runtime/display/BitmapData.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Renderer.h"
#include "runtime/display/Shape.h"

namespace {

using rt::Graphics;
using rt::Rectangle;

// Allows a small error because bounds of curves are computed in floating point. A failure is
// reported at a line in this helper, so look at the values to find the calling check.
void expectRect(const Rectangle& r, double x, double y, double w, double h) {
    EXPECT_NEAR(r.x, x, 1e-6);
    EXPECT_NEAR(r.y, y, 1e-6);
    EXPECT_NEAR(r.width, w, 1e-6);
    EXPECT_NEAR(r.height, h, 1e-6);
}

TEST(Graphics, BoundsCoverFillsAndHalfTheLineWidth) {
    Graphics g;
    expectRect(g.bounds(), 0, 0, 0, 0);
    g.beginFill(0xFF0000);
    g.drawRect(10, 20, 30, 40);
    expectRect(g.bounds(), 10, 20, 30, 40);
    g.endFill();
    g.lineStyle(4, 0);
    g.moveTo(0, 100);
    g.lineTo(50, 100);
    // The bounds join both drawings. The line is 4 wide and grows by 2 on every side to x -2..52
    // and y 98..102; with the rectangle's top at 20 that gives a width of 54 and a height of 82.
    expectRect(g.bounds(), -2, 20, 54, 82);
    g.clear();
    EXPECT_TRUE(g.empty());
    expectRect(g.bounds(), 0, 0, 0, 0);
    // Also shows that `clear` drops the line style: were the width of 4 still set, the circle's
    // bounds would grow by 2 on each side.
    g.beginFill(0);
    g.drawCircle(5, 5, 5);
    expectRect(g.bounds(), 0, 0, 10, 10);
}

// The circle spans x 30..70, so (50, 50) falls in the hole and (95, 50) in the fill around it.
// Points (202, 2) and (298, 98) are inside the second box but cut off by its rounded corners,
// while (250, 2) is on the straight part of the top.
TEST(Graphics, HitTestFollowsTheFilledGeometry) {
    Graphics g;
    g.beginFill(0x00FF00);
    g.drawRect(0, 0, 100, 100);
    g.drawCircle(50, 50, 20);  // same fill: even-odd makes it a hole
    g.endFill();
    g.beginFill(0x0000FF);
    g.drawRoundRect(200, 0, 100, 100, 60);
    g.endFill();
    struct Case {
        double x, y;
        bool hit;
    } cases[] = {
        {5, 5, true},    {50, 50, false}, {95, 50, true}, {150, 50, false},
        {250, 50, true}, {202, 2, false}, {250, 2, true}, {298, 98, false},
    };
    for (const auto& c : cases) EXPECT_EQ(g.hitTest(c.x, c.y), c.hit) << c.x << "," << c.y;
}

// Half of the width 6 lies on each side of the path, so 2.5 away is a hit and 4 away is not.
TEST(Graphics, LinesAreHitAlongTheirWidthOnly) {
    Graphics g;
    g.lineStyle(6, 0x3E51FF);
    g.moveTo(0, 0);
    g.lineTo(100, 0);
    EXPECT_TRUE(g.hitTest(50, 2.5));
    EXPECT_FALSE(g.hitTest(50, 4));
}

TEST(Graphics, ContentKeyFollowsWhatIsDrawnNotWhichCallsMadeIt) {
    auto paint = [](Graphics& g, std::uint32_t colour, double alpha, double x, double line,
                    std::uint32_t stop) {
        g.lineStyle(line, 0x101010);
        g.beginFill(colour, alpha);
        g.drawRoundRect(x, 0, 20, 10, 4);
        g.endFill();
        g.beginGradientFill(rt::GradientType::Linear, {0xFF0000, stop}, {1, 1}, {0, 255});
        g.drawCircle(30, 5, 5);
        g.endFill();
    };
    Graphics base;
    paint(base, 0x336699, 1, 0, 2, 0x0000FF);
    Graphics same;
    paint(same, 0x336699, 1, 0, 2, 0x0000FF);
    EXPECT_EQ(same.contentKey(), base.contentKey());
    // Equal pictures still have different versions, so a version cannot be used to find identical
    // content.
    EXPECT_NE(same.version(), base.version());

    struct Case {
        const char* change;
        std::uint32_t colour;
        double alpha, x, line;
        std::uint32_t stop;
    };
    // Each case differs from `base` in one argument, some by the smallest step a colour channel
    // has, so a key that skipped that input would fail under its name.
    for (const Case& c : {Case{"fill colour", 0x336698, 1, 0, 2, 0x0000FF},
                          Case{"fill alpha", 0x336699, 0.5, 0, 2, 0x0000FF},
                          Case{"a point", 0x336699, 1, 0.25, 2, 0x0000FF},
                          Case{"line width", 0x336699, 1, 0, 3, 0x0000FF},
                          Case{"gradient stop", 0x336699, 1, 0, 2, 0x0000FE}}) {
        Graphics other;
        paint(other, c.colour, c.alpha, c.x, c.line, c.stop);
        EXPECT_NE(other.contentKey(), base.contentKey()) << c.change;
    }

    // Redrawn to the same picture, the key comes back; a copy shares it.
    same.clear();
    EXPECT_NE(same.contentKey(), base.contentKey());
    paint(same, 0x336699, 1, 0, 2, 0x0000FF);
    EXPECT_EQ(same.contentKey(), base.contentKey());
    Graphics copy;
    copy.copyFrom(base);
    EXPECT_EQ(copy.contentKey(), base.contentKey());
}

TEST(Graphics, EveryChangeTakesANewVersion) {
    Graphics a, b;
    // Even two untouched drawings differ, so a version is not a count that starts afresh in each
    // object.
    EXPECT_NE(a.version(), b.version());
    auto before = a.version();
    a.beginFill(1);
    EXPECT_NE(a.version(), before);
    before = a.version();
    a.drawRect(0, 0, 1, 1);
    EXPECT_NE(a.version(), before);
    b.copyFrom(a);
    // Copying counts as a change to the target: it takes a version of its own, not the source's.
    EXPECT_NE(b.version(), a.version());
    expectRect(b.bounds(), 0, 0, 1, 1);
}

// Draws `g` into a 100 x 20 bitmap and returns the pixel at (x, 10).
std::uint32_t pixelOf(rt::Shape& shape, int x) {
    // A new transparent bitmap for each call, so no earlier drawing can show through. An `x`
    // outside 0..99 would read 0.
    rt::BitmapData image(100, 20, true, 0);
    image.draw(shape);
    return image.getPixel32(x, 10);
}

TEST(Graphics, GradientRatiosOutsideTheRangeAreClamped) {
    // Ratios -20 and 300 clamp to 0 and 255, so the gradient still runs across the box.
    auto shape = rt::make<rt::Shape>();
    rt::Matrix box;
    box.createGradientBox(100, 20);
    shape->graphics().beginGradientFill(rt::GradientType::Linear, {0xFF0000, 0x0000FF}, {1, 1},
                                        {-20, 300}, box);
    shape->graphics().drawRect(0, 0, 100, 20);
    // The limits tell clamping apart from stretching. With clamped ratios the red at x = 1 is
    // about 251; a ramp really running from -20 to 300 would give about 236 there and fail.
    EXPECT_GT((pixelOf(*shape, 1) >> 16) & 0xFF, 240u);
    EXPECT_GT(pixelOf(*shape, 98) & 0xFF, 240u);
    auto mid = pixelOf(*shape, 50);
    EXPECT_NEAR(static_cast<int>((mid >> 16) & 0xFF), 128, 12);
}

TEST(Graphics, GradientBoxTurnsWithItsRotation) {
    auto shape = rt::make<rt::Shape>();
    rt::Matrix box;
    // Turned a quarter, the ramp spans the height of 20: row 1 is about 7.5% along, leaving red
    // near 236. Equal pixels at both ends of one row show that nothing varies sideways any more.
    box.createGradientBox(100, 20, M_PI / 2);  // runs top to bottom
    shape->graphics().beginGradientFill(rt::GradientType::Linear, {0xFF0000, 0x0000FF}, {1, 1},
                                        {0, 255}, box);
    shape->graphics().drawRect(0, 0, 100, 20);
    rt::BitmapData image(100, 20, true, 0);
    image.draw(*shape);
    EXPECT_GT((image.getPixel32(50, 1) >> 16) & 0xFF, 200u);
    EXPECT_GT(image.getPixel32(50, 18) & 0xFF, 200u);
    EXPECT_EQ(image.getPixel32(2, 1), image.getPixel32(97, 1));
}

// The missing left side is closed for the fill. The line style is set before the fill begins, yet
// the stroke must end up on top: 4 wide around y = 0, it covers row 0 completely.
TEST(Graphics, OpenFillIsDrawnClosedAndLinesLieOnTop) {
    auto shape = rt::make<rt::Shape>();
    auto& g = shape->graphics();
    g.lineStyle(4, 0x000000);
    g.beginFill(0xFFFFFF);
    g.moveTo(0, 0);
    g.lineTo(100, 0);
    g.lineTo(100, 20);
    g.lineTo(0, 20);  // never closed nor ended
    rt::BitmapData image(100, 20, true, 0);
    image.draw(*shape);
    EXPECT_EQ(image.getPixel32(50, 10), 0xFFFFFFFFu);
    EXPECT_EQ(image.getPixel32(50, 0), 0xFF000000u);  // the line over the fill's edge
}

// The first four commands use eight of the nine numbers and trace a 10 x 10 square. The fifth
// finds an x but no y, so it must be dropped without reading past the data or disturbing the
// square.
TEST(Graphics, DrawPathPlaysCommandsAndStopsAtShortData) {
    Graphics g;
    g.beginFill(0);
    using C = rt::PathCommand;
    g.drawPath({C::MoveTo, C::LineTo, C::LineTo, C::LineTo, C::LineTo},
               {0, 0, 10, 0, 10, 10, 0, 10, 0});  // the last point is cut short
    expectRect(g.bounds(), 0, 0, 10, 10);
    EXPECT_TRUE(g.hitTest(5, 5));
}

}  // namespace
