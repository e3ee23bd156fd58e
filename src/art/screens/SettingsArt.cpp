/*
 * Lays out the settings screen on a one-frame timeline and registers it in the library. Each
 * choice is a stopped clip whose frame number is its state, so showing a choice means moving that
 * clip to another frame. The helpers return factories, and registerSymbols() places them from the
 * back to the front with one rising depth counter, then captures the finished timeline for the
 * instances made later. Names, captions, colours and icons sit in parallel arrays joined by index,
 * so an entry has to be moved in all of them together.
 */
#include "art/screens/SettingsArt.h"

#include <array>
#include <cmath>
#include <functional>

#include "art/screens/ScreenArt.h"
#include "art/style/Style.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Library.h"
#include "runtime/display/MovieClip.h"
#include "runtime/geom/Matrix.h"

namespace art {

namespace {

// Labels start at LABEL_X and the choice buttons at ROW_X; rowLabel() takes its width from the gap
// between them, so moving one column resizes the labels.
constexpr double LABEL_X = 40;
constexpr double ROW_X = 170;
constexpr double ROW_H = 36;
constexpr Palette::Rgb GOLD = 0xffd166;
constexpr Palette::Rgb MODE_FILL = 0xf28f3b;
// Four tiles with gaps of 10 run from x = 40 to 662, inside the panel's right edge at 680. A wider
// tile soon uses up those 18 pixels.
constexpr double MODE_W = 148;
constexpr double MODE_H = 62;
constexpr double PREVIEW_W = 150;
constexpr double PREVIEW_H = 112;

// One frame of the preview clip. The null pointer is tested in both preview() and chooseClip(),
// which have to agree on what the random frame shows.
struct WorldLook {
    const char* caption;
    const Palette::World* colors;  // null: the random choice
};

// The worlds in the frame order of "choose".
constexpr std::array<WorldLook, 7> PREVIEW_ORDER = {{{"Random", nullptr},
                                                     {"Egypt", &Palette::EGYPT},
                                                     {"Cavern", &Palette::CAVERN},
                                                     {"Mysterious garden", &Palette::MYSTERIOUS},
                                                     {"Wedding hall", &Palette::WEDDING},
                                                     {"Basketball court", &Palette::BASKETBALL},
                                                     {"Restaurant", &Palette::RESTAURANT}}};

// A corner of a board in the world's palette: wall ring, floor, two boxes and an accent.
void miniBoard(rt::Graphics& g, const Palette::World& w, double x, double y, double width,
               double height) {
    constexpr int COLS = 6, ROWS = 4;
    // Cells are stretched to fill the given area. The preview passes 134 x 78, so a cell is about
    // 22.3 wide and 19.5 high.
    const double cw = width / COLS, ch = height / ROWS;
    for (int r = 0; r < ROWS; ++r) {
        for (int c = 0; c < COLS; ++c) {
            // Walls fill the top row and the left column, plus one pillar at column 2, row 2. The
            // right and bottom sides stay open, so the picture reads as a cut-out of a larger
            // board.
            const bool wall = r == 0 || c == 0 || (r == 2 && c == 2);
            const double cx = x + c * cw, cy = y + r * ch;
            if (wall) {
                // Half a pixel is left free on each side, so neighbouring wall blocks show a thin
                // seam.
                Style::block(g, cx + 0.5, cy + 0.5, cw - 1, ch - 1, 3, w.wall);
                g.beginFill(w.wallDetail, 0.7);
                g.drawRect(cx + 3, cy + ch * 0.55, cw - 6, 2);
                g.endFill();
            } else {
                g.beginFill((r + c) % 2 ? w.floor : w.floorDetail);
                g.drawRect(cx, cy, cw, ch);
                g.endFill();
            }
        }
    }
    // Pairs are column, then row, the reverse of the loop above. All three cells are floor cells;
    // a pair in row 0, in column 0 or at 2, 2 would paint over a wall.
    const std::array<std::array<int, 2>, 3> boxes = {{{4, 1}, {3, 3}, {5, 2}}};
    for (const auto& b : boxes) {
        Style::block(g, x + b[0] * cw + 3, y + b[1] * ch + 3, cw - 6, ch - 6, 3, w.box);
    }
    // The accent ball is centred in the floor cell at column 1, row 2. Taking the smaller cell
    // side keeps it inside the cell when cells are not square.
    Style::ball(g, x + 1.5 * cw, y + 2.5 * ch, std::min(cw, ch) * 0.28, w.accent);
}

rt::ChildFactory preview(const WorldLook& look) {
    // The look is captured by value, because the drawing runs after the caller's reference may be
    // gone. The palette it points to is not copied.
    return ScreenArt::drawing([look](rt::Graphics& g) {
        g.beginFill(0x000000, 0.2);
        g.drawRoundRect(3, 5, PREVIEW_W, PREVIEW_H, 18);
        g.endFill();
        g.lineStyle(2, Palette::OUTLINE);
        g.beginFill(0xffffff);
        g.drawRoundRect(0, 0, PREVIEW_W, PREVIEW_H, 18);
        g.endFill();
        g.lineStyle();
        constexpr double inset = 8;
        // The extra 18 pixels are kept free for the world's name: the picture ends at y = 86 and
        // chooseClip() puts the name at 87.
        const double w = PREVIEW_W - 2 * inset, h = PREVIEW_H - 2 * inset - 18;
        if (look.colors) {
            miniBoard(g, *look.colors, inset, inset, w, h);
        } else {
            // Random: a strip of every world with a big question mark over it.
            const std::array<const Palette::World*, 6> all = {
                &Palette::RESTAURANT, &Palette::BASKETBALL, &Palette::WEDDING,
                &Palette::MYSTERIOUS, &Palette::CAVERN,     &Palette::EGYPT};
            for (std::size_t i = 0; i < all.size(); ++i) {
                // Six strips share the 134 pixels, about 22.3 each. The box is placed 3 pixels in
                // from both sides of its strip, so boxes of neighbouring worlds do not touch.
                const double sw = w / all.size();
                g.beginFill(all[i]->floor);
                g.drawRect(inset + i * sw, inset, sw, h);
                g.endFill();
                Style::block(g, inset + i * sw + 3, inset + h * 0.55, sw - 6, h * 0.3, 3,
                             all[i]->box);
            }
            // This is just the disc behind the question mark. The glyph is a text child that
            // chooseClip() lays over it, so the two have to be moved together.
            Style::ball(g, PREVIEW_W / 2, inset + h / 2 - 4, 22, 0x7b5ea7);
        }
        g.lineStyle(1.5, Palette::OUTLINE);
        // The frame is stroked last and without a fill, so it covers the ragged edges of the
        // picture and leaves the inside visible.
        g.drawRect(inset, inset, w, h);
        g.lineStyle();
    });
}

rt::ChildFactory chooseClip() {
    // The frame count follows the table, so a new world there adds a frame. Frame f shows entry f
    // - 1; code that picks a world by frame number depends on that order.
    auto t = std::make_shared<rt::Timeline>(static_cast<int>(PREVIEW_ORDER.size()));
    for (int f = 1; f <= t->totalFrames(); ++f) {
        const WorldLook& look = PREVIEW_ORDER[static_cast<std::size_t>(f - 1)];
        t->place(f, ScreenArt::at("picture", preview(look), 1, 0, 0));
        t->place(f, ScreenArt::at(
                        "name", ScreenArt::text(look.caption, 13, ScreenArt::INK, PREVIEW_W, true),
                        2, 0, PREVIEW_H - 25));
        // The mark exists on the random frame alone. It has its own depth above the picture and
        // the name.
        if (!look.colors) {
            t->place(f, ScreenArt::at("mark", ScreenArt::text("?", 30, 0xffffff, PREVIEW_W, true),
                                      3, 0, 20));
        }
    }
    return ScreenArt::clip(t);
}

// --- mode pictograms, drawn in a 44 x 44 box at (x, y)

void arcadeIcon(rt::Graphics& g, double x, double y) {
    // The centre is shifted left and down from the middle of the box to make room for the spark,
    // whose rays reach about x + 42 and y + 2.
    ScreenArt::bomb(g, x + 20, y + 26, 13);
}

void killIcon(rt::Graphics& g, double x, double y) {
    // A knock-out burst: a jagged star with a white core.
    constexpr int POINTS = 10;
    g.lineStyle(1.5, Palette::OUTLINE);
    g.beginFill(0xffd23f);
    // Twenty corners alternate between radius 19 and 9, starting at the top because of the quarter
    // turn back. The loop runs one step further: i = 20 lands on the first corner again and closes
    // the outline.
    for (int i = 0; i <= POINTS * 2; ++i) {
        const double a = i * M_PI / POINTS - M_PI / 2;
        const double r = i % 2 ? 9 : 19;
        const double px = x + 22 + std::cos(a) * r, py = y + 22 + std::sin(a) * r;
        if (i == 0) {
            g.moveTo(px, py);
        } else {
            g.lineTo(px, py);
        }
    }
    g.endFill();
    g.lineStyle();
    Style::ball(g, x + 22, y + 22, 6, 0xff5a36);
}

void collectIcon(rt::Graphics& g, double x, double y) {
    Style::ball(g, x + 16, y + 27, 11, 0xf4c430);
    // The second ball overlaps the first and is painted later, so it is in front and gets the
    // sparkle.
    Style::ball(g, x + 28, y + 17, 11, 0xf4c430);
    Style::sparkle(g, x + 28, y + 17, 6, 0xffffff);
}

void paintIcon(rt::Graphics& g, double x, double y) {
    // Each blob is x, y and radius. The index also picks the robot colour, so the list must not
    // grow longer than Palette::ROBOT.
    const std::array<std::array<double, 3>, 4> blobs = {
        {{14, 30, 9}, {27, 28, 8}, {20, 16, 8}, {33, 15, 6}}};
    for (std::size_t i = 0; i < blobs.size(); ++i) {
        Style::ball(g, x + blobs[i][0], y + blobs[i][1], blobs[i][2], Palette::ROBOT[i]);
    }
}

rt::ChildFactory modeTile(const char* caption, void (*icon)(rt::Graphics&, double, double)) {
    constexpr std::array<Style::ButtonState, 3> STATES = {
        Style::ButtonState::Up, Style::ButtonState::Over, Style::ButtonState::Selected};
    auto t = std::make_shared<rt::Timeline>(3);
    for (int f = 1; f <= 3; ++f) {
        const auto state = STATES[static_cast<std::size_t>(f - 1)];
        // The lambda takes the state and the function pointer by value, since it runs when an
        // instance is made and the loop variable is gone by then.
        t->place(f, ScreenArt::at("tile" + std::to_string(f),
                                  ScreenArt::drawing([state, icon](rt::Graphics& g) {
                                      Style::pill(g, 0, 0, MODE_W, MODE_H, MODE_FILL, state);
                                      if (state == Style::ButtonState::Selected) {
                                          g.lineStyle(3.5, GOLD);
                                          g.drawRoundRect(-3, -3, MODE_W + 6, MODE_H + 6, 40);
                                          g.lineStyle();
                                      }
                                      // The pictogram sits on a light disc at the left.
                                      g.beginFill(0xffffff, 0.85);
                                      g.drawCircle(34, MODE_H / 2, 24);
                                      g.endFill();
                                      // The icon's 44-pixel box starts at (12, 9), which puts its
                                      // middle at (34, 31), the centre of the disc.
                                      icon(g, 12, MODE_H / 2 - 22);
                                  }),
                                  1, 0, 0));
    }
    const auto label = ScreenArt::text(caption, 17, 0xffffff, MODE_W - 64, true);
    // The label starts to the right of the disc, which ends at x = 58. It sits at y = 19 on the
    // first two frames and one pixel lower on the chosen one, so the caption moves with the state.
    t->placeSpan(1, 2, ScreenArt::at("label", label, 2, 62, MODE_H / 2 - 12));
    t->place(3, ScreenArt::at("label", label, 2, 62, MODE_H / 2 - 11));
    return ScreenArt::clip(t);
}

rt::ChildFactory rowLabel(const char* caption) {
    return ScreenArt::text(caption, 16, ScreenArt::INK, ROW_X - LABEL_X - 8, true,
                           rt::TextFormatAlign::Left);
}

rt::ChildFactory worldList() {
    constexpr double W = 196, BUTTON_W = 168, BUTTON_H = 32, GAP = 6, TOP = 44;
    // Seven buttons at a step of 38 below the heading give 44 + 266 + 10 = 320. The 7 has to
    // follow the length of the arrays below.
    const double height = TOP + 7 * (BUTTON_H + GAP) + 10;
    auto t = std::make_shared<rt::Timeline>(1);
    int depth = 1;
    t->place(1, ScreenArt::at("bg", ScreenArt::panel(W, height, 0xfff8e7), depth++, 0, 0));
    t->place(1,
             ScreenArt::at("caption", ScreenArt::text("Pick a world", 16, ScreenArt::INK, W, true),
                           depth++, 0, 12));
    // Apart from "Random", which leads both, this order is the reverse of PREVIEW_ORDER:
    // Restaurant is the second button here but frame 7 of the preview. Match the two by world,
    // never by position.
    const std::array<const char*, 7> names = {
        "randomStages",     "restaurantStages", "basketballStages", "weddingStages",
        "mysteriousStages", "caveStages",       "egyptStages"};
    const std::array<const char*, 7> captions = {"Random",       "Restaurant",        "Basketball",
                                                 "Wedding hall", "Mysterious garden", "Cavern",
                                                 "Egypt"};
    const std::array<Palette::Rgb, 7> fills = {0x7b5ea7,
                                               Palette::RESTAURANT.wall,
                                               Palette::BASKETBALL.wall,
                                               Palette::darker(Palette::WEDDING.box, 0.35),
                                               Palette::MYSTERIOUS.floorDetail,
                                               Palette::CAVERN.wall,
                                               Palette::EGYPT.wall};
    for (std::size_t i = 0; i < names.size(); ++i) {
        t->place(1, ScreenArt::at(
                        names[i],
                        SettingsArt::choiceButton(captions[i], BUTTON_W, BUTTON_H, fills[i], 14),
                        depth++, (W - BUTTON_W) / 2, TOP + i * (BUTTON_H + GAP)));
    }
    return ScreenArt::clip(t);
}

}  // namespace

rt::ChildFactory SettingsArt::choiceButton(const std::string& caption, double width, double height,
                                           Palette::Rgb fill, double fontSize) {
    // Frame order: 1 up, 2 over, 3 selected, 4 disabled. The first three agree with modeTile(), so
    // both kinds of button can be driven with the same frame numbers.
    constexpr std::array<Style::ButtonState, 4> STATES = {
        Style::ButtonState::Up, Style::ButtonState::Over, Style::ButtonState::Selected,
        Style::ButtonState::Disabled};
    auto t = std::make_shared<rt::Timeline>(4);
    for (int f = 1; f <= 4; ++f) {
        const auto state = STATES[static_cast<std::size_t>(f - 1)];
        t->place(f,
                 ScreenArt::at("pill" + std::to_string(f), ScreenArt::drawing([=](rt::Graphics& g) {
                                   if (state == Style::ButtonState::Selected) {
                                       g.lineStyle(3, GOLD);
                                       // The ring lies 3 pixels outside the pill on all sides. Its
                                       // corner size equals its own height, which keeps the ends
                                       // round at any button height.
                                       g.drawRoundRect(-3, -3, width + 6, height + 6, height + 6);
                                       g.lineStyle();
                                   }
                                   Style::pill(g, 0, 0, width, height, fill, state);
                               }),
                               1, 0, 0));
    }
    const auto label = ScreenArt::text(caption, fontSize, 0xffffff, width, true);
    // The field's box carries a few pixels below the glyphs; the caption sits on the middle.
    const double top = (height - label.create()->height()) / 2 + 2;
    t->placeSpan(1, 2, ScreenArt::at("label", label, 2, 0, top));
    t->place(3, ScreenArt::at("label", label, 2, 0, top + 1));
    rt::Timeline::Placement faded = ScreenArt::at("label", label, 2, 0, top);
    // The disabled frame fades the caption through its placement, so the same label factory serves
    // all four frames.
    faded.colorTransform.alphaMultiplier = 0.45;
    t->place(4, faded);
    return ScreenArt::clip(t);
}

void SettingsArt::registerSymbols() {
    auto t = std::make_shared<rt::Timeline>(1);
    // Raised once per child, so the order of the calls below is the stacking order. Inserting a
    // child shifts the depths of those after it.
    int depth = 1;
    t->place(1, ScreenArt::at("bg", ScreenArt::backdrop(470), depth++, 0, 0));
    t->place(1, ScreenArt::at("title", ScreenArt::title("Game settings", 34), depth++, 0, 12));
    t->place(1,
             ScreenArt::at("panel", ScreenArt::panel(ScreenArt::WIDTH - 2 * ScreenArt::MARGIN, 386),
                           depth++, ScreenArt::MARGIN, 62));

    const std::array<const char*, 4> modeNames = {"arcadeMode", "killMode", "collectMode",
                                                  "paintingMode"};
    const std::array<const char*, 4> modeCaptions = {"Arcade", "Kill", "Collect", "Painting"};
    const std::array<void (*)(rt::Graphics&, double, double), 4> icons = {arcadeIcon, killIcon,
                                                                          collectIcon, paintIcon};
    for (std::size_t i = 0; i < modeNames.size(); ++i) {
        t->place(1, ScreenArt::at(modeNames[i], modeTile(modeCaptions[i], icons[i]), depth++,
                                  LABEL_X + i * (MODE_W + 10), 78));
    }
    auto hint = std::make_shared<rt::Timeline>(1);
    hint->place(1,
                ScreenArt::at("text",
                              ScreenArt::text("Pick a mode, who plays and where, then confirm.", 13,
                                              0x45505c, 440, false, rt::TextFormatAlign::Left),
                              1, 0, 0));
    t->place(1, ScreenArt::at("textMc", ScreenArt::clip(hint), depth++, LABEL_X, 152));

    // A row's buttons share one width. With gaps of 12, the longest rows end at x = 170 + 4 * 70 +
    // 3 * 12 = 486, short of the world column at 510.
    struct Row {
        const char* label;
        std::vector<std::pair<const char*, const char*>> buttons;  // name, caption
        double width;
    };
    const std::array<Row, 4> rows = {{
        {"Players", {{"playersOne", "1 player"}, {"playersTwo", "2 players"}}, 120},
        {"Rivals",
         {{"enemiesOne", "1"}, {"enemiesTwo", "2"}, {"enemiesThree", "3"}, {"enemiesZero", "None"}},
         70},
        {"Levels",
         {{"levelsFive", "5"},
          {"levelsTen", "10"},
          {"levelsFifteen", "15"},
          {"levelsTwenty", "20"}},
         70},
        {"Difficulty", {{"easy", "Easy"}, {"normal", "Normal"}, {"hard", "Hard"}}, 96},
    }};
    double y = 190;
    for (const Row& row : rows) {
        t->place(1, ScreenArt::at(std::string("label_") + row.label, rowLabel(row.label), depth++,
                                  LABEL_X, y + 8));
        double x = ROW_X;
        for (const auto& [name, caption] : row.buttons) {
            t->place(1,
                     ScreenArt::at(name, choiceButton(caption, row.width, ROW_H), depth++, x, y));
            x += row.width + 12;
        }
        // Rows start at y = 190, 250, 310 and 370. The last one ends at 406, above the panel's
        // lower edge at 448.
        y += 60;
    }
    // The world: its preview (which also opens the list) and the button that opens the list.
    t->place(1, ScreenArt::at("label_world",
                              ScreenArt::text("World", 16, ScreenArt::INK, PREVIEW_W, true),
                              depth++, 510, 166));
    t->place(1, ScreenArt::at("choose", chooseClip(), depth++, 510, 190));
    t->place(1, ScreenArt::at("mapMenu", ScreenArt::button("Change world", PREVIEW_W, 36, 0x35a853),
                              depth++, 510, 318));
    t->place(1, ScreenArt::at("note",
                              ScreenArt::text("Random plays the six worlds in a shuffled order.",
                                              12, 0x45505c, PREVIEW_W, false),
                              depth++, 510, 366));
    // The list covers x 304 to 500 and y 74 to 394, over tiles and choice buttons, so it has to
    // come after them. It stops 10 pixels short of the preview column.
    t->place(1, ScreenArt::at("showMenu", worldList(), depth++, 304, 74));

    t->place(1, ScreenArt::at("back", "BackBt", depth++, ScreenArt::MARGIN, 458));
    // The right edge is at 680, in line with the panel's.
    t->place(1, ScreenArt::at("confirm", ScreenArt::button("Confirm", 160, 40, 0x35a853), depth++,
                              ScreenArt::WIDTH - ScreenArt::MARGIN - 160, 458));
    // The timeline is built once and shared; each instance gets its own clip on top of it.
    rt::Library::registerSymbol("UI_SETTING", [t] { return std::make_shared<rt::MovieClip>(t); });
}

}  // namespace art
