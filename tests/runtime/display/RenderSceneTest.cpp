#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/headless/TestScene.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Renderer.h"
#include "support/HeadlessFixture.h"

namespace {

// Channels of an unpremultiplied 0xAARRGGBB pixel.
int red(std::uint32_t p) {
    return (p >> 16) & 0xFF;
}
int green(std::uint32_t p) {
    return (p >> 8) & 0xFF;
}
int blue(std::uint32_t p) {
    return p & 0xFF;
}

bool near(std::uint32_t p, std::uint32_t rgb, int tolerance = 12) {
    return std::abs(red(p) - red(rgb)) <= tolerance &&
           std::abs(green(p) - green(rgb)) <= tolerance &&
           std::abs(blue(p) - blue(rgb)) <= tolerance;
}

// The test scene on the stage, drawn by one renderer kept across pictures.
class RenderScene : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        stage().addChild(scene_.root());
        text_ = scene_.caption();
    }

    std::shared_ptr<rt::BitmapData> draw(double scale) {
        return renderer_.renderImage(stage(), static_cast<int>(700 * scale),
                                     static_cast<int>(510 * scale),
                                     rt::Matrix::scaling(scale, scale));
    }

    headless::TestScene scene_;
    rt::Renderer renderer_;
    std::shared_ptr<rt::TextField> text_;
};

TEST_F(RenderScene, EachKindOfDrawingLandsWhereItShould) {
    auto image = draw(1);
    image->writePNG(outputPath("render_scene.png").string());

    EXPECT_TRUE(near(image->getPixel32(5, 500), 0xF3E3C3));       // floor
    EXPECT_GT(red(image->getPixel32(30, 60)), 200);               // gradient starts red
    EXPECT_GT(blue(image->getPixel32(130, 60)), 200);             // and ends blue
    EXPECT_TRUE(near(image->getPixel32(21, 21), 0xF3E3C3, 40));   // rounded corner cut
    EXPECT_TRUE(near(image->getPixel32(80, 20), 0x2B1D12, 40));   // outline on the edge
    EXPECT_GT(image->getPixel(215, 55) & 0xFF, 200u);             // ball's light centre
    EXPECT_TRUE(near(image->getPixel32(50, 180), 0x35DE28));      // tinted wholly green
    EXPECT_TRUE(near(image->getPixel32(170, 180), 0x332D2D));     // glowing piece itself
    EXPECT_GT(red(image->getPixel32(137, 180)), 240);             // orange glow just outside
    EXPECT_TRUE(near(image->getPixel32(300, 180), 0x7A7262, 6));  // half black over floor
    EXPECT_TRUE(near(image->getPixel32(430, 180), 0xA506F0));     // top half of the circle
    EXPECT_TRUE(near(image->getPixel32(430, 220), 0xF3E3C3));     // bottom half clipped
    EXPECT_TRUE(near(image->getPixel32(525, 155), 0xFE45A0, 0));  // bitmap pixels, unsmoothed
    EXPECT_TRUE(near(image->getPixel32(555, 185), 0x09CEFF, 0));

    // The text is drawn inside its auto-sized box, in its colour.
    int inked = 0;
    for (int y = 30; y < 30 + text_->height(); ++y)
        for (int x = 300; x < 300 + text_->width(); ++x)
            if (near(image->getPixel32(x, y), 0x1B3A6B, 30)) ++inked;
    EXPECT_GT(inked, 100);
}

TEST_F(RenderScene, TwiceTheScaleDrawsTheSamePictureWithSharperEdges) {
    auto one = draw(1);
    auto two = draw(2);
    two->writePNG(outputPath("render_scene_2x.png").string());
    for (auto [x, y] : {std::pair{50, 180}, {300, 180}, {430, 180}, {525, 155}, {5, 500}})
        EXPECT_TRUE(near(two->getPixel32(2 * x, 2 * y), one->getPixel32(x, y), 4)) << x << "," << y;
    // The circle's edge: at 2x the antialiased band is one device pixel, i.e. half a stage pixel.
    int partial = 0;
    for (int x = 2 * 370; x < 2 * 400; ++x) {
        auto p = two->getPixel32(x, 2 * 199);
        if (!near(p, 0xA506F0, 8) && !near(p, 0xF3E3C3, 8)) ++partial;
    }
    EXPECT_LE(partial, 2);
}

}  // namespace
