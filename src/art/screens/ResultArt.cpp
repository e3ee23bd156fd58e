/*
 * Builds the two level result screens from shared pieces. The small helpers either return a
 * factory for a component or place children straight on a timeline; the latter take the depth
 * counter by reference, so that a caller can chain them and the stacking order follows the order
 * of the calls. registerSymbols() registers the components first and then the screens, which refer
 * to them by symbol name. The score fields start as "0" and the level title as a pattern, to be
 * filled in on the created clips. Both screens arrange the same five score rows, with one value
 * column or two.
 */
#include "art/screens/ResultArt.h"

#include <array>
#include <string>

#include "art/robots/RobotPainter.h"
#include "art/screens/ReadingArt.h"
#include "art/screens/ScreenArt.h"
#include "art/style/Style.h"
#include "art/style/SymbolKit.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Library.h"
#include "runtime/display/MovieClip.h"

namespace art {

namespace {

constexpr Palette::Rgb NEXT_FILL = 0x2a9d4b;
constexpr Palette::Rgb RETRY_FILL = 0xe76f51;
constexpr Palette::Rgb MORE_FILL = 0x7b5ea7;
constexpr Palette::Rgb DRESS_FILL = 0xd6336c;
constexpr Palette::Rgb LABEL = 0x45505c;
// Row captions from top to bottom. The names handed to valueColumn() must follow this order, and
// the last row is treated as the total by both functions.
constexpr std::array<const char*, 5> ROWS = {"Goal points", "Time bonus", "Difficulty bonus",
                                             "Level score", "Run total"};

// A clip whose first child is the text, as the level title's children are.
rt::ChildFactory textClip(const std::string& content, double size, Palette::Rgb colour,
                          double width) {
    auto t = std::make_shared<rt::Timeline>(1);
    t->place(1,
             ScreenArt::at("text", ScreenArt::text(content, size, colour, width, true), 1, 0, 0));
    return ScreenArt::clip(t);
}

rt::ChildFactory levelTitle() {
    auto t = std::make_shared<rt::Timeline>(2);
    const char* captions[] = {"Level cleared!", "Level lost"};
    // Both frames get the same child names at the same depths, so the "title" child can be found
    // whether the level was won or lost; the caption and the ribbon colour are what differ.
    for (int f = 1; f <= 2; ++f) {
        t->place(f, ScreenArt::at("caption", ScreenArt::title(captions[f - 1], 44), 1, 0, 0));
        t->place(f, ScreenArt::at("ribbon", ScreenArt::drawing([f](rt::Graphics& g) {
                                      Style::pill(g, 0, 0, 180, 30, f == 1 ? 0x2a9d8f : 0x8d5b4c,
                                                  Style::ButtonState::Up);
                                  }),
                                  2, 260, 58));
        t->place(f,
                 ScreenArt::at("title", textClip("Level [X]/[X]", 17, 0xffffff, 180), 3, 260, 62));
    }
    return ScreenArt::clip(t);
}

rt::ChildFactory difficultyBonus() {
    auto t = std::make_shared<rt::Timeline>(3);
    const char* words[] = {"EASY", "NORMAL", "HARD"};
    const Palette::Rgb fills[] = {0x2a9d4b, 0xf4a261, 0xd62828};
    for (int f = 1; f <= 3; ++f) {
        const Palette::Rgb fill = fills[f - 1];
        t->place(f, ScreenArt::at("badge", ScreenArt::drawing([fill, f](rt::Graphics& g) {
                                      Style::block(g, 0, 0, 110, 86, 16, fill);
                                      for (int s = 0; s < f; ++s) {
                                          // Centres f stars on the middle of the 110-wide badge,
                                          // 22 apart: one at 55, two at 44 and 66, three at 33, 55
                                          // and 77. Dividing by 2.0 keeps the half step that two
                                          // stars need.
                                          const double cx = 55 + (s - (f - 1) / 2.0) * 22;
                                          Style::sparkle(g, cx, 64, 9, 0xfff3b0);
                                      }
                                  }),
                                  1, 0, 0));
        t->place(f, ScreenArt::at("word", ScreenArt::text(words[f - 1], 20, 0xffffff, 110, true), 2,
                                  0, 8));
        t->place(
            f, ScreenArt::at("bonus", ScreenArt::text("bonus", 13, 0xffffff, 110, true), 3, 0, 34));
    }
    return ScreenArt::clip(t);
}

void hanger(rt::Graphics& g, double x, double y) {
    Style::stroke(g, {{x, y + 6}, {x, y + 2}, {x + 4, y - 2}}, 2.2, 0xffffff);
    // The last point repeats the first, which closes the triangle of the hanger.
    Style::stroke(g, {{x - 13, y + 16}, {x, y + 6}, {x + 13, y + 16}, {x - 13, y + 16}}, 2.4,
                  0xffffff);
}

rt::ChildFactory dressUpButton() {
    return rt::ChildFactory(rt::ChildFactory::Fn([] {
        // The leading spaces in the caption leave room for the hanger, which spans x = 17 to 43.
        auto clip = ScreenArt::button("    Dress up", 170, 44, DRESS_FILL).create();
        // The hanger sits left of the caption on every state.
        auto icon = ScreenArt::drawing([](rt::Graphics& g) { hanger(g, 30, 12); }).create();
        // Relies on the button being an rt::Sprite, since the cast result is used directly. The
        // icon is added last and so lies above the button's own children.
        std::dynamic_pointer_cast<rt::Sprite>(clip)->addChild(icon);
        return clip;
    }));
}

// Places the captions of ROWS, step apart from y0, and advances depth by one for each. The last
// row is larger and set apart from the others.
void rowLabels(rt::Timeline& t, int& depth, double x, double y0, double step, double width) {
    for (std::size_t r = 0; r < ROWS.size(); ++r) {
        const bool total = r + 1 == ROWS.size();
        // The total moves down by 12 here but by 8 in valueColumn(), whose total has larger type
        // (24 against 18), so that the two read as one line.
        const double y = y0 + static_cast<double>(r) * step + (total ? 12 : 0);
        t.place(1, ScreenArt::at(
                       "label" + std::to_string(r),
                       ScreenArt::text(ROWS[r], total ? 18 : 15, total ? ScreenArt::INK : LABEL,
                                       width, total, rt::TextFormatAlign::Left, !total),
                       depth++, x, y));
    }
}

// The five value texts of one player, right-aligned in a column, the total larger.
void valueColumn(rt::Timeline& t, int& depth, const std::array<const char*, 5>& names, double x,
                 double y0, double step, double width,
                 rt::TextFormatAlign align = rt::TextFormatAlign::Right) {
    // Element r of names becomes the child name of the field beside label r. These strings are how
    // a value is found on the clip, so a changed spelling must be changed wherever it is looked
    // up.
    for (std::size_t r = 0; r < names.size(); ++r) {
        const bool total = r + 1 == names.size();
        const double y = y0 + static_cast<double>(r) * step + (total ? 8 : 0);
        t.place(
            1, ScreenArt::at(names[r],
                             ScreenArt::text("0", total ? 24 : 16,
                                             total ? 0xd62828 : ScreenArt::INK, width, true, align),
                             depth++, x, y));
    }
}

void separator(rt::Timeline& t, int& depth, double x, double y, double w) {
    // The depth in the name keeps rules on one timeline distinct. It is read in its own statement
    // because the order of evaluation between arguments is unspecified, and depth++ is one of the
    // arguments below.
    const std::string name = "rule" + std::to_string(depth);
    t.place(1, ScreenArt::at(name, ScreenArt::drawing([w](rt::Graphics& g) {
                                 g.beginFill(0xd9c9a3);
                                 g.drawRoundRect(0, 0, w, 3, 3);
                                 g.endFill();
                             }),
                             depth++, x, y));
}

// Places a coloured pill and, one depth higher, its caption. The text is also part of both child
// names, so two tags on one screen need different texts.
void playerTag(rt::Timeline& t, int& depth, const std::string& text, double x, double y,
               Palette::Rgb fill) {
    t.place(1, ScreenArt::at("tagBg" + text, ScreenArt::drawing([fill](rt::Graphics& g) {
                                 Style::pill(g, 0, 0, 64, 22, fill, Style::ButtonState::Up);
                             }),
                             depth++, x, y));
    t.place(1, ScreenArt::at("tag" + text, ScreenArt::text(text, 13, 0xffffff, 64, true), depth++,
                             x, y + 2));
}

// Buttons and the hint along the bottom, the same on both screens.
void bottomRow(rt::Timeline& t, int& depth) {
    const double y = 378;
    t.place(1, ScreenArt::at("moregames", "MoreGamescopy2", depth++, ScreenArt::MARGIN + 20, y));
    t.place(1, ScreenArt::at("dressUpBtn", "UiButton", depth++, 265, y));
    // This button and "restartBtn" share one spot at x = 490. The latter has the higher depth and
    // covers this one while both are visible, so showing "Next level" means hiding "Try again".
    t.place(1, ScreenArt::at("nextLevel", ScreenArt::button("Next level", 170, 44, NEXT_FILL),
                             depth++, 490, y));
    t.place(1, ScreenArt::at("restartBtn", ScreenArt::button("Try again", 170, 44, RETRY_FILL),
                             depth++, 490, y));
    t.place(1, ScreenArt::at("hint",
                             ScreenArt::text("Press Space to go on", 14, ScreenArt::INK,
                                             ScreenArt::WIDTH, true),
                             depth++, 0, 462));
}

// Places the mode's picture and, below it, its title. Both are four-frame clips that start on
// frame 1, so they have to be moved to the same frame to show one mode.
void modeBox(rt::Timeline& t, int& depth, double x, double y, double scale) {
    t.place(1, ScreenArt::at("modePic", ReadingArt::modePictures(), depth++, x, y, scale));
    // The picture is scaled as a whole, but the title keeps its type size and only its width and
    // offset follow the scale. At 0.78 the picture is 109.2 wide and the title starts 87.36 below
    // its top.
    t.place(1, ScreenArt::at(
                   "text_mode",
                   ReadingArt::modeTitles(18, 0xffffff, 140 * scale, rt::TextFormatAlign::Center),
                   depth++, x, y + 112 * scale));
}

void registerOneP() {
    auto t = std::make_shared<rt::Timeline>(1);
    int depth = 1;
    t->place(1, ScreenArt::at("bg", ScreenArt::backdrop(440), depth++, 0, 0));
    t->place(1, ScreenArt::at("title", "levelTitle", depth++, 0, 12));
    // Origin and size of the score panel. The rows and the rule are placed relative to it and move
    // along, while the head, the tag and the mode box to its left have fixed positions.
    const double px = 180, py = 108, pw = 340, ph = 248;
    t->place(1, ScreenArt::at("panel", ScreenArt::panel(pw, ph), depth++, px, py));
    rowLabels(*t, depth, px + 22, py + 22, 40, 180);
    // The column starts at 180 + 340 - 152 = 368 and is 130 wide, so right-aligned values end at
    // 498, which is 22 inside the panel, the same margin as the labels have on the left.
    valueColumn(*t, depth, {"kill", "time", "difficulity", "levelScore", "total"}, px + pw - 152,
                py + 22, 40, 130);
    // The rule at y = 286 lies between the fourth row at 250 and the total at 298. A change of the
    // row step or the start needs a new offset here.
    separator(*t, depth, px + 18, py + 178, pw - 36);
    t->place(1, ScreenArt::at("headPlate", ScreenArt::panel(116, 132, 0xe8f4fd), depth++, 40, 108));
    // Centred on the plate: the plate spans 40 to 156 and the head 56 to 140, both with their
    // middle at 98. The tag below, 64 wide from 66, shares that middle.
    t->place(1, ScreenArt::at("p1head", ResultArt::robotHeads(84), depth++, 56, 118));
    playerTag(*t, depth, "1P", 66, 212, 0x2a9d8f);
    modeBox(*t, depth, 43, 250, 0.78);
    t->place(1, ScreenArt::at("bonus_txt", "DIFFICULTYBONUS", depth++, 560, 118));
    bottomRow(*t, depth);
    rt::Library::registerSymbol("UI_LEVEL_COMPLETED_ONEP",
                                [t] { return std::make_shared<rt::MovieClip>(t); });
}

void registerTwoP() {
    auto t = std::make_shared<rt::Timeline>(1);
    int depth = 1;
    t->place(1, ScreenArt::at("bg", ScreenArt::backdrop(440), depth++, 0, 0));
    t->place(1, ScreenArt::at("title", "levelTitle", depth++, 0, 12));
    const double px = 150, py = 108, pw = 400, ph = 256;
    t->place(1, ScreenArt::at("panel", ScreenArt::panel(pw, ph), depth++, px, py));
    // The columns are 110 wide but start 100 apart, so they overlap by 10. The values are centred,
    // which keeps short numbers clear of each other; a wide number has less room than colW
    // suggests.
    const double col1 = px + 190, col2 = px + 290, colW = 110;
    // The 50-wide head at col1 + 30 and the 64-wide tag at col1 + 23 both have their middle at
    // col1 + 55, the middle of the column, so head, tag and values line up.
    t->place(1, ScreenArt::at("p1head", ResultArt::robotHeads(50), depth++, col1 + 30, py + 10));
    t->place(1, ScreenArt::at("p2head", ResultArt::robotHeads(50), depth++, col2 + 30, py + 10));
    playerTag(*t, depth, "1P", col1 + 23, py + 60, 0x2a9d8f);
    playerTag(*t, depth, "2P", col2 + 23, py + 60, 0xe76f51);
    rowLabels(*t, depth, px + 20, py + 94, 30, 170);
    // Starts 2 above the labels, whose type is slightly smaller. With a step of 30 the total lands
    // at 200 + 120 + 8 = 328, below the rule at 322.
    valueColumn(*t, depth, {"onePKill", "onePTime", "onePDiffi", "onePLevel", "onePTotal"}, col1,
                py + 92, 30, colW, rt::TextFormatAlign::Center);
    valueColumn(*t, depth, {"twoPKill", "twoPTime", "twoPDiffi", "twoPLevel", "twoPTotal"}, col2,
                py + 92, 30, colW, rt::TextFormatAlign::Center);
    separator(*t, depth, px + 16, py + 214, pw - 32);
    modeBox(*t, depth, 24, 110, 0.82);
    t->place(1, ScreenArt::at("bonus_txt", "DIFFICULTYBONUS", depth++, 570, 110));
    bottomRow(*t, depth);
    rt::Library::registerSymbol("UI_LEVEL_COMPLETED_TWOP",
                                [t] { return std::make_shared<rt::MovieClip>(t); });
}

}  // namespace

// Builds the badge around the point (r, r), so the clip fills a square of the given size from its
// top-left corner. The two painters capture numbers by value, because they may run after this
// function has returned.
rt::ChildFactory ResultArt::robotHeads(double size) {
    auto t = std::make_shared<rt::Timeline>(RobotPainter::CHARACTERS);
    const double r = size / 2;
    // The robot's body is drawn in cell units; scaled up it fills the badge.
    const double k = size / 30 * 1.05;
    for (int n = 0; n < RobotPainter::CHARACTERS; ++n) {
        auto disc = [n, r](rt::Graphics& g) {
            Style::ball(g, r, r, r, 0xffffff);
            Style::ring(g, r, r, r - 2, 4, RobotPainter::colour(n));
        };
        auto body = [n](rt::Graphics& g) {
            RobotPainter::paintBody(g, {n, RobotPainter::Facing::Down, 0, true});
        };
        // The disc comes first and the body is drawn over it. The body's offsets put its point
        // (15, 14.5) on the badge's centre: with a size of 84, 42 - 15 * 2.94 = -2.1 across and 42
        // - 14.5 * 2.94 = -0.63 down.
        t->place(n + 1, ScreenArt::at("face",
                                      SymbolKit::spriteOf(
                                          {{disc, 0, 0, 1}, {body, r - 15 * k, r - 14.5 * k, k}}),
                                      1, 0, 0));
    }
    return ScreenArt::clip(t);
}

void ResultArt::registerSymbols() {
    // The components are registered as functions that build a new object on every call, so two
    // screens never share a button or a title. The names must match those placed by bottomRow()
    // and the two screen functions.
    rt::Library::registerSymbol("MoreGamescopy2", [] {
        return ScreenArt::button("More games", 170, 44, MORE_FILL).create();
    });
    rt::Library::registerSymbol("UiButton", [] { return dressUpButton().create(); });
    rt::Library::registerSymbol("levelTitle", [] { return levelTitle().create(); });
    rt::Library::registerSymbol("DIFFICULTYBONUS", [] { return difficultyBonus().create(); });
    registerOneP();
    registerTwoP();
}

}  // namespace art
