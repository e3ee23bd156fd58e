/*
 * Draws the shared style helpers and the pill button into bitmaps, saves them as PNG files to look
 * at, and then reads pixels back from the same bitmaps. Sets of sampled colours show whether the
 * button states stay distinct, since equal colours merge into one entry. The first test also calls
 * the fill rule directly on plain numbers, so a change to the colour arithmetic shows up apart
 * from the drawing. The second test steps a finished button clip through its frames and follows
 * its caption child.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <set>

#include "art/style/Palette.h"
#include "art/style/PillButton.h"
#include "art/style/Style.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"
#include "support/HeadlessFixture.h"

namespace {

using art::Palette;
using art::Style;

class StyleSheetGallery : public HeadlessFixture {};

// The drawing vocabulary on every world's floor: ball, block, ring, stroke and the four button
// looks. Written to gallery_style.png for review; the checks catch looks that collapse into one.
TEST_F(StyleSheetGallery, HelpersDrawDistinctLooks) {
    // The row index picks both the world here and the robot colour below, so both tables need at
    // least six entries.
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
        // Pills are 80 wide on a 90 pitch, so the last one spans 465 to 545 and fits the 560 wide
        // row. The pixel check further down relies on these numbers.
        for (int i = 0; i < 4; ++i)
            Style::pill(g, 195 + i * 90, y + 12, 80, 26, w.accent, states[i]);
        sheet->addChild(s);
    }
    // The sheet is drawn at double size, so a layout position must be doubled before a pixel is
    // read from the picture.
    rt::BitmapData picture(560 * 2, 300 * 2, false, 0xff000000u);
    picture.draw(*sheet, rt::Matrix::scaling(2, 2), std::nullopt, std::nullopt, true);
    picture.writePNG(outputPath("gallery_style.png").string());

    // The four button looks differ at their centres, in every world.
    for (int row = 0; row < 6; ++row) {
        std::set<std::uint32_t> looks;
        // A pill's centre is 195 + 40 across and 12 + 13 down its row. For row 1 and the third
        // state that is (415, 75) in the layout and pixel (830, 150) in the picture.
        for (int i = 0; i < 4; ++i)
            looks.insert(picture.getPixel(2 * (235 + i * 90), 2 * (row * 50 + 25)));
        EXPECT_EQ(looks.size(), 4u) << "row " << row;
    }
    EXPECT_EQ(Style::buttonFill(0x2e86ab, Style::ButtonState::Up), 0x2e86abu);
    // Only the low byte, blue, is compared here: 0xab in the base colour, higher for Over and
    // lower for Selected.
    EXPECT_GT(Style::buttonFill(0x2e86ab, Style::ButtonState::Over) & 0xff, 0xabu);
    EXPECT_LT(Style::buttonFill(0x2e86ab, Style::ButtonState::Selected) & 0xff, 0xabu);
    // Pointer over reads brighter, not paler: more light, the colour's strength kept.
    auto channels = [](std::uint32_t c) {
        return std::array<double, 3>{double(c >> 16 & 0xff), double(c >> 8 & 0xff),
                                     double(c & 0xff)};
    };
    auto light = [&](std::uint32_t c) {
        // Weighted brightness, with green counting most. 0x2e86ab has channels 46, 134 and 171 and
        // gives about 111.7, so its Over colour must exceed about 123.7.
        const auto ch = channels(c);
        return 0.3 * ch[0] + 0.59 * ch[1] + 0.11 * ch[2];
    };
    auto strength = [&](std::uint32_t c) {
        // The gap between the strongest and weakest channel, 171 - 46 = 125 for 0x2e86ab. Over
        // must keep at least 106.25 of it; a blend of 20 percent white would leave only 100 and
        // fail.
        const auto ch = channels(c);
        return *std::max_element(ch.begin(), ch.end()) - *std::min_element(ch.begin(), ch.end());
    };
    for (std::uint32_t up : {0x2e86abu, 0xf4a261u, 0xd4af37u, 0xa7c957u, 0xff6b35u, 0x2a9d8fu}) {
        const auto over = Style::buttonFill(up, Style::ButtonState::Over);
        EXPECT_GT(light(over), light(up) + 12) << std::hex << up;
        EXPECT_GE(strength(over), strength(up) * 0.85) << std::hex << up << " turns pale";
    }
}

// A pill button clip: four frames of distinct looks around one caption child that code can
// find on every frame.
TEST_F(StyleSheetGallery, PillButtonShowsFourLooksAroundOneCaption) {
    auto button = art::PillButton::make({"Start", 160, 40, Palette::BUTTON, 18});
    ASSERT_EQ(button->totalFrames(), 4);
    // A playing clip would run through the looks by itself instead of holding the one chosen with
    // gotoAndStop.
    EXPECT_FALSE(button->isPlaying());
    // A translated caption is a text clip with one frame per language, first US English.
    auto label = std::dynamic_pointer_cast<rt::MovieClip>(button->getChildByName("label"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->totalFrames(), 19);
    // The caption's text field sits two levels down: the label clip holds a child named "text",
    // and the field is that child's only child.
    auto holder =
        std::dynamic_pointer_cast<rt::DisplayObjectContainer>(label->getChildByName("text"));
    ASSERT_TRUE(holder && holder->numChildren() == 1);
    auto field = std::dynamic_pointer_cast<rt::TextField>(holder->getChildAt(0));
    ASSERT_TRUE(field);
    EXPECT_EQ(field->text(), "Start");

    rt::BitmapData strip(4 * 180, 60, true, 0);
    std::set<std::uint32_t> centres, edges;
    for (int f = 1; f <= 4; ++f) {
        button->gotoAndStop(f);
        // Compares the object itself, not just the name, so a caption rebuilt on a frame change
        // would fail.
        EXPECT_EQ(button->getChildByName("label"), label) << "frame " << f;
        // Each frame gets its own clear bitmap, because see-through pixels drawn over an earlier
        // frame would mix with it.
        rt::BitmapData one(180, 60, true, 0);
        one.draw(*button, rt::Matrix::translation(10, 10), std::nullopt, std::nullopt, true);
        edges.insert(one.getPixel32(30, 30));
        // With the button moved by (10, 10), this pixel is point (10, 12) of the button, near its
        // left end.
        centres.insert(one.getPixel32(20, 22));
        strip.copyPixels(one, one.rect(), {double((f - 1) * 180), 0});
    }
    strip.writePNG(outputPath("gallery_pill_button.png").string());
    EXPECT_EQ(centres.size(), 4u);
    // The disabled look is half transparent.
    EXPECT_LT(strip.getPixel32(3 * 180 + 90, 30) >> 24, 0xc0u);
}

}  // namespace
