/*
 * Builds the sidebar, pause screen and end animations that lie over a level and registers them in
 * the library under their symbol names. Small drawing functions paint icons, heads and frames into
 * a Graphics; factory functions place them on timelines, where a frame number stands for a state
 * such as a face icon or a button look. Each registering function assembles one timeline and hands
 * the library a lambda that wraps it in a new MovieClip, so clips of one symbol share the
 * timeline. Depth numbers set the stacking, hence the order of the place calls matters.
 */
#include "art/screens/InGameArt.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <string>

#include "art/robots/RobotPainter.h"
#include "art/screens/MainMenuArt.h"
#include "art/screens/ScreenArt.h"
#include "art/style/Style.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Library.h"
#include "runtime/display/MovieClip.h"
#include "runtime/geom/Point.h"

namespace art {

namespace {

constexpr Palette::Rgb WOOD = 0x8a5a2b;
constexpr Palette::Rgb WOOD_DARK = 0x5a3515;
constexpr Palette::Rgb CARD = 0xfff3d6;
constexpr Palette::Rgb COUNT = 0x653a12;
constexpr double CARD_W = 122;
constexpr double CARD_H = 86;
// Where the art keeps each character's panel and portrait when no slot moves them.
constexpr double PANEL_X = 31.5, PANEL_Y0 = 24, PANEL_STEP = 95;
constexpr double PORTRAIT_X = 24, PORTRAIT_DY = -3;
// The board as the run lays it out on the stage.
constexpr double BOARD_X = 160.2, BOARD_Y = 12.67, BOARD_W = 17 * 32, BOARD_H = 15 * 32;

// Takes the colour from RobotPainter, so the card, paint pot and head of one index agree. Callers
// in this namespace pass 0 to 5.
Palette::Rgb tint(int n) {
    return static_cast<Palette::Rgb>(RobotPainter::colour(n));
}

// Wraps a timeline in a factory whose clips stand still on their first frame, because the frames
// are states to be chosen and not an animation. The lambda holds the shared pointer, so the
// timeline lives as long as the factory does, and clips from one factory share it.
rt::ChildFactory stopped(const std::shared_ptr<rt::Timeline>& t) {
    return rt::ChildFactory(rt::ChildFactory::Fn([t] {
        auto clip = std::make_shared<rt::MovieClip>(t);
        clip->stop();
        return clip;
    }));
}

// One style for the sidebar's small texts. The default width of 34 suits a count on a card; the
// score and the level texts pass their own.
rt::ChildFactory count(const std::string& text, double width = 34,
                       rt::TextFormatAlign align = rt::TextFormatAlign::Left) {
    return ScreenArt::text(text, 14, COUNT, width, true, align);
}

// One quadratic curve: through the control point (cx, cy) to (x, y).
struct Curve {
    double cx, cy, x, y;
};

// An outlined shape of curves from `start`, with a round highlight spot on it.
void curvedIcon(rt::Graphics& g, Palette::Rgb fill, rt::Point start,
                std::initializer_list<Curve> curves, rt::Point spot, double spotRx, double spotRy,
                Palette::Rgb spotFill) {
    // Fill and outline are drawn together, so callers end the last curve on `start` to make the
    // outline meet itself. The heart, for example, starts and ends at (9, 16).
    g.lineStyle(1.5, Palette::OUTLINE);
    g.beginFill(fill);
    g.moveTo(start.x, start.y);
    for (const Curve& c : curves) g.curveTo(c.cx, c.cy, c.x, c.y);
    g.endFill();
    // Switches the outline off again, so the highlight spot and whatever is drawn next in this
    // Graphics do not inherit it.
    g.lineStyle();
    Style::oval(g, spot.x, spot.y, spotRx, spotRy, spotFill);
}

// Icons of the counts, drawn in a 18 x 18 box.
void heart(rt::Graphics& g) {
    curvedIcon(g, 0xe63946, {9, 16}, {{0, 9, 2, 5}, {5, 0, 9, 5}, {13, 0, 16, 5}, {18, 9, 9, 16}},
               {5.5, 5.5}, 1.8, 1.2, 0xffc2c8);
}

void bombIcon(rt::Graphics& g) {
    ScreenArt::bomb(g, 8, 10, 6.5, false);
}

void flame(rt::Graphics& g) {
    curvedIcon(g, 0xff7b00, {9, 1},
               {{17, 8, 14, 14}, {11, 18, 6, 17}, {1, 14, 4, 8}, {6, 10, 7, 9}, {6, 5, 9, 1}},
               {9.5, 13}, 2.6, 3, 0xffd166);
}

void shoe(rt::Graphics& g) {
    g.lineStyle(1.5, Palette::OUTLINE);
    g.beginFill(0x3a86ff);
    g.moveTo(3, 3);
    g.lineTo(9, 3);
    g.lineTo(10, 9);
    g.curveTo(17, 10, 17, 15);
    g.lineTo(2, 15);
    // Returns to the first point, so the outline also covers the heel side.
    g.lineTo(3, 3);
    g.endFill();
    g.lineStyle();
    Style::stroke(g, {{1, 17}, {17, 17}}, 2, 0xffffff);
    for (double y : {6.0, 9.0}) Style::stroke(g, {{4, y}, {8, y}}, 1, 0xffffff);
}

void skull(rt::Graphics& g) {
    Style::ball(g, 9, 8, 7, 0xf1f1f1);
    Style::oval(g, 6.3, 8, 1.8, 2, Palette::OUTLINE);
    Style::oval(g, 11.7, 8, 1.8, 2, Palette::OUTLINE);
    Style::block(g, 6, 13, 6, 4, 1, 0xf1f1f1);
}

// A five-pointed star around (cx, cy): points at radius r alternate with notches at 0.45 r.
void star(rt::Graphics& g, double cx, double cy, double r, Palette::Rgb fill) {
    g.lineStyle(1.5, Palette::OUTLINE);
    g.beginFill(fill);
    // Eleven steps for ten corners: step 10 lands on the angle of step 0 again and closes the
    // outline.
    for (int i = 0; i <= 10; ++i) {
        // Steps of 36 degrees starting at -90, which is straight up because y grows downwards.
        // Step 1 is a notch at -54 degrees, step 2 the next point at -18.
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const double rr = i % 2 ? r * 0.45 : r;
        if (i == 0)
            g.moveTo(cx + rr * std::cos(a), cy + rr * std::sin(a));
        else
            g.lineTo(cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    g.endFill();
    g.lineStyle();
}

void coin(rt::Graphics& g) {
    Style::ball(g, 9, 9, 8, 0xffc300);
    Style::ring(g, 9, 9, 5, 1.2, 0xe09f00);
}

// A paint pot in a robot's colour.
void paint(rt::Graphics& g, Palette::Rgb tint) {
    // In this function `tint` is the parameter, which hides the function of the same name.
    Style::block(g, 3, 6, 12, 11, 2, 0xb0b0b0);
    Style::oval(g, 9, 6, 6, 2.4, tint);
    Style::oval(g, 13, 10, 1.8, 3, tint);
}

// "faceMc": 1 knock-outs, 2 to 7 the painting colour of robot 0 to 5, 8 points, 9 coins.
rt::ChildFactory faceClip() {
    // The frame numbers are a contract with the code that selects the icon, so a new icon belongs
    // at the end; inserting one would shift the meaning of the frames after it.
    auto t = std::make_shared<rt::Timeline>(9);
    auto icon = [&](int f, const std::function<void(rt::Graphics&)>& draw) {
        t->place(f, ScreenArt::at("icon", ScreenArt::drawing(draw), 1, 0, 0, 1.15));
    };
    icon(1, skull);
    // Robot n goes to frame n + 2, so robot 0 is frame 2 and robot 5 is frame 7. `n` is captured
    // by value, since the drawing must keep its own number after the loop moves on.
    for (int n = 0; n < 6; ++n) icon(n + 2, [n](rt::Graphics& g) { paint(g, tint(n)); });
    icon(8, [](rt::Graphics& g) { star(g, 9, 9.5, 8.5, 0xffd166); });
    icon(9, coin);
    return stopped(t);
}

// One information card: the score line on top with its face icon, then lives, bombs, blast
// length and speed.
rt::ChildFactory infoPanel(int n) {
    auto t = std::make_shared<rt::Timeline>(1);
    int depth = 1;
    t->place(1, ScreenArt::at("bg", ScreenArt::drawing([n](rt::Graphics& g) {
                                  Style::block(g, 0, 0, CARD_W, CARD_H, 9, CARD);
                                  // The score band starts at 40 to leave the card's left end to
                                  // the portrait, and is CARD_W - 46 = 76 wide, so it stops at
                                  // 116, 6 px before the card's edge.
                                  Style::block(g, 40, 6, CARD_W - 46, 28, 7,
                                               Palette::mix(tint(n), 0xffffff, 0.55));
                                  g.lineStyle(1, 0xd9c49a);
                                  g.moveTo(8, 41);
                                  g.lineTo(CARD_W - 8, 41);
                                  g.lineStyle();
                              }),
                              depth++, 0, 0));
    t->place(1, ScreenArt::at("faceMc", faceClip(), depth++, 45, 9));
    t->place(1, ScreenArt::at("scoreTf", count("--", 52), depth++, 68, 10));
    // The field names are the child names of the texts and must stay in step with whoever fills
    // them in. The four rows form a grid of two columns, at x 8 and 64, and two lines, at y 46 and
    // 65.
    const struct {
        const char* field;
        void (*icon)(rt::Graphics&);
        double x, y;
    } rows[] = {{"lifeTf", heart, 8, 46},
                {"bombTf", bombIcon, 64, 46},
                {"powerTf", flame, 8, 65},
                {"speedTf", shoe, 64, 65}};
    for (const auto& r : rows) {
        t->place(1, ScreenArt::at(std::string(r.field) + "Icon", ScreenArt::drawing(r.icon),
                                  depth++, r.x, r.y));
        // The icons are 18 px boxes, so an offset of 21 leaves 3 px before the number. "--" stands
        // there until a real count is set.
        t->place(1, ScreenArt::at(r.field, count("--"), depth++, r.x + 21, r.y - 1));
    }
    return stopped(t);
}

// A robot's head: the robot's colour, a visor and an antenna.
void head(rt::Graphics& g, Palette::Rgb tint, bool grey) {
    // A grey head is mixed towards grey and not replaced by it, so a trace of the robot's colour
    // remains.
    const Palette::Rgb body = grey ? Palette::mix(tint, 0x8c8c8c, 0.8) : tint;
    Style::stroke(g, {{20, 8}, {20, 3}}, 2, 0x555555);
    Style::ball(g, 20, 3, 2.6, grey ? 0x9a9a9a : 0xffd166);
    Style::block(g, 5, 8, 30, 26, 9, body);
    Style::block(g, 9, 14, 22, 10, 5, grey ? 0x555555 : 0x1d2b3a);
    // A grey head gets no eyes, which makes the visor look switched off.
    if (!grey) {
        Style::oval(g, 15, 19, 2.6, 2.6, 0x7ee8fa);
        Style::oval(g, 25, 19, 2.6, 2.6, 0x7ee8fa);
    }
}

// "robotUI" + n: 1 computer player, 2 player 1, 3 player 2, 4 absent or out.
rt::ChildFactory portrait(int n) {
    auto t = std::make_shared<rt::Timeline>(4);
    // Both tables are indexed by frame - 1. Their fourth entries are fillers, as frame 4 leaves
    // the loop body before the tag is built.
    const char* tags[] = {"CPU", "1P", "2P", ""};
    const Palette::Rgb tagFill[] = {0x6c757d, 0x2a9d8f, 0xe76f51, 0};
    for (int f = 1; f <= 4; ++f) {
        const bool out = f == 4;
        t->place(f, ScreenArt::at("face", ScreenArt::drawing([n, out](rt::Graphics& g) {
                                      // The disc has radius 21 around (20, 20), so it reaches 1 px
                                      // outside the 40 px box on each side.
                                      Style::ball(g, 20, 20, 21, out ? 0x9a9a9a : 0xffffff);
                                      head(g, tint(n), out);
                                      if (out) {
                                          Style::stroke(g, {{8, 8}, {32, 32}}, 3.5, 0xd62828);
                                          Style::stroke(g, {{32, 8}, {8, 32}}, 3.5, 0xd62828);
                                      }
                                  }),
                                  1, 0, 0));
        // Frame 4 has just the crossed-out face; frames 1 to 3 go on to add a tag at depths 2 and
        // 3, above the face.
        if (out) continue;
        const Palette::Rgb fill = tagFill[f - 1];
        t->place(f, ScreenArt::at("tagBg", ScreenArt::drawing([fill](rt::Graphics& g) {
                                      Style::pill(g, 0, 0, 30, 15, fill, Style::ButtonState::Up);
                                  }),
                                  2, 5, 34));
        t->place(f, ScreenArt::at("tag", ScreenArt::text(tags[f - 1], 10, 0xffffff, 30, true), 3, 5,
                                  34));
    }
    return stopped(t);
}

// A frame per button state, with the pause bars and label repeated in the same place so that just
// the pill changes.
rt::ChildFactory pauseButton() {
    auto t = std::make_shared<rt::Timeline>(4);
    // The order fixes the frame numbers: 1 up, 2 over, 3 selected, 4 disabled.
    const Style::ButtonState states[] = {Style::ButtonState::Up, Style::ButtonState::Over,
                                         Style::ButtonState::Selected,
                                         Style::ButtonState::Disabled};
    for (int f = 1; f <= 4; ++f) {
        const auto state = states[f - 1];
        t->place(f, ScreenArt::at("bg", ScreenArt::drawing([state](rt::Graphics& g) {
                                      Style::pill(g, 0, 0, 110, 36, 0x2e86ab, state);
                                      Style::block(g, 16, 10, 5, 16, 1.5, 0xffffff);
                                      Style::block(g, 25, 10, 5, 16, 1.5, 0xffffff);
                                  }),
                                  1, 0, 0));
        t->place(
            f, ScreenArt::at("label", ScreenArt::text("Pause", 15, 0xffffff, 70, true), 2, 34, 8));
    }
    return stopped(t);
}

// The sidebar and the wooden rim around the board, baked into a bitmap by the panel.
void gameFrame(rt::Graphics& g) {
    g.beginFill(0x4a2c14);
    g.drawRect(0, 0, BOARD_X - 2, ScreenArt::HEIGHT);
    g.endFill();
    g.beginFill(0x5b3819);
    // Six lighter stripes, 40 px high with 48 px of the dark base between them; the last one runs
    // from y 448 to 488.
    for (int i = 0; i < 6; ++i) g.drawRect(0, 8 + i * 88.0, BOARD_X - 2, 40);
    g.endFill();
    // The rim: wood over every part of the stage the board does not show, with a rounded window
    // that overlaps the outer wall ring equally on all four sides. The board runs 4 px past the
    // stage's right edge, so a window on the board's own bounds would leave the rim open there
    // and the stage bare above the top row.
    const double inset = 10;
    // With the inset of 10 the window spans x 170.2 to 694.2 and y 22.67 to 482.67.
    const double wx = BOARD_X + inset, wy = BOARD_Y + inset;
    const double ww = BOARD_W - 2 * inset, wh = BOARD_H - 2 * inset;
    g.beginFill(WOOD);
    g.drawRect(BOARD_X - 2, 0, ScreenArt::WIDTH - BOARD_X + 2, ScreenArt::HEIGHT);
    // This shape belongs to the same fill as the rectangle before it, and the overlap of the two
    // is what stays open as the window. Ending the fill between them would paint wood over the
    // board.
    g.drawRoundRect(wx, wy, ww, wh, 16, 16);
    g.endFill();
    // A dark lip and a light bevel around the window, a dark edge around the rim.
    g.lineStyle(3, WOOD_DARK);
    g.drawRoundRect(wx, wy, ww, wh, 16, 16);
    g.lineStyle(1.5, 0xc08a4e);
    // Lies 3 px outside the lip, hence 6 px more in width and height, with a larger corner to
    // follow the curve.
    g.drawRoundRect(wx - 3, wy - 3, ww + 6, wh + 6, 20, 20);
    g.lineStyle(2, WOOD_DARK);
    // The 2 px line is centred on its path, so the path runs 1 px inside the stage's edges to keep
    // the full line visible.
    g.drawRect(BOARD_X - 1, 1, ScreenArt::WIDTH - BOARD_X, ScreenArt::HEIGHT - 2);
    g.lineStyle();
    // Nine studs along the foot of the sidebar, from x 6 to 6 + 8 * 18.5 = 154.
    for (int i = 0; i < 9; ++i) Style::ball(g, 6 + i * 18.5, 500, 3, WOOD);
}

rt::ChildFactory levelPlate() {
    return ScreenArt::drawing([](rt::Graphics& g) {
        Style::block(g, 0, 0, 128, 72, 10, CARD);
        Style::block(g, 8, 30, 112, 36, 8, 0x1d2b3a);
        // An alarm clock beside the time.
        Style::ball(g, 26, 48, 12, 0xf1f1f1);
        Style::ring(g, 26, 48, 12, 2.5, 0xe63946);
        Style::stroke(g, {{26, 48}, {26, 40}}, 2, Palette::OUTLINE);
        Style::stroke(g, {{26, 48}, {31, 51}}, 2, Palette::OUTLINE);
    });
}

// Assembles the sidebar from the back to the front: the frame, the cards, the portraits, then the
// level plate with its texts and the pause button.
void registerInterface() {
    auto t = std::make_shared<rt::Timeline>(1);
    int depth = 1;
    // The inner lambda is called on the spot, so a single rim timeline is built here. It makes
    // "gameFrame" a clip with the drawing as its child.
    t->place(1, ScreenArt::at("gameFrame", stopped([] {
                                  auto f = std::make_shared<rt::Timeline>(1);
                                  f->place(1, ScreenArt::at("rim", ScreenArt::drawing(gameFrame), 1,
                                                            0, 0));
                                  return f;
                              }()),
                              depth++, 0, 0));
    for (int n = 0; n < 6; ++n) {
        // Four places serve six characters: indices 0 to 3 sit at y 24, 119, 214 and 309, while 4
        // and 5 fall back on 24 and 119. Two characters sharing a place must not be shown there
        // together.
        const double y = PANEL_Y0 + PANEL_STEP * (n % 4);
        t->place(
            1, ScreenArt::at("interfaceMc" + std::to_string(n), infoPanel(n), depth++, PANEL_X, y));
    }
    // A second loop, so that the portraits get higher depths than the cards and lie on top of
    // their left ends. Portrait 0 lands at (24 - 12, 24 - 3 - 8) = (12, 13).
    for (int n = 0; n < 6; ++n) {
        const double y = PANEL_Y0 + PANEL_STEP * (n % 4) + PORTRAIT_DY;
        t->place(1, ScreenArt::at("robotUI" + std::to_string(n), portrait(n), depth++,
                                  PORTRAIT_X - 12, y - 8));
    }
    t->place(1, ScreenArt::at("plate", levelPlate(), depth++, 16, 392));
    t->place(1, ScreenArt::at("levelWord", count("Level", 48), depth++, 26, 398));
    // The level number ends at the slash and the total starts at it, so one digit and two both
    // read "1/5" and "10/50".
    t->place(1, ScreenArt::at("currentLevel", count("1", 30, rt::TextFormatAlign::Right), depth++,
                              62, 398));
    t->place(1, ScreenArt::at("slash", count("/", 10), depth++, 89, 398));
    t->place(1, ScreenArt::at("totalLevel", count("5", 30), depth++, 94, 398));
    // Centred in a 64 px box, so two digits and three share the middle at x 84, to the right of
    // the clock drawn on the plate. "180" is a starting text.
    t->place(
        1, ScreenArt::at(
               "time", ScreenArt::text("180", 22, 0xffffff, 64, true, rt::TextFormatAlign::Center),
               depth++, 52, 427));
    t->place(1, ScreenArt::at("pause", pauseButton(), depth++, 25, 470));
    rt::Library::registerSymbol("UI_interface", [t] { return std::make_shared<rt::MovieClip>(t); });
}

void registerPause() {
    auto t = std::make_shared<rt::Timeline>(1);
    int depth = 1;
    // Placed first and covering the full stage, so the level shows through darkened behind the
    // panel.
    t->place(1, ScreenArt::at("dim", ScreenArt::drawing([](rt::Graphics& g) {
                                  g.beginFill(0x0b1420, 0.62);
                                  g.drawRect(0, 0, ScreenArt::WIDTH, ScreenArt::HEIGHT);
                                  g.endFill();
                              }),
                              depth++, 0, 0));
    // The panel's origin and size; the children below are placed relative to it, so moving the
    // panel moves the layout along. A 220 px button at px + 50 leaves 50 px on either side.
    const double px = 190, py = 95, pw = 320, ph = 320;
    t->place(1, ScreenArt::at("panel", ScreenArt::panel(pw, ph), depth++, px, py));
    t->place(1, ScreenArt::at("title", ScreenArt::title("PAUSED", 46, pw), depth++, px, py + 18));
    t->place(1, ScreenArt::at("resume", ScreenArt::button("Resume", 220, 46, 0x35a853), depth++,
                              px + 50, py + 96));
    t->place(1, ScreenArt::at("mainMenu", ScreenArt::button("Main menu", 220, 46), depth++, px + 50,
                              py + 156));
    t->place(1, ScreenArt::at("sound", MainMenuArt::soundToggle(), depth++, px + 34, py + 236));
    t->place(1, ScreenArt::at("music", MainMenuArt::musicToggle(), depth++, px + 86, py + 236));
    // Sits 4 px lower than the two toggles because it is 36 px high and they are 44, which brings
    // their middles level.
    t->place(1,
             ScreenArt::at("quality", MainMenuArt::qualityToggle(), depth++, px + 140, py + 240));
    t->place(1,
             ScreenArt::at("hint", ScreenArt::text("Press Space to resume", 12, ScreenArt::INK, pw),
                           depth++, px, py + ph - 24));
    rt::Library::registerSymbol("UI_pause", [t] { return std::make_shared<rt::MovieClip>(t); });
}

// An end animation: a banner that drops in with a bounce, a picture that pops and a backdrop
// band; `picture` draws frame f of `frames`.
void registerCartoon(const std::string& name, const std::string& caption, Palette::Rgb band,
                     int frames, const std::function<void(rt::Graphics&, int, int)>& picture) {
    // Each frame gets its own three children at the same depths, band, picture and caption, with
    // the frame's values worked out here and captured by the drawings.
    auto t = std::make_shared<rt::Timeline>(frames);
    for (int f = 1; f <= frames; ++f) {
        // The drop takes 14 frames; after that p stays at 1 and the caption rests.
        const double p = std::min(1.0, f / 14.0);
        // Ease out with a small overshoot so the banner lands.
        const double bounce = 1 - std::pow(1 - p, 3) + 0.12 * std::sin(p * std::numbers::pi);
        // The backdrop reaches full strength at frame 6, before the caption lands. Its three
        // alphas share this factor, so they rise together.
        const double fade = std::min(1.0, f / 6.0);
        t->place(f, ScreenArt::at("band", ScreenArt::drawing([band, fade](rt::Graphics& g) {
                                      g.beginFill(0x0b1420, 0.45 * fade);
                                      g.drawRect(0, 0, ScreenArt::WIDTH, ScreenArt::HEIGHT);
                                      g.endFill();
                                      g.beginFill(band, 0.9 * fade);
                                      g.drawRect(0, 150, ScreenArt::WIDTH, 210);
                                      g.endFill();
                                      g.beginFill(0xffffff, 0.5 * fade);
                                      g.drawRect(0, 146, ScreenArt::WIDTH, 4);
                                      g.drawRect(0, 360, ScreenArt::WIDTH, 4);
                                      g.endFill();
                                  }),
                                  1, 0, 0));
        t->place(f,
                 ScreenArt::at("picture", ScreenArt::drawing([picture, f, frames](rt::Graphics& g) {
                                   picture(g, f, frames);
                               }),
                               2, 0, 0));
        // Starts near the top edge and settles at -80 + 352 = 272, within the band. Frame 7 gives
        // a bounce of 0.995 and y 270; frame 10 overshoots to about 1.07 and y 297 before it eases
        // back.
        t->place(f,
                 ScreenArt::at("caption", ScreenArt::title(caption, 64), 3, 0, -80 + bounce * 352));
    }
    // Unlike stopped(), this does not call stop(), so the clip is handed out free to play.
    rt::Library::registerSymbol(name, [t] { return std::make_shared<rt::MovieClip>(t); });
}

// Growth factor of a picture: 0 up to frame `start`, 1 from eight frames later. The sine term
// speeds up the middle without passing 1: with start 8, frame 12 gives p = 0.5 and 0.5 * 1.25 =
// 0.625.
double pop(int f, int start) {
    const double p = std::clamp((f - start) / 8.0, 0.0, 1.0);
    return p * (1 + 0.25 * std::sin(p * std::numbers::pi));
}

void winPicture(rt::Graphics& g, int f, int) {
    const double s = pop(f, 8);
    // Nothing is drawn through frame 8, so the caption has most of its drop to itself.
    if (s <= 0) return;
    // A trophy with stars flying out of it.
    const double cx = 350, cy = 214;
    for (int i = 0; i < 8; ++i) {
        const double a = i * std::numbers::pi / 4 + f * 0.05;
        // The ring of stars widens from 43.2 at frame 9 to 136 at frame 38 and then keeps its
        // size, while the angle goes on turning by 0.05 radians a frame.
        const double r = 40 + std::min(f - 8, 30) * 3.2;
        // The factor 0.6 flattens the ring into an ellipse, and s lets the stars grow with the
        // trophy. They are drawn first, so the trophy covers those that cross it.
        star(g, cx + r * std::cos(a) * s, cy - 20 + r * std::sin(a) * 0.6 * s, 9 * s,
             i % 2 ? 0xffd166 : 0xffffff);
    }
    Style::oval(g, cx, cy + 34 * s, 26 * s, 6 * s, 0xb8860b);
    Style::block(g, cx - 8 * s, cy + 6 * s, 16 * s, 26 * s, 3, 0xe0a800);
    g.lineStyle(1.5, Palette::OUTLINE);
    g.beginFill(0xffc300);
    // The cup comes after the foot and stem and overlaps the stem by 4 px at full size, which
    // hides the joint. Its offsets are multiplied by s, so it grows around (cx, cy).
    g.moveTo(cx - 32 * s, cy - 44 * s);
    g.lineTo(cx + 32 * s, cy - 44 * s);
    g.curveTo(cx + 30 * s, cy + 10 * s, cx, cy + 10 * s);
    g.curveTo(cx - 30 * s, cy + 10 * s, cx - 32 * s, cy - 44 * s);
    g.endFill();
    g.lineStyle();
    star(g, cx, cy - 22 * s, 12 * s, 0xffffff);
}

void losePicture(rt::Graphics& g, int f, int) {
    const double s = pop(f, 8);
    if (s <= 0) return;
    // A fizzled bomb under a rain cloud.
    const double cx = 350, cy = 222;
    ScreenArt::bomb(g, cx, cy, 30 * s, false);
    Style::stroke(g, {{cx + 14 * s, cy - 26 * s}, {cx + 24 * s, cy - 40 * s}}, 3, 0x555555);
    for (int i = 0; i < 3; ++i) {
        // Each puff rises 27 px in 18 frames and starts again at the fuse. Offsets of 9 spread the
        // three evenly over that cycle.
        const double puff = std::fmod(f * 1.5 + i * 9, 27);
        Style::oval(g, cx + 26 * s + puff * 0.4, cy - 44 * s - puff, 5 + puff * 0.2,
                    4 + puff * 0.15, 0xb0b0b0);
    }
    const double cloudX = 300, cloudY = 128;
    for (int i = 0; i < 6; ++i) {
        // A drop falls 60 px in 15 frames; the offset of 13 per drop keeps the six from falling in
        // one line. Cloud and rain do not use s, so they appear at full size on frame 9.
        const double drop = std::fmod(f * 4 + i * 13, 60);
        Style::stroke(g,
                      {{cloudX + 12 + i * 18.0, cloudY + 20 + drop},
                       {cloudX + 9 + i * 18.0, cloudY + 28 + drop}},
                      2.4, 0x7ec8e3);
    }
    Style::ball(g, cloudX + 30, cloudY, 22, 0x8d99ae);
    Style::ball(g, cloudX + 62, cloudY - 8, 26, 0x8d99ae);
    Style::ball(g, cloudX + 90, cloudY + 2, 20, 0x8d99ae);
}

void timeUpPicture(rt::Graphics& g, int f, int) {
    const double s = pop(f, 6);
    if (s <= 0) return;
    // An alarm clock that shakes and rings.
    const double shake = std::sin(f * 1.9) * 6 * std::min(1.0, f / 10.0);
    const double cx = 350 + shake, cy = 222;
    Style::ball(g, cx - 26 * s, cy - 36 * s, 11 * s, 0xffc300);
    Style::ball(g, cx + 26 * s, cy - 36 * s, 11 * s, 0xffc300);
    Style::ball(g, cx, cy, 36 * s, 0xf1f1f1);
    Style::ring(g, cx, cy, 36 * s, 6 * s, 0xe63946);
    // Twelve hour marks, 30 degrees apart, at 27 of the face's radius of 36 so that they stay
    // clear of the red ring.
    for (int i = 0; i < 12; ++i) {
        const double a = i * std::numbers::pi / 6;
        Style::ball(g, cx + 27 * s * std::cos(a), cy + 27 * s * std::sin(a), 1.8 * s,
                    Palette::OUTLINE);
    }
    Style::stroke(g, {{cx, cy}, {cx, cy - 24 * s}}, 3.5, Palette::OUTLINE);
    Style::stroke(g, {{cx, cy}, {cx + 2 * s, cy - 18 * s}}, 2.5, 0xe63946);
    // The ringing marks blink, three frames on and three off: frames 12 to 14 show them, 15 to 17
    // do not.
    if (f % 6 < 3) {
        // The side is a sign for x, so one set of offsets serves both bells.
        for (double side : {-1.0, 1.0}) {
            Style::stroke(g, {{cx + side * 52 * s, cy - 50 * s}, {cx + side * 64 * s, cy - 62 * s}},
                          3, 0xffffff);
            Style::stroke(g, {{cx + side * 56 * s, cy - 36 * s}, {cx + side * 72 * s, cy - 40 * s}},
                          3, 0xffffff);
        }
    }
}

}  // namespace

void InGameArt::registerSymbols() {
    registerInterface();
    registerPause();
    registerCartoon("winCartoon", "LEVEL CLEAR!", 0x2a9d8f, 60, winPicture);
    registerCartoon("loseCartoon", "LEVEL FAILED", 0x6d597a, 60, losePicture);
    registerCartoon("timeUpCartoon", "TIME UP!", 0xe76f51, 50, timeUpPicture);
}

}  // namespace art
