/*
 * Checks text fields through what they measure, how their box behaves and what they draw. Most
 * tests build a field with a fixed font and size, change one setting and compare text size, box
 * size, format or scroll position before and after. Drawing is checked by counting inked pixels in
 * a bitmap, and the content stamp by comparing fields that show the same or different things.
 * Where the box follows the text, it is four units larger than the text in each direction that
 * follows.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "runtime/display/BitmapData.h"
#include "runtime/display/Renderer.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextEngine.h"
#include "runtime/text/TextField.h"

namespace {

using rt::make;
using rt::TextField;
using rt::TextFieldAutoSize;

// The default format is set before the text, so the text takes it on when it is assigned.
std::shared_ptr<TextField> field(const std::string& text, double size = 16) {
    auto f = make<TextField>();
    f->setDefaultTextFormat(rt::TextFormat("_sans", size, 0x000000));
    f->setText(text);
    return f;
}

// Pixels of `f` drawn at `scale`, counted where ink is.
int inkedPixels(const std::shared_ptr<TextField>& f, double scale) {
    // The field is drawn as a child of a holder, so its own position and transform take part in
    // the picture. The bitmap starts fully transparent and is two pixels larger than the scaled
    // box, which leaves room for the fraction cut off by the cast.
    auto holder = make<rt::Sprite>();
    holder->addChild(f);
    int w = static_cast<int>(f->width() * scale) + 2, h = static_cast<int>(f->height() * scale) + 2;
    rt::BitmapData b(w, h, true, 0);
    b.draw(*holder, rt::Matrix::scaling(scale, scale));
    int n = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((b.getPixel32(x, y) >> 24) > 128) ++n;
    return n;
}

TEST(TextField, TextWidthGrowsWithTextAndSizeAndIgnoresTheBox) {
    auto a = field("Hello"), b = field("Hello, world"), c = field("Hello", 32);
    EXPECT_GT(a->textWidth(), 20);
    EXPECT_GT(b->textWidth(), a->textWidth());
    // Twice the size gives about twice the width; the tolerance leaves room for rounding of glyph
    // widths.
    EXPECT_NEAR(c->textWidth(), 2 * a->textWidth(), 1.5);
    EXPECT_GT(a->textHeight(), 16);
    a->setWidth(10);
    EXPECT_DOUBLE_EQ(a->width(), 10);
    EXPECT_DOUBLE_EQ(a->scaleX(), 1);  // a field's width is its box, not a scale
    // Narrowing the box to 10 must not change the measured text, so it still equals that of a
    // field whose box was never touched.
    EXPECT_NEAR(a->textWidth(), field("Hello")->textWidth(), 1e-9);
    EXPECT_EQ(field("")->textWidth(), 0);
}

TEST(TextField, AutoSizeKeepsTheEdgeItNames) {
    struct Case {
        TextFieldAutoSize mode;
        // Share of the width at which the box must stay put. With x 100 and width 200, Center
        // holds the point 100 + 0.5 * 200 = 200 whatever the new width is.
        double fixedPoint;  // 0 left edge, 0.5 centre, 1 right edge of the box
    } cases[] = {{TextFieldAutoSize::Left, 0},
                 {TextFieldAutoSize::Center, 0.5},
                 {TextFieldAutoSize::Right, 1}};
    for (const auto& c : cases) {
        auto f = field("");
        f->setX(100);
        f->setWidth(200);
        // Taken before auto-size is switched on, because both that call and the new text may
        // resize the box.
        double before = f->x() + c.fixedPoint * f->width();
        f->setAutoSize(c.mode);
        f->setText("Tonvex score 1200");
        EXPECT_NEAR(f->width(), f->textWidth() + 4, 1e-9);
        EXPECT_NEAR(f->height(), f->textHeight() + 4, 1e-9);
        EXPECT_NEAR(f->x() + c.fixedPoint * f->width(), before, 1e-9);
    }
}

TEST(TextField, MeasuresTheSameAtEveryScaleAndDrawsMoreInkWhenLarger) {
    auto f = field("Arrows \u2191\u2190\u2193\u2192");
    f->setAutoSize(TextFieldAutoSize::Left);
    double w = f->textWidth();
    int one = inkedPixels(f, 1), two = inkedPixels(f, 2);
    // Drawing at scale 2 must not leave scaled metrics behind in the field.
    EXPECT_DOUBLE_EQ(f->textWidth(), w);
    EXPECT_GT(one, 50);
    // Doubling the scale doubles both width and height, so ink grows about fourfold; the wide
    // tolerance allows for edge pixels that cross the alpha threshold at one scale and not the
    // other.
    EXPECT_NEAR(two / double(one), 4.0, 1.2);
}

TEST(TextField, ArrowsAndCaptionFontHaveRealGlyphs) {
    for (const char* font : {"_sans", "Tahoma", rt::TextFormat::kCaptionFont}) {
        auto f = make<TextField>();
        // The last argument asks for bold, so the bold face of each font has to have the arrows
        // too.
        f->setDefaultTextFormat(rt::TextFormat(font, 20, 0, true));
        f->setText("\u2191\u2190\u2193\u2192 Ag");
        EXPECT_EQ(f->missingGlyphs(), 0) << font;
    }
}

TEST(TextField, ColoursAndFormatsApplyToTheText) {
    auto f = field("Red");
    f->setTextColor(0xFF0000);
    EXPECT_EQ(f->textColor(), 0xFF0000u);
    f->setText("still red");  // the default format carries the colour
    EXPECT_EQ(f->textColor(), 0xFF0000u);
    double plain = f->textWidth();
    // Unset members leave the existing format alone, so only bold is applied, to the first five
    // characters, "still". Bold glyphs are wider, which the next check relies on.
    f->setTextFormat(rt::TextFormat(std::nullopt, std::nullopt, std::nullopt, true), 0, 5);
    EXPECT_GT(f->textWidth(), plain);
    EXPECT_TRUE(f->getTextFormat().bold.value_or(false));
    f->setTextFormat(rt::TextFormat(), 7, 99);  // ranges past the end are cut, not refused
    // New text starts again from the default format, so the bold given to a range does not carry
    // over.
    f->setText("x");
    EXPECT_FALSE(f->getTextFormat().bold.value_or(false));
    EXPECT_EQ(f->length(), 1);
    // The arrow takes three bytes in UTF-8 but counts as one character, so the length goes from 1
    // to 3.
    f->appendText("\u2192y");
    EXPECT_EQ(f->length(), 3);
}

TEST(TextField, ScrollsByLines) {
    auto f = field("one\ntwo\nthree\nfour\nfive\nsix", 12);
    f->setMultiline(true);
    f->setHeight(40);  // about two lines
    EXPECT_EQ(f->numLines(), 6);
    EXPECT_EQ(f->scrollV(), 1);
    // Scroll positions count lines from 1. With six lines and two visible, the last position is 6
    // - 2 + 1 = 5; with three visible it is 4, hence the two bounds.
    int max = f->maxScrollV();
    EXPECT_GE(max, 4);
    EXPECT_LE(max, 5);
    // Positions outside the range are clamped: 100 lands on the maximum with the last line
    // showing, and -3 lands on 1.
    f->setScrollV(100);
    EXPECT_EQ(f->scrollV(), max);
    EXPECT_EQ(f->bottomScrollV(), 6);
    f->setScrollV(-3);
    EXPECT_EQ(f->scrollV(), 1);
}

TEST(TextField, WordWrapBreaksAtTheBoxWidth) {
    auto f = field("a few words that will not fit on one line");
    f->setWidth(80);
    f->setWordWrap(true);
    f->setAutoSize(TextFieldAutoSize::Left);
    EXPECT_DOUBLE_EQ(f->width(), 80);  // wrapping keeps the width, the height follows
    EXPECT_GT(f->numLines(), 2);
    // The text may use the 80 wide box less the 4 units of margin.
    EXPECT_LE(f->textWidth(), 76 + 1e-9);
    EXPECT_NEAR(f->height(), f->textHeight() + 4, 1e-9);
}

TEST(TextField, FieldsShowingTheSameShareAContentKey) {
    auto a = field("Round 2"), b = field("Round 2");
    EXPECT_EQ(a->contentStamp(), b->contentStamp());
    // Every setting drawn changes it: text, format, box, border, background, scroll.
    const std::vector<std::function<void(TextField&)>> changes{
        [](TextField& f) { f.setText("Round 3"); },
        [](TextField& f) { f.setTextColor(0x123456); },
        [](TextField& f) { f.setTextFormat(rt::TextFormat(std::nullopt, 20), 0, 1); },
        [](TextField& f) { f.setWidth(f.width() + 10); },
        [](TextField& f) { f.setHeight(f.height() + 10); },
        [](TextField& f) { f.setBorder(true); },
        [](TextField& f) { f.setBackground(true); },
        [](TextField& f) { f.setWordWrap(true); },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        // A fresh field for each change, so that no difference left by an earlier change can hide
        // one that fails to alter the stamp.
        auto c = field("Round 2");
        changes[i](*c);
        EXPECT_NE(c->contentStamp(), a->contentStamp()) << i;
    }
    auto lines = field("one\ntwo\nthree"), scrolled = field("one\ntwo\nthree");
    // Both fields get the same layout, which leaves the scroll position as their only difference.
    for (auto* f : {lines.get(), scrolled.get()}) {
        f->setMultiline(true);
        f->setHeight(24);
    }
    scrolled->setScrollV(2);
    EXPECT_NE(scrolled->contentStamp(), lines->contentStamp());
    // The stamp depends on what is shown and not on how often the field was changed: going to
    // another text and back gives the first stamp again.
    b->setText("Round 3");
    b->setText("Round 2");
    EXPECT_EQ(b->contentStamp(), a->contentStamp());
}

TEST(TextField, HitsLandOnTheWholeBox) {
    auto f = field("hi");
    f->setWidth(120);
    f->setHeight(30);
    // The point lies far from the two small letters but inside the 120 by 30 box; the second point
    // is just past its right edge.
    EXPECT_TRUE(f->hitTestContent({110, 25}));
    EXPECT_FALSE(f->hitTestContent({121, 5}));
}

}  // namespace
