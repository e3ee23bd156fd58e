/*
 * Draws the screen for choosing keys and registers it as one symbol. Two tables, the columns and
 * the actions, drive a nested loop in fields that makes a label, a key cap and a text field for
 * each pair and builds the child names from the same strings. The notices are the frames of one
 * clip, made by message. registerSymbols places both with the title and the buttons on a one-frame
 * timeline, in drawing order.
 */
#include "art/screens/ControlsArt.h"

#include <array>
#include <string>

#include "art/screens/ScreenArt.h"
#include "art/style/Style.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Library.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace art {

namespace {

// The sizes depend on each other. A cap ends at 88 + 104 = 192, leaving 14 of the column's 206,
// the same as before the label. The fifth row starts at 138 + 4 * 41 = 302 and ends at 334, inside
// the column's bottom at 352. A sixth row would not fit.
constexpr double COLUMN_W = 206;
constexpr double COLUMN_GAP = 21;
constexpr double COLUMN_TOP = 66;
constexpr double COLUMN_H = 286;
constexpr double ROW_TOP = 138;
constexpr double ROW_H = 41;
constexpr double CAP_X = 88;
constexpr double CAP_W = 104;
constexpr double CAP_H = 32;

// An empty sub leaves out the player pill. prefix is the start of the child names in the column
// and is not shown.
struct Column {
    const char* heading;
    const char* sub;
    const char* prefix;
    Palette::Rgb color;
};

constexpr std::array<Column, 3> COLUMNS = {{
    {"One player", "", "onePOne", 0x2e86ab},
    {"Two players", "Player 1", "twoPOne", 0x2e86ab},
    {"Two players", "Player 2", "twoPTwo", 0xe63973},
}};
// These words are both the labels on the screen and the ends of the child names, so rewording one
// also renames its field and cap. SAMPLE must keep the same order, since one index reads both.
constexpr std::array<const char*, 5> ACTIONS = {"Up", "Left", "Down", "Right", "Bomb"};
// The initial texts only show the layout; the screen writes the key names.
constexpr std::array<const char*, 5> SAMPLE = {"\u2191", "\u2190", "\u2193", "\u2192", "Space"};

// A key cap: the clip the screen makes glow while its field waits for a key.
rt::ChildFactory keyCap(Palette::Rgb rim) {
    auto t = std::make_shared<rt::Timeline>(1);
    t->place(1, ScreenArt::at("cap", ScreenArt::drawing([rim](rt::Graphics& g) {
                                  // The darker block reaches down to 34 and the white face ends at
                                  // 29, so a strip of it shows below as the edge of the key.
                                  Style::block(g, 0, 2, CAP_W, CAP_H, 8, Palette::darker(rim, 0.2));
                                  Style::block(g, 0, 0, CAP_W, CAP_H - 3, 8, 0xffffff);
                                  g.lineStyle(1.5, rim);
                                  g.drawRoundRect(0, 0, CAP_W, CAP_H - 3, 16);
                                  g.lineStyle();
                              }),
                              1, 0, 0));
    return ScreenArt::clip(t);
}

// A key field: a single line in a font with the arrow glyphs, that takes the pointer.
rt::ChildFactory keyField(const char* sample) {
    const std::string text = sample;
    return rt::ChildFactory(rt::ChildFactory::Fn([text] {
        auto field = std::make_shared<rt::TextField>();
        // A press on the field should pick it for a new key, not start marking its text.
        field->setSelectable(false);
        // Set before the text, because a default format is for text that is set after it.
        field->setDefaultTextFormat(rt::TextFormat("DejaVu Sans", 16, ScreenArt::INK, true,
                                                   std::nullopt, std::nullopt,
                                                   rt::TextFormatAlign::Center));
        field->setWidth(CAP_W);
        field->setText(text);
        field->setHeight(CAP_H - 3);
        return field;
    }));
}

rt::ChildFactory fields() {
    auto t = std::make_shared<rt::Timeline>(1);
    int depth = 1;
    for (std::size_t c = 0; c < COLUMNS.size(); ++c) {
        const Column& col = COLUMNS[c];
        // Columns are 206 + 21 = 227 apart, so the third starts 454 to the right of the margin.
        const double x = ScreenArt::MARGIN + c * (COLUMN_W + COLUMN_GAP);
        t->place(1, ScreenArt::at("column" + std::to_string(c),
                                  ScreenArt::panel(COLUMN_W, COLUMN_H), depth++, x, COLUMN_TOP));
        t->place(1, ScreenArt::at("heading" + std::to_string(c),
                                  ScreenArt::text(col.heading, 17, ScreenArt::INK, COLUMN_W, true),
                                  depth++, x, COLUMN_TOP + 12));
        // Tests the first character, so an empty string skips both the pill and its text. This is
        // the case for the one-player column.
        if (*col.sub) {
            t->place(1, ScreenArt::at("player" + std::to_string(c),
                                      ScreenArt::drawing([col](rt::Graphics& g) {
                                          Style::pill(g, 0, 0, 96, 24, col.color,
                                                      Style::ButtonState::Up);
                                      }),
                                      depth++, x + (COLUMN_W - 96) / 2, COLUMN_TOP + 40));
            t->place(1, ScreenArt::at("playerText" + std::to_string(c),
                                      ScreenArt::text(col.sub, 13, 0xffffff, 96, true), depth++,
                                      x + (COLUMN_W - 96) / 2, COLUMN_TOP + 43));
        }
        for (std::size_t r = 0; r < ACTIONS.size(); ++r) {
            // Prefix and action make the name: "twoPOne" and "Left" give the field "twoPOneLeft"
            // and the cap "twoPOneLeftMc".
            const std::string name = std::string(col.prefix) + ACTIONS[r];
            const double y = ROW_TOP + r * ROW_H;
            // The label starts at 14 and is 74 wide, so its box ends exactly where the cap begins.
            t->place(1, ScreenArt::at("label_" + name,
                                      ScreenArt::text(ACTIONS[r], 15, ScreenArt::INK, CAP_X - 14,
                                                      true, rt::TextFormatAlign::Left),
                                      depth++, x + 14, y + 6));
            t->place(1, ScreenArt::at(name + "Mc", keyCap(col.color), depth++, x + CAP_X, y));
            // Placed after its cap, so the text lies above it. The two are separate children,
            // which lets the cap glow without touching the text.
            t->place(1, ScreenArt::at(name, keyField(SAMPLE[r]), depth++, x + CAP_X, y + 5));
        }
    }
    return ScreenArt::clip(t);
}

rt::ChildFactory message() {
    constexpr double W = ScreenArt::WIDTH - 2 * ScreenArt::MARGIN;
    struct Line {
        const char* text;
        Palette::Rgb fill;
    };
    // The order is the frame order: entry 0 is frame 1. Moving a line changes which state it
    // belongs to.
    const std::array<Line, 4> lines = {{
        {"Click a key box, then press the key you want for it.", 0xfdf6e3},
        {"Press a key now. Click anywhere else to keep the old one.", 0xfff1b8},
        {"That key is taken in this game, or it cannot be used here.", 0xffd0c9},
        {"Keys saved.", 0xcdf2c8},
    }};
    auto t = std::make_shared<rt::Timeline>(4);
    for (int f = 1; f <= 4; ++f) {
        const Line& line = lines[static_cast<std::size_t>(f - 1)];
        // Background and text keep their names and depths on all four frames; what changes is the
        // fill and the wording.
        t->place(f, ScreenArt::at("bg", ScreenArt::panel(W, 40, line.fill), 1, 0, 0));
        t->place(f, ScreenArt::at("text", ScreenArt::text(line.text, 14, ScreenArt::INK, W, true),
                                  2, 0, 11));
    }
    return ScreenArt::clip(t);
}

}  // namespace

void ControlsArt::registerSymbols() {
    auto t = std::make_shared<rt::Timeline>(1);
    int depth = 1;
    t->place(1, ScreenArt::at("bg", ScreenArt::backdrop(470), depth++, 0, 0));
    t->place(1, ScreenArt::at("title", ScreenArt::title("Controls", 34), depth++, 0, 12));
    // Placed at 0, 0 because fields already works in screen positions.
    t->place(1, ScreenArt::at("ctrlField", fields(), depth++, 0, 0));
    // "messenge" here and "defaule" below are names for lookup, so their spelling must match the
    // code that asks for them.
    t->place(1, ScreenArt::at("messenge", message(), depth++, ScreenArt::MARGIN, 370));
    t->place(1, ScreenArt::at("back", ScreenArt::button("Back", 150, 40), depth++,
                              ScreenArt::MARGIN, 458));
    t->place(1, ScreenArt::at("powerUps", ScreenArt::button("Power-ups", 150, 40, 0x7b5ea7),
                              depth++, 190, 458));
    t->place(1, ScreenArt::at("defaule", ScreenArt::button("Defaults", 150, 40, 0xf28f3b), depth++,
                              360, 458));
    t->place(1, ScreenArt::at("save", ScreenArt::button("Save", 150, 40, 0x35a853), depth++,
                              ScreenArt::WIDTH - ScreenArt::MARGIN - 150, 458));
    // The lambda shares ownership of the timeline, which therefore outlives this function and
    // serves every clip of the screen.
    rt::Library::registerSymbol("UI_CONTROLS", [t] { return std::make_shared<rt::MovieClip>(t); });
}

}  // namespace art
