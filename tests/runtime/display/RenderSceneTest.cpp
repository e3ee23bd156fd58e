#include <gtest/gtest.h>

#include <cstdlib>

#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Renderer.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/filters/GlowFilter.h"
#include "runtime/text/TextField.h"
#include "support/HeadlessFixture.h"

namespace {

using rt::make;

// Channels of an unpremultiplied 0xAARRGGBB pixel.
int red(std::uint32_t p) { return (p >> 16) & 0xFF; }
int green(std::uint32_t p) { return (p >> 8) & 0xFF; }
int blue(std::uint32_t p) { return p & 0xFF; }

bool near(std::uint32_t p, std::uint32_t rgb, int tolerance = 12) {
    return std::abs(red(p) - red(rgb)) <= tolerance &&
           std::abs(green(p) - green(rgb)) <= tolerance &&
           std::abs(blue(p) - blue(rgb)) <= tolerance;
}

// A stage with one of each kind of drawing the game uses: a floor, a gradient rounded tile with
// an outline, a radial ball, text with arrows, a tinted piece, a glowing piece, a half-transparent
// overlay, a clipped piece and a scaled bitmap.
class RenderScene : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        auto floor = make<rt::Shape>();
        floor->graphics().beginFill(0xF3E3C3);
        floor->graphics().drawRect(0, 0, 700, 510);
        stage().addChild(floor);

        auto tile = make<rt::Shape>();
        rt::Matrix box;
        box.createGradientBox(120, 80, 0, 20, 20);
        tile->graphics().lineStyle(2, 0x2B1D12);
        tile->graphics().beginGradientFill(rt::GradientType::Linear, {0xFF0000, 0x0000FF},
                                           {1, 1}, {0, 255}, box);
        tile->graphics().drawRoundRect(20, 20, 120, 80, 24);
        tile->graphics().endFill();
        stage().addChild(tile);

        auto ball = make<rt::Shape>();
        rt::Matrix ballBox;
        ballBox.createGradientBox(80, 80, 0, -40, -40);
        ball->graphics().beginGradientFill(rt::GradientType::Radial, {0xFFFFFF, 0x1A1A1A},
                                           {1, 1}, {0, 255}, ballBox);
        ball->graphics().drawCircle(0, 0, 40);
        ball->setX(220);
        ball->setY(60);
        stage().addChild(ball);

        text_ = make<rt::TextField>();
        text_->setDefaultTextFormat(rt::TextFormat("_sans", 22, 0x1B3A6B, true));
        text_->setAutoSize(rt::TextFieldAutoSize::Left);
        text_->setText("Keys \u2191\u2190\u2193\u2192");
        text_->setX(300);
        text_->setY(30);
        stage().addChild(text_);

        auto tinted = make<rt::Sprite>();
        auto white = make<rt::Shape>();
        white->graphics().beginFill(0xFFFFFF);
        white->graphics().drawRect(0, 0, 60, 60);
        tinted->addChild(white);
        rt::ColorTransform tint;
        tint.setColor(0x35DE28);
        tinted->setColorTransform(tint);
        tinted->setX(20);
        tinted->setY(150);
        stage().addChild(tinted);

        auto glowing = make<rt::Shape>();
        glowing->graphics().beginFill(0x332D2D);
        glowing->graphics().drawRect(0, 0, 60, 60);
        glowing->setFilters({make<rt::GlowFilter>(0xFF9900, 1, 10, 10, 2)});
        glowing->setX(140);
        glowing->setY(150);
        stage().addChild(glowing);

        auto overlay = make<rt::Shape>();
        overlay->graphics().beginFill(0x000000);
        overlay->graphics().drawRect(0, 0, 80, 80);
        overlay->setAlpha(0.5);
        overlay->setX(260);
        overlay->setY(140);
        stage().addChild(overlay);

        auto clipped = make<rt::Shape>();
        clipped->graphics().beginFill(0xA506F0);
        clipped->graphics().drawCircle(0, 0, 50);
        clipped->setClipRect(rt::Rectangle(-50, -50, 100, 50));  // top half only
        clipped->setX(430);
        clipped->setY(200);
        stage().addChild(clipped);

        auto pixels = std::make_shared<rt::BitmapData>(4, 4, false, 0xFF09CEFF);
        pixels->fillRect({0, 0, 2, 2}, 0xFFFE45A0);
        auto bitmap = make<rt::Bitmap>(pixels);
        bitmap->setScaleX(10);
        bitmap->setScaleY(10);
        bitmap->setX(520);
        bitmap->setY(150);
        stage().addChild(bitmap);
    }

    std::shared_ptr<rt::BitmapData> draw(double scale) {
        return renderer_.renderImage(stage(), static_cast<int>(700 * scale),
                                     static_cast<int>(510 * scale),
                                     rt::Matrix::scaling(scale, scale));
    }

    rt::Renderer renderer_;
    std::shared_ptr<rt::TextField> text_;
};

TEST_F(RenderScene, EachKindOfDrawingLandsWhereItShould) {
    auto image = draw(1);
    image->writePNG(outputPath("render_scene.png").string());

    EXPECT_TRUE(near(image->getPixel32(5, 500), 0xF3E3C3));           // floor
    EXPECT_GT(red(image->getPixel32(30, 60)), 200);                     // gradient starts red
    EXPECT_GT(blue(image->getPixel32(130, 60)), 200);                   // and ends blue
    EXPECT_TRUE(near(image->getPixel32(21, 21), 0xF3E3C3, 40));         // rounded corner cut
    EXPECT_TRUE(near(image->getPixel32(80, 20), 0x2B1D12, 40));         // outline on the edge
    EXPECT_GT(image->getPixel(215, 55) & 0xFF, 200u);                    // ball's light centre
    EXPECT_TRUE(near(image->getPixel32(50, 180), 0x35DE28));            // tinted wholly green
    EXPECT_TRUE(near(image->getPixel32(170, 180), 0x332D2D));           // glowing piece itself
    EXPECT_GT(red(image->getPixel32(137, 180)), 240);                   // orange glow just outside
    EXPECT_TRUE(near(image->getPixel32(300, 180), 0x7A7262, 6));        // half black over floor
    EXPECT_TRUE(near(image->getPixel32(430, 180), 0xA506F0));           // top half of the circle
    EXPECT_TRUE(near(image->getPixel32(430, 220), 0xF3E3C3));           // bottom half clipped
    EXPECT_TRUE(near(image->getPixel32(525, 155), 0xFE45A0, 0));        // bitmap pixels, unsmoothed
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
