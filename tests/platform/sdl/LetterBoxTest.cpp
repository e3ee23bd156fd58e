#include <gtest/gtest.h>

#include "platform/sdl/LetterBox.h"

namespace {

using sdl::LetterBox;

struct BoxCase {
    int outW, outH;
    int left, top, width, height;
};

// The 700 x 510 stage in windows of several shapes: exact fit, pillar-box (wide), letter-box
// (tall), a doubled high-DPI drawable and an odd size whose bars differ by a pixel.
TEST(LetterBox, FitsTheStageCentredWithItsAspectKept) {
    const BoxCase cases[] = {
        {700, 510, 0, 0, 700, 510},    {1400, 1020, 0, 0, 1400, 1020},
        {1200, 600, 188, 0, 824, 600}, {700, 1000, 0, 245, 700, 510},
        {351, 256, 0, 0, 351, 256},    {1001, 510, 150, 0, 700, 510},
    };
    for (const auto& c : cases) {
        LetterBox box(700, 510, c.outW, c.outH);
        SCOPED_TRACE(testing::Message() << c.outW << "x" << c.outH);
        EXPECT_EQ(box.left(), c.left);
        EXPECT_EQ(box.top(), c.top);
        EXPECT_EQ(box.width(), c.width);
        EXPECT_EQ(box.height(), c.height);
        EXPECT_LE(box.left() + box.width(), c.outW);
        EXPECT_LE(box.top() + box.height(), c.outH);
    }
}

TEST(LetterBox, MapsPointsBothWays) {
    struct Case {
        int outW, outH;
        rt::Point output;
        rt::Point stage;
    };
    const Case cases[] = {
        {700, 510, {350, 255}, {350, 255}},
        {1400, 1020, {1400, 1020}, {700, 510}},
        // 1200 x 600: scale 600/510, bars of 188 px left and right.
        {1200, 600, {188, 0}, {0, 0}},
        {1200, 600, {188 + 350 * 600.0 / 510, 300}, {350, 255}},
        // A press in the left bar lands left of the stage.
        {1200, 600, {94, 300}, {-94 * 510 / 600.0, 255}},
        // 700 x 1000: bars of 245 px above and below.
        {700, 1000, {0, 245}, {0, 0}},
        {700, 1000, {700, 755}, {700, 510}},
        {700, 1000, {100, 100}, {100, -145}},
    };
    for (const auto& c : cases) {
        LetterBox box(700, 510, c.outW, c.outH);
        SCOPED_TRACE(testing::Message()
                     << c.outW << "x" << c.outH << " at " << c.output.x << "," << c.output.y);
        rt::Point s = box.toStage(c.output);
        EXPECT_NEAR(s.x, c.stage.x, 1e-9);
        EXPECT_NEAR(s.y, c.stage.y, 1e-9);
        rt::Point back = box.toOutput(s);
        EXPECT_NEAR(back.x, c.output.x, 1e-9);
        EXPECT_NEAR(back.y, c.output.y, 1e-9);
    }
}

// A minimised window reports a zero size; nothing may divide by it.
TEST(LetterBox, EmptyOutputGivesAnEmptyBox) {
    LetterBox box(700, 510, 0, 0);
    EXPECT_EQ(box.width(), 0);
    EXPECT_EQ(box.height(), 0);
    EXPECT_EQ(box.scale(), 0);
    rt::Point p = box.toStage({10, 10});
    EXPECT_EQ(p, rt::Point(0, 0));
}

}  // namespace
