/*
 * Checks the software bitmap by painting small known pictures and reading single pixels back as
 * 0xAARRGGBB. Sources are built detached from any stage, passed to `draw`, and sampled on both
 * sides of an expected edge, so a wrong offset, scale or clip shows up as a wrong colour. Drawing
 * adds to what a bitmap already holds, so a test that reuses a target clears it with `fillRect`
 * first. Bitmaps and their pixel data are separate objects: several can share one data object, and
 * a content stamp tells them when its pixels changed.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Renderer.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"

namespace {

using rt::BitmapData;
using rt::make;

// The fill is left open on purpose of brevity: no `endFill` is needed before the shape is drawn.
// Its top left corner is at its own origin, so a test places it with `setX`, a parent or a matrix.
std::shared_ptr<rt::Shape> square(std::uint32_t color, double size) {
    auto s = make<rt::Shape>();
    s->graphics().beginFill(color);
    s->graphics().drawRect(0, 0, size, size);
    return s;
}

TEST(BitmapData, CreatesFilledAndKeepsOpaqueBitmapsOpaque) {
    BitmapData clear(40, 50, true, 0);
    EXPECT_EQ(clear.width(), 40);
    EXPECT_EQ(clear.height(), 50);
    EXPECT_EQ(clear.getPixel32(39, 49), 0u);

    // The colour is given without alpha bits and still reads back with alpha 0xFF.
    BitmapData opaque(150, 150, false, 0xE7FFF8);
    EXPECT_EQ(opaque.getPixel32(0, 0), 0xFFE7FFF8u);
    opaque.setPixel32(1, 1, 0x10FF0000);  // alpha ignored on an opaque bitmap
    EXPECT_EQ(opaque.getPixel32(1, 1), 0xFFFF0000u);

    // A zero side, a negative side and one above the size limit must each be refused. Only the
    // first pair names its type; the list takes its element type from it.
    for (auto [w, h] : {std::pair{0, 5}, {5, -1}, {9000, 5}})
        EXPECT_THROW(BitmapData(w, h), std::invalid_argument);
}

// Premultiplied storage loses precision, hence the tolerances. At alpha 0x80 the green 128 is kept
// as 128 * 128 / 255, about 64, and comes back as 64 * 255 / 128, about 127.
TEST(BitmapData, PixelsRoundTripThroughPremultiplication) {
    BitmapData b(4, 4, true, 0);
    b.setPixel32(2, 3, 0x80FF8000);
    auto p = b.getPixel32(2, 3);
    EXPECT_EQ(p >> 24, 0x80u);
    EXPECT_NEAR(static_cast<int>((p >> 16) & 0xFF), 0xFF, 1);
    EXPECT_NEAR(static_cast<int>((p >> 8) & 0xFF), 0x80, 2);
    // Outside the bitmap: reads 0, writes nothing.
    EXPECT_EQ(b.getPixel32(-1, 0), 0u);
    EXPECT_EQ(b.getPixel32(4, 0), 0u);
    b.setPixel32(4, 4, 0xFFFFFFFF);
    // Covers columns and rows 1 and 2 only. Pixel (3, 3) must still be 0, which also shows that
    // the write at (4, 4) was not pulled back to the last pixel.
    b.fillRect({1, 1, 2, 2}, 0xFF00FF00);
    EXPECT_EQ(b.getPixel(1, 1), 0x00FF00u);
    EXPECT_EQ(b.getPixel32(0, 0), 0u);
    EXPECT_EQ(b.getPixel32(3, 3), 0u);
}

// Had the holder's own x of 300 counted, nothing would land in the 30 x 30 bitmap, and its alpha
// would have faded the red. The child's transform does count: y 15 is reached only because
// `scaleY` doubles its height of 10.
TEST(BitmapData, DrawIgnoresTheSourcesOwnTransformButNotItsChildren) {
    auto holder = make<rt::Sprite>();
    holder->setX(300);
    holder->setScaleX(5);
    holder->setRotation(45);
    holder->setAlpha(0.1);
    auto child = square(0xFF0000, 10);
    child->setX(10);
    child->setScaleY(2);
    holder->addChild(child);

    BitmapData b(30, 30, true, 0);
    b.draw(*holder);
    EXPECT_EQ(b.getPixel32(15, 15), 0xFFFF0000u);  // child at (10..20, 0..20)
    EXPECT_EQ(b.getPixel32(5, 5), 0u);
    EXPECT_EQ(b.getPixel32(15, 25), 0u);
}

TEST(BitmapData, DrawGoesThroughMatrixColourTransformAndClip) {
    auto s = square(0xFFFFFF, 20);
    BitmapData b(40, 40, true, 0);
    rt::ColorTransform tint;
    tint.setColor(0x0000FF);
    // The square lands at (0..20, 6..26) and the clip keeps x below 10, so (15, 10) is empty
    // although the square covers it.
    b.draw(*s, rt::Matrix::translation(0, 6), tint, rt::Rectangle(0, 0, 10, 40));
    EXPECT_EQ(b.getPixel32(5, 10), 0xFF0000FFu);  // moved down 6, tinted
    EXPECT_EQ(b.getPixel32(5, 3), 0u);            // above the moved square
    EXPECT_EQ(b.getPixel32(15, 10), 0u);          // clipped away
    // Drawing again lands over what is there.
    b.draw(*square(0x00FF00, 5));
    EXPECT_EQ(b.getPixel32(2, 2), 0xFF00FF00u);
    EXPECT_EQ(b.getPixel32(5, 10), 0xFF0000FFu);
}

// The transform sits on `inner`, a child of the drawn object, so it applies: each channel becomes
// 0x80 + 50 = 178 = 0xB2, and the alpha offset of 0 leaves 0xFF.
TEST(BitmapData, DrawWorksForDetachedNestedClipsWithTheirColourTransforms) {
    auto outer = make<rt::Sprite>();
    auto inner = make<rt::Sprite>();
    inner->addChild(square(0x808080, 10));
    rt::ColorTransform brighter(1, 1, 1, 1, 50, 50, 50, 0);
    inner->setColorTransform(brighter);
    outer->addChild(inner);
    BitmapData b(10, 10, true, 0);
    b.draw(*outer);
    EXPECT_EQ(b.getPixel32(5, 5), 0xFFB2B2B2u);
}

TEST(BitmapData, CopyPixelsReplacesOrMergesAndClone) {
    BitmapData src(4, 4, true, 0x80FF0000);
    BitmapData dst(4, 4, true, 0xFF0000FF);
    dst.copyPixels(src, {0, 0, 2, 2}, {2, 2});
    EXPECT_EQ(dst.getPixel32(3, 3) >> 24, 0x80u);  // replaced, alpha included
    EXPECT_EQ(dst.getPixel32(1, 1), 0xFF0000FFu);
    // Source columns 2 and 3 land on target columns 0 and 1. Half-transparent red over opaque blue
    // gives an opaque mix of about 128 red and 127 blue.
    dst.copyPixels(src, {0, 0, 4, 4}, {-2, 0}, true);  // merged, partly outside
    auto p = dst.getPixel32(0, 0);
    EXPECT_EQ(p >> 24, 0xFFu);
    EXPECT_GT((p >> 16) & 0xFF, 100u);
    EXPECT_GT(p & 0xFF, 100u);

    auto copy = dst.clone();
    // Wiping the original after cloning proves that the clone has its own pixels.
    dst.fillRect(dst.rect(), 0);
    EXPECT_EQ(copy->getPixel32(0, 0), p);
}

TEST(BitmapData, DisposedDataIsEmptyAndRefusesWork) {
    auto data = std::make_shared<BitmapData>(8, 8, true, 0xFFFF0000);
    auto shown = make<rt::Bitmap>(data);
    auto versionBefore = shown->contentStamp();
    data->dispose();
    data->dispose();  // twice is fine
    EXPECT_TRUE(data->disposed());
    EXPECT_EQ(data->width(), 0);
    // The stamp has to change on dispose, otherwise anything keyed on it would take the old
    // picture for current.
    EXPECT_NE(shown->contentStamp(), versionBefore);
    EXPECT_TRUE(shown->contentBounds().isEmpty());
    EXPECT_THROW(data->getPixel32(0, 0), std::runtime_error);
    EXPECT_THROW(data->fillRect({0, 0, 1, 1}, 0), std::runtime_error);
    EXPECT_THROW(data->draw(*square(0, 1)), std::runtime_error);
    EXPECT_THROW(data->encodePNG(), std::runtime_error);
    // A bitmap still showing it draws nothing.
    BitmapData target(8, 8, true, 0);
    target.draw(*shown);
    EXPECT_EQ(target.getPixel32(4, 4), 0u);
}

TEST(BitmapData, EncodesPng) {
    BitmapData b(3, 2, true, 0xFF123456);
    auto png = b.encodePNG();
    // Stops the test here if the output is too short, since the next lines index into it.
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
    EXPECT_EQ(png[2], 'N');
    EXPECT_EQ(png[3], 'G');
    EXPECT_THROW(b.writePNG("/nonexistent-dir/x.png"), std::runtime_error);
}

TEST(Bitmap, SharedDataSwappedAndScaledWithOrWithoutSmoothing) {
    auto red = std::make_shared<BitmapData>(2, 1, true, 0xFFFF0000);
    red->setPixel32(1, 0, 0xFF0000FF);
    auto a = make<rt::Bitmap>(red);
    auto holder = make<rt::Sprite>();
    // The scale goes on the bitmap and the holder is drawn, because `draw` ignores the transform
    // of the object passed to it. Two source pixels at scale 10 put the colour edge at x = 10.
    a->setScaleX(10);
    a->setScaleY(10);
    holder->addChild(a);
    BitmapData out(20, 10, true, 0);
    out.draw(*holder);
    EXPECT_EQ(out.getPixel32(9, 5), 0xFFFF0000u);  // nearest: hard edge between the pixels
    EXPECT_EQ(out.getPixel32(10, 5), 0xFF0000FFu);
    a->setSmoothing(true);
    out.fillRect(out.rect(), 0);
    out.draw(*holder);
    auto mixed = out.getPixel32(10, 5);
    EXPECT_GT((mixed >> 16) & 0xFF, 40u);
    EXPECT_GT(mixed & 0xFF, 40u);

    // Bitmaps showing the same pixels the same way share a content key.
    auto b = make<rt::Bitmap>(red, true);
    // `a` has had smoothing on since the step above, so `b` must be created with it on for the
    // stamps to match.
    EXPECT_EQ(b->contentStamp(), a->contentStamp());
    b->setSmoothing(false);
    EXPECT_NE(b->contentStamp(), a->contentStamp());
    auto before = a->contentStamp();
    red->setPixel32(0, 0, 0xFF00FF00);
    EXPECT_NE(a->contentStamp(), before);

    a->setBitmapData(std::make_shared<BitmapData>(1, 1, true, 0xFF00FF00));
    // The new 1 x 1 data covers only x 0..9 at the kept scale of 10. Without this clearing, the
    // old picture would still show at (15, 5).
    out.fillRect(out.rect(), 0);
    out.draw(*holder);
    EXPECT_EQ(out.getPixel32(5, 5), 0xFF00FF00u);
    EXPECT_EQ(out.getPixel32(15, 5), 0u);
}

}  // namespace
