#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "quillet/utils/Tools.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "support/HeadlessFixture.h"

namespace {

using quillet::Tools;

// A 40 x 40 red square at (0, 0) inside a sprite that is itself moved: cutBmp must ignore the
// source's own position.
std::shared_ptr<rt::Sprite> redSquare() {
    auto sprite = std::make_shared<rt::Sprite>();
    auto shape = std::make_shared<rt::Shape>();
    shape->graphics().beginFill(0xff0000);
    shape->graphics().drawRect(0, 0, 40, 40);
    sprite->addChild(shape);
    sprite->setX(100);
    sprite->setY(100);
    return sprite;
}

std::uint32_t alphaAt(const rt::BitmapData& b, int x, int y) {
    return b.getPixel32(x, y) >> 24;
}

class ToolsTest : public HeadlessFixture {};

// The world background is cut with srcY -30: the source lands 30 pixels lower.
TEST_F(ToolsTest, CutBmpWithNegativeSourceYDrawsTheSourceLower) {
    auto bmp = Tools::cutBmp(*redSquare(), 60, 80, 0, -30, 60, 80);
    ASSERT_EQ(bmp->width(), 60);
    ASSERT_EQ(bmp->height(), 80);
    EXPECT_EQ(alphaAt(*bmp, 20, 29), 0u);
    EXPECT_EQ(bmp->getPixel32(20, 31), 0xffff0000u);
    EXPECT_EQ(bmp->getPixel32(20, 69), 0xffff0000u);
    EXPECT_EQ(alphaAt(*bmp, 20, 71), 0u);
    EXPECT_EQ(alphaAt(*bmp, 41, 50), 0u);
}

TEST_F(ToolsTest, CutBmpKeepsOnlyTheClipRectangleAndShiftsBySource) {
    // The avatar preview: one pixel in from the source's corner, clipped to 20 x 10.
    auto bmp = Tools::cutBmp(*redSquare(), 50, 50, 1, 1, 20, 10);
    EXPECT_EQ(bmp->getPixel32(0, 0), 0xffff0000u);
    EXPECT_EQ(bmp->getPixel32(19, 9), 0xffff0000u);
    EXPECT_EQ(alphaAt(*bmp, 20, 5), 0u);
    EXPECT_EQ(alphaAt(*bmp, 5, 10), 0u);
    EXPECT_EQ(alphaAt(*bmp, 45, 45), 0u);
}

// Hours, minutes and seconds pad to two digits, milliseconds to three.
TEST_F(ToolsTest, TimeStampPadsEveryField) {
    const char* oldTz = std::getenv("TZ");
    const std::string saved = oldTz ? oldTz : "";
    setenv("TZ", "UTC", 1);
    tzset();
    struct Case {
        double epochMs;
        const char* text;
    };
    // 2026-01-01 is 1767225600 s after the epoch.
    const double day = 1767225600000.0;
    for (Case c : {Case{day + ((9 * 60 + 5) * 60 + 3) * 1000.0 + 42, "09:05:03:042"},
                   Case{day + 7, "00:00:00:007"},
                   Case{day + ((23 * 60 + 59) * 60 + 59) * 1000.0 + 123, "23:59:59:123"},
                   Case{day + 10 * 3600 * 1000.0 + 999.6, "10:00:00:999"}}) {
        runtime().setWallClock(c.epochMs);
        EXPECT_EQ(Tools::getNowTimeAndMileSecond_1(), c.text);
    }
    if (oldTz) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

}  // namespace
