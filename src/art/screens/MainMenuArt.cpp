/*
 * Builds the title screen and registers it as one symbol, and supplies the sound, music and
 * quality controls that the pause screen uses as well. Pictograms are plain functions that draw
 * into a shared 44 px box, and the toggle factory combines them into stopped clips whose frames
 * are the settings. The menu places its children from back to front with a running depth. Its row
 * of robots depends on robot symbols already being in the library.
 */
#include "art/screens/MainMenuArt.h"

#include <array>
#include <cmath>
#include <string>

#include "art/screens/ScreenArt.h"
#include "art/style/Style.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Library.h"
#include "runtime/display/MovieClip.h"

namespace art {

namespace {

constexpr double TOGGLE = 44;
constexpr Palette::Rgb TOGGLE_FILL = 0x2e86ab;
constexpr Palette::Rgb LINK_FILL = 0x35a853;
constexpr double QUALITY_W = 160;

// The driver box reaches x 19 and the cone starts at 18, so the two overlap and show no gap.
void speaker(rt::Graphics& g) {
    Style::block(g, 11, 17, 8, 10, 2, 0xffffff);
    g.lineStyle(1.5, Palette::OUTLINE);
    g.beginFill(0xffffff);
    g.moveTo(18, 17);
    g.lineTo(26, 10);
    g.lineTo(26, 34);
    g.lineTo(18, 27);
    g.endFill();
    g.lineStyle();
}

void waves(rt::Graphics& g) {
    // Two arcs around (26, 22), the middle of the cone's mouth, which runs from y 10 to 34.
    for (double r : {5.5, 10.0}) {
        g.lineStyle(2.4, 0xffffff);
        const double cx = 26, cy = 22;
        g.moveTo(cx + r * std::cos(-0.8), cy + r * std::sin(-0.8));
        // Nine points from -0.8 to 0.8 radians. The limit is 0.81 because repeated adding of 0.2
        // is not exact, and a limit of 0.8 could drop the last point.
        for (double a = -0.8; a <= 0.81; a += 0.2)
            g.lineTo(cx + r * std::cos(a), cy + r * std::sin(a));
        g.lineStyle();
    }
}

void note(rt::Graphics& g) {
    Style::stroke(g, {{19, 30}, {19, 11}, {31, 8}, {31, 27}}, 2.6, 0xffffff);
    Style::oval(g, 16, 30, 5, 4, 0xffffff);
    Style::oval(g, 28, 27, 5, 4, 0xffffff);
}

void slash(rt::Graphics& g) {
    Style::stroke(g, {{11, 33}, {33, 11}}, 3.5, 0xff4b3e);
}

// A two-frame round toggle: the pictogram on, then dimmed and struck through.
rt::ChildFactory toggle(void (*draw)(rt::Graphics&), void (*extra)(rt::Graphics&)) {
    auto t = std::make_shared<rt::Timeline>(2);
    t->place(1, ScreenArt::at("on", ScreenArt::drawing([draw, extra](rt::Graphics& g) {
                                  Style::pill(g, 0, 0, TOGGLE, TOGGLE, TOGGLE_FILL,
                                              Style::ButtonState::Up);
                                  draw(g);
                                  if (extra) extra(g);
                              }),
                              1, 0, 0));
    t->place(2, ScreenArt::at("off", ScreenArt::drawing([draw](rt::Graphics& g) {
                                  Style::pill(g, 0, 0, TOGGLE, TOGGLE, Palette::BUTTON_DISABLED,
                                              Style::ButtonState::Up);
                                  draw(g);
                                  // Drawn last, so the stroke lies over the pictogram.
                                  slash(g);
                              }),
                              1, 0, 0));
    // The clip is stopped on frame 1, the "on" state; code that holds a setting of "off" has to
    // select frame 2.
    return rt::ChildFactory(rt::ChildFactory::Fn([t] {
        auto clip = std::make_shared<rt::MovieClip>(t);
        clip->stop();
        return clip;
    }));
}

// Frame 1 is high, 2 medium and 3 low, in the order of WORDS, so the setting and the frame must be
// matched in that order.
rt::ChildFactory qualityCycle() {
    constexpr std::array<const char*, 3> WORDS = {"Quality: high", "Quality: medium",
                                                  "Quality: low"};
    auto t = std::make_shared<rt::Timeline>(3);
    for (int f = 1; f <= 3; ++f) {
        t->place(f, ScreenArt::at("bg", ScreenArt::drawing([f](rt::Graphics& g) {
                                      Style::pill(
                                          g, 0, 0, QUALITY_W, 36,
                                          Palette::mix(TOGGLE_FILL, 0x9a9a9a, (f - 1) * 0.3),
                                          Style::ButtonState::Up);
                                      for (int i = 0; i < 3; ++i) {
                                          // Three bars that get shorter to the right, 17, 12 and 7
                                          // px high. Their tops at 9, 14 and 19 put each foot at y
                                          // 26.
                                          Style::block(g, QUALITY_W - 28 + i * 8,
                                                       24 - (3 - i) * 5.0, 6, (3 - i) * 5.0 + 2,
                                                       1.5, i < 4 - f ? 0xffffff : 0x4a6a80);
                                      }
                                  }),
                                  1, 0, 0));
        t->place(f, ScreenArt::at("label",
                                  ScreenArt::text(WORDS[static_cast<std::size_t>(f - 1)], 13,
                                                  0xffffff, 124, true, rt::TextFormatAlign::Center),
                                  2, 6, 9));
    }
    return rt::ChildFactory(rt::ChildFactory::Fn([t] {
        auto clip = std::make_shared<rt::MovieClip>(t);
        clip->stop();
        return clip;
    }));
}

// The episode number appears in the label text, but the clip does not carry out the link itself;
// the menu names it "link_tonvex_" + n for code that does.
rt::ChildFactory episodeLink(int n) {
    auto t = std::make_shared<rt::Timeline>(1);
    t->place(1, ScreenArt::at("bg", ScreenArt::drawing([](rt::Graphics& g) {
                                  Style::pill(g, 0, 0, 150, 40, LINK_FILL, Style::ButtonState::Up);
                                  Style::ball(g, 22, 20, 13, 0xffd166);
                              }),
                              1, 0, 0));
    t->place(
        1, ScreenArt::at("number", ScreenArt::text(std::to_string(n), 15, ScreenArt::INK, 24, true),
                         2, 10, 10));
    t->place(1, ScreenArt::at("label",
                              ScreenArt::text("Episode " + std::to_string(n), 15, 0xffffff, 104,
                                              true, rt::TextFormatAlign::Left),
                              2, 42, 10));
    return rt::ChildFactory(rt::ChildFactory::Fn([t] {
        auto clip = std::make_shared<rt::MovieClip>(t);
        clip->stop();
        return clip;
    }));
}

}  // namespace

// Each call builds a new timeline, so the main menu and the pause screen do not share one.
rt::ChildFactory MainMenuArt::soundToggle() {
    return toggle(speaker, waves);
}

rt::ChildFactory MainMenuArt::musicToggle() {
    return toggle(note, nullptr);
}

rt::ChildFactory MainMenuArt::qualityToggle() {
    return qualityCycle();
}

void MainMenuArt::registerSymbols() {
    auto t = std::make_shared<rt::Timeline>(1);
    int depth = 1;
    t->place(1, ScreenArt::at("bg", ScreenArt::backdrop(), depth++, 0, 0));
    t->place(1, ScreenArt::at("titleText", ScreenArt::title("TONVEX", 84), depth++, 0, 42));
    t->place(1, ScreenArt::at("titleBomb", ScreenArt::drawing([](rt::Graphics& g) {
                                  ScreenArt::bomb(g, 0, 0, 24);
                              }),
                              depth++, 560, 92));
    t->place(1, ScreenArt::at("subtitle",
                              ScreenArt::text("Bombs, robots and a maze of boxes", 16, 0xffffff,
                                              ScreenArt::WIDTH, true),
                              depth++, 0, 146));
    // Centres a column of buttons 200 px wide on the stage; a different button width needs a
    // change here too.
    const double bx = (ScreenArt::WIDTH - 200) / 2;
    t->place(1, ScreenArt::at("startGame", ScreenArt::button("Play"), depth++, bx, 192));
    t->place(1, ScreenArt::at("howToPlay", ScreenArt::button("Controls"), depth++, bx, 248));
    t->place(1, ScreenArt::at("moregames", ScreenArt::button("More games", 200, 44, 0x7b5ea7),
                              depth++, bx, 304));
    t->place(1, ScreenArt::at("sound", soundToggle(), depth++, 557, 192));
    t->place(1, ScreenArt::at("music", musicToggle(), depth++, 613, 192));
    t->place(1, ScreenArt::at("quality", qualityToggle(), depth++, 520, 252));
    for (int n = 1; n <= 3; ++n) {
        // The rows at 192, 248 and 304 match the three buttons in the middle column.
        t->place(1, ScreenArt::at("link_tonvex_" + std::to_string(n), episodeLink(n), depth++,
                                  ScreenArt::MARGIN, 192 + (n - 1) * 56.0));
    }
    // Just the first robot is looked up, and it stands for all six. Those symbols must be
    // registered before this runs; otherwise the menu is built without the row, and it stays that
    // way, as the timeline is made once.
    const bool robots = rt::Library::has("_r0_Down");
    for (int r = 0; robots && r < 6; ++r) {
        // Robots stand 116 px apart, with 30 px more between the third and the fourth: x is 28,
        // 144, 260, then 406, 522 and 638.
        t->place(1, ScreenArt::at("robot" + std::to_string(r), "_r" + std::to_string(r) + "_Down",
                                  depth++, 28 + r * 116.0 + (r >= 3 ? 30 : 0), 372, 1.9));
    }
    rt::Library::registerSymbol("UI_MainMenu", [t] { return std::make_shared<rt::MovieClip>(t); });
}

}  // namespace art
