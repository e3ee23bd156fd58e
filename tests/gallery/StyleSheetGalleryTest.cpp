#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "art/style/Palette.h"
#include "art/style/Style.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "support/HeadlessFixture.h"

namespace {

using art::Palette;
using art::Style;

class StyleSheetGallery : public HeadlessFixture {};

// The drawing vocabulary on every world's floor: ball, block, ring, stroke and the four button
// looks. Written to gallery_style.png for review; the checks catch looks that collapse into one.
TEST_F(StyleSheetGallery, HelpersDrawDistinctLooks) {
    const Palette::World worlds[] = {Palette::RESTAURANT, Palette::BASKETBALL, Palette::WEDDING,
                                     Palette::MYSTERIOUS, Palette::CAVERN,     Palette::EGYPT};
    const Style::ButtonState states[] = {Style::ButtonState::Up, Style::ButtonState::Over,
                                         Style::ButtonState::Selected,
                                         Style::ButtonState::Disabled};
    auto sheet = std::make_shared<rt::Sprite>();
    for (int row = 0; row < 6; ++row) {
        const auto& w = worlds[row];
        auto s = std::make_shared<rt::Shape>();
        auto& g = s->graphics();
        const double y = row * 50;
        g.beginFill(w.floor);
        g.drawRect(0, y, 560, 50);
        g.endFill();
        Style::shadow(g, 25, y + 42, 14, 4);
        Style::ball(g, 25, y + 24, 14, Palette::ROBOT[static_cast<std::size_t>(row)]);
        Style::block(g, 50, y + 10, 30, 30, 5, w.wall);
        Style::block(g, 85, y + 12, 26, 26, 4, w.box);
        Style::ring(g, 135, y + 25, 14, 4, w.accent);
        Style::stroke(g, {{160, y + 40}, {170, y + 10}, {180, y + 40}}, 3, w.accent);
        for (int i = 0; i < 4; ++i)
            Style::pill(g, 195 + i * 90, y + 12, 80, 26, w.accent, states[i]);
        sheet->addChild(s);
    }
    rt::BitmapData picture(560 * 2, 300 * 2, false, 0xff000000u);
    picture.draw(*sheet, rt::Matrix::scaling(2, 2), std::nullopt, std::nullopt, true);
    picture.writePNG(outputPath("gallery_style.png").string());

    // The four button looks differ at their centres, in every world.
    for (int row = 0; row < 6; ++row) {
        std::set<std::uint32_t> looks;
        for (int i = 0; i < 4; ++i)
            looks.insert(picture.getPixel(2 * (235 + i * 90), 2 * (row * 50 + 25)));
        EXPECT_EQ(looks.size(), 4u) << "row " << row;
    }
    EXPECT_EQ(Style::buttonFill(0x2e86ab, Style::ButtonState::Up), 0x2e86abu);
    EXPECT_GT(Style::buttonFill(0x2e86ab, Style::ButtonState::Over) & 0xff, 0xabu);
    EXPECT_LT(Style::buttonFill(0x2e86ab, Style::ButtonState::Selected) & 0xff, 0xabu);
}

}  // namespace
