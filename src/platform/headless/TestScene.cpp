/*
 * Builds a fixed display tree under one root sprite. Children are drawn in the order they are
 * added, so the floor goes in first and lies beneath the rest. The caption is also kept as a
 * member, so that callers can reach it after construction.
 */
#include "platform/headless/TestScene.h"

#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Shape.h"
#include "runtime/filters/GlowFilter.h"

namespace headless {

namespace {

std::shared_ptr<rt::Shape> rect(std::uint32_t color, double x, double y, double w, double h) {
    auto s = rt::make<rt::Shape>();
    s->graphics().beginFill(color);
    s->graphics().drawRect(0, 0, w, h);
    s->setX(x);
    s->setY(y);
    return s;
}

}  // namespace

TestScene::TestScene() : root_(rt::make<rt::Sprite>()) {
    root_->addChild(rect(0xF3E3C3, 0, 0, 700, 510));

    auto tile = rt::make<rt::Shape>();
    rt::Matrix box;
    // The gradient box matches the rectangle drawn below, so the ramp from red to blue spans
    // exactly the tile's width. The tile's place is part of its drawing; its own x and y are left
    // alone.
    box.createGradientBox(120, 80, 0, 20, 20);
    tile->graphics().lineStyle(2, 0x2B1D12);
    tile->graphics().beginGradientFill(rt::GradientType::Linear, {0xFF0000, 0x0000FF}, {1, 1},
                                       {0, 255}, box);
    tile->graphics().drawRoundRect(20, 20, 120, 80, 24);
    tile->graphics().endFill();
    root_->addChild(tile);

    auto ball = rt::make<rt::Shape>();
    rt::Matrix ballBox;
    // The box is centred on the shape's origin and is 80 wide, twice the radius, so the last
    // gradient colour falls on the circle's edge.
    ballBox.createGradientBox(80, 80, 0, -40, -40);
    ball->graphics().beginGradientFill(rt::GradientType::Radial, {0xFFFFFF, 0x1A1A1A}, {1, 1},
                                       {0, 255}, ballBox);
    ball->graphics().drawCircle(0, 0, 40);
    ball->setX(220);
    ball->setY(60);
    root_->addChild(ball);

    caption_ = rt::make<rt::TextField>();
    caption_->setDefaultTextFormat(rt::TextFormat("_sans", 22, 0x1B3A6B, true));
    caption_->setAutoSize(rt::TextFieldAutoSize::Left);
    caption_->setText("Keys \u2191\u2190\u2193\u2192");
    caption_->setX(300);
    caption_->setY(30);
    root_->addChild(caption_);

    auto tinted = rt::make<rt::Sprite>();
    tinted->addChild(rect(0xFFFFFF, 0, 0, 60, 60));
    rt::ColorTransform tint;
    tint.setColor(0x35DE28);
    tinted->setColorTransform(tint);
    tinted->setX(20);
    tinted->setY(150);
    root_->addChild(tinted);

    auto glowing = rect(0x332D2D, 140, 150, 60, 60);
    glowing->setFilters({rt::make<rt::GlowFilter>(0xFF9900, 1, 10, 10, 2)});
    root_->addChild(glowing);

    auto overlay = rect(0x000000, 260, 140, 80, 80);
    overlay->setAlpha(0.5);
    root_->addChild(overlay);

    auto clipped = rt::make<rt::Shape>();
    clipped->graphics().beginFill(0xA506F0);
    clipped->graphics().drawCircle(0, 0, 50);
    // The clip is in the shape's own coordinates: y from -50 to 0 keeps the upper half, which
    // lands on the stage at x 380 to 480, y 150 to 200.
    clipped->setClipRect(rt::Rectangle(-50, -50, 100, 50));
    clipped->setX(430);
    clipped->setY(200);
    root_->addChild(clipped);

    auto pixels = std::make_shared<rt::BitmapData>(4, 4, false, 0xFF09CEFF);
    // Bitmap colours carry alpha in the top byte, unlike the fill colours above. After the 10x
    // scale these 2 x 2 pixels cover (520, 150) to (540, 170).
    pixels->fillRect({0, 0, 2, 2}, 0xFFFE45A0);
    auto bitmap = rt::make<rt::Bitmap>(pixels);
    bitmap->setScaleX(10);
    bitmap->setScaleY(10);
    bitmap->setX(520);
    bitmap->setY(150);
    root_->addChild(bitmap);
}

}  // namespace headless
