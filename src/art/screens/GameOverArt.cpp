/*
 * Builds the screens that end a run, won or lost and for one or two players, along with the retry
 * button, a snow piece and the fireworks they use. registerForm makes all four screens from two
 * flags and leaves the score panel to placeTotals, which carries on the same depth count. The
 * fireworks are timelines whose frames are computed from the frame number alone, so they keep no
 * state between frames. registerSymbols registers these smaller symbols first, then the screens
 * that place them by name.
 */
#include "art/screens/GameOverArt.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "art/screens/ResultArt.h"
#include "art/screens/ScreenArt.h"
#include "art/style/Sketch.h"
#include "art/style/Style.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Library.h"
#include "runtime/display/MovieClip.h"

namespace art {

namespace {

constexpr Palette::Rgb NEW_GAME_FILL = 0x2a9d4b;
constexpr Palette::Rgb RETRY_FILL = 0xe76f51;
// One colour for each row of BURSTS; the same index reads both tables, so they must stay equally
// long.
constexpr std::array<Palette::Rgb, 4> FIREWORK = {0xffd166, 0xff4fa3, 0x7ee8fa, 0xb3ff66};
// Where each firework bursts in the sky, and how many frames it waits first.
constexpr double BURSTS[4][3] = {{110, 120, 0}, {590, 96, 7}, {470, 200, 14}, {230, 214, 21}};

void trophy(rt::Graphics& g) {
    Style::block(g, 28, 112, 64, 18, 5, 0x8d5b4c);
    Style::block(g, 40, 96, 40, 18, 4, 0xd4af37);
    Style::block(g, 54, 72, 12, 28, 4, 0xd4af37);
    // Handles behind the cup.
    Style::ring(g, 22, 36, 15, 6, 0xd4af37);
    Style::ring(g, 98, 36, 15, 6, 0xd4af37);
    g.lineStyle(2, Palette::outlineFor(0xf4c430));
    g.beginFill(0xf4c430);
    // The cup is one closed outline: along the rim from 14 to 106, then a curve down to the foot
    // at (60, 80) and another back up to the start.
    g.moveTo(14, 12);
    g.lineTo(106, 12);
    g.curveTo(104, 76, 60, 80);
    g.curveTo(16, 76, 14, 12);
    g.endFill();
    g.lineStyle();
    g.beginFill(0xffffff, 0.45);
    g.drawEllipse(28, 20, 14, 38);
    g.endFill();
    g.beginFill(0xd99a00);
    Sketch::star(g, 60, 42, 15, 6.5);
    g.endFill();
}

// A fizzled bomb: cracked, with a grey wisp of smoke.
void dudBomb(rt::Graphics& g) {
    // The puffs rise, grow and fade: their radii are 9, 13 and 17, and their alpha goes 0.55,
    // 0.43, 0.31.
    for (int i = 0; i < 3; ++i) {
        g.beginFill(0x9aa5b1, 0.55 - i * 0.12);
        g.drawCircle(74 + i * 10, 20 - i * 16, 9 + i * 4);
        g.endFill();
    }
    // Drawn over the smoke, and the cracks after it, so that they show on its surface.
    ScreenArt::bomb(g, 60, 80, 40, false);
    Style::stroke(g, {{44, 60}, {54, 76}, {46, 88}, {58, 104}}, 3, 0x12161b);
    Style::stroke(g, {{76, 62}, {70, 78}}, 2.5, 0x12161b);
}

// The frame stands for the difficulty: 1 easy, 2 normal, 3 hard.
rt::ChildFactory completeTexts() {
    auto t = std::make_shared<rt::Timeline>(3);
    const char* words[] = {"You finished the whole run on easy!",
                           "You finished the whole run on normal!",
                           "You beat the whole run on hard. Masterful!"};
    for (int f = 1; f <= 3; ++f) {
        t->place(f, ScreenArt::at(
                        "text", ScreenArt::text(words[f - 1], 20, 0xffffff, ScreenArt::WIDTH, true),
                        1, 0, 0));
    }
    return ScreenArt::clip(t);
}

std::shared_ptr<const rt::Timeline> fireworkTimeline(int n) {
    const auto frames = GameOverArt::FIREWORK_FRAMES;
    auto t = std::make_shared<rt::Timeline>(frames);
    const double bx = BURSTS[n][0], by = BURSTS[n][1];
    const int wait = static_cast<int>(BURSTS[n][2]);
    const Palette::Rgb colour = FIREWORK[static_cast<std::size_t>(n)];
    constexpr int RISE = 8;
    for (int f = 1; f <= frames; ++f) {
        // The firework's own clock, which is 1 on its first visible frame. With a wait of 7 that
        // is frame 8.
        const int local = f - wait;
        t->place(f, ScreenArt::at(
                        "spark", ScreenArt::drawing([=](rt::Graphics& g) {
                            // While waiting, the frame still holds a "spark", but an empty one.
                            if (local < 1) return;
                            if (local <= RISE) {  // the shell climbs with a trail
                                const double p = local / double(RISE);
                                // Climbs evenly from y 420 to the burst height. For by = 120, the
                                // fourth step has p = 0.5 and y = 270, and the eighth arrives at
                                // 120.
                                const double y = 420 - (420 - by) * p;
                                Style::stroke(g, {{bx, y + 24}, {bx, y}}, 2, 0xfff3b0);
                                Style::ball(g, bx, y, 3.5, colour);
                                return;
                            }
                            // The burst takes 22 frames after the climb; min holds p at 1 for any
                            // frames beyond that, which keeps the radius and alpha in range.
                            const double p = std::min(1.0, (local - RISE) / 22.0);
                            // Grows from 14 to 84, fast at first and then slower: half way
                            // through, at p = 0.5, it is already 66.5.
                            const double radius = 14 + 70 * (1 - std::pow(1 - p, 2));
                            const double alpha = 1 - p * 0.85;
                            for (int i = 0; i < 14; ++i) {
                                // Adding n turns each firework's 14 rays by a different angle, so
                                // the four bursts do not look alike.
                                const double a = i * 2 * std::numbers::pi / 14 + n;
                                const double c = std::cos(a), s = std::sin(a);
                                g.lineStyle(3.5, colour, alpha);
                                // The p terms pull the rays down as the burst ages. The outer end
                                // sinks by up to 14 and the inner by 10, so the rays droop.
                                g.moveTo(bx + c * radius * 0.55, by + s * radius * 0.55 + p * 10);
                                g.lineTo(bx + c * radius, by + s * radius + p * 14);
                                // Ends the ray's line, so the white spark at its tip is filled
                                // without an outline.
                                g.lineStyle();
                                g.beginFill(0xffffff, alpha);
                                g.drawCircle(bx + c * radius, by + s * radius + p * 14, 2.6);
                                g.endFill();
                            }
                            Sketch::glow(g, bx, by, 26 * (1 - p) + 4, colour, alpha * 0.8);
                        }),
                        1, 0, 0));
    }
    // The clip takes itself off the screen on its last frame, so each firework plays once and does
    // not start over.
    t->action(frames, rt::Timeline::FrameAction::removeFromParent());
    return t;
}

// Two independent flags: whether the run was finished or lost, and whether two players took part.
struct Form {
    bool complete;
    bool two;
};

// Takes depth by reference and advances it, so what the caller places next lies above the panel
// and not on a depth already used. The score field is named "score" for one player, but "scoreOne"
// and "scoreTwo" for two.
void placeTotals(rt::Timeline& t, int& depth, const Form& form) {
    if (!form.two) {
        t.place(1, ScreenArt::at("panel", ScreenArt::panel(320, 170), depth++, 190, 150));
        t.place(1, ScreenArt::at("p1head", ResultArt::robotHeads(96), depth++, 214, 186));
        t.place(1, ScreenArt::at("label", ScreenArt::text("Total score", 16, 0x45505c, 170, true),
                                 depth++, 320, 182));
        t.place(1, ScreenArt::at("score", ScreenArt::text("0", 40, 0xd62828, 170, true), depth++,
                                 320, 210));
        return;
    }
    t.place(1, ScreenArt::at("panel", ScreenArt::panel(440, 196), depth++, 130, 140));
    const char* names[] = {"scoreOne", "scoreTwo"};
    const char* heads[] = {"p1head", "p2head"};
    const char* tags[] = {"Player 1", "Player 2"};
    for (int p = 0; p < 2; ++p) {
        // The centres, 240 and 460, lie 110 to either side of 350, the middle of the panel. Heads
        // are shifted by half of their 72 and texts by half of their 180.
        const double cx = 240 + p * 220;
        t.place(1, ScreenArt::at(heads[p], ResultArt::robotHeads(72), depth++, cx - 36, 154));
        t.place(1, ScreenArt::at(std::string("tag") + tags[p],
                                 ScreenArt::text(tags[p], 15, 0x45505c, 180, true), depth++,
                                 cx - 90, 232));
        t.place(1, ScreenArt::at(names[p], ScreenArt::text("0", 34, 0xd62828, 180, true), depth++,
                                 cx - 90, 256));
    }
    t.place(1, ScreenArt::at("divider", ScreenArt::drawing([](rt::Graphics& g) {
                                 g.beginFill(0xd9c9a3);
                                 g.drawRoundRect(0, 0, 3, 160, 3);
                                 g.endFill();
                             }),
                             depth++, 349, 158));
}

void registerForm(const Form& form) {
    auto t = std::make_shared<rt::Timeline>(1);
    int depth = 1;
    t->place(1, ScreenArt::at("bg", ScreenArt::backdrop(440), depth++, 0, 0));
    if (form.complete) {
        for (int n = 0; n < 4; ++n) {
            // Placed between the background and the title, so the bursts stay behind the words.
            // The offset is 0, 0 because BURSTS holds screen positions.
            t->place(1, ScreenArt::at("firework" + std::to_string(n + 1),
                                      "fireworkExp" + std::to_string(n + 1), depth++, 0, 0));
        }
        t->place(1, ScreenArt::at("titleText", ScreenArt::title("Congratulations!", 50), depth++, 0,
                                  22));
        t->place(1, ScreenArt::at("txt_gameComplete", completeTexts(), depth++, 0, 92));
    } else {
        t->place(1, ScreenArt::at("titleText", ScreenArt::title("Game over", 56), depth++, 0, 20));
        t->place(1, ScreenArt::at("subtitle",
                                  ScreenArt::text("No lives left. Your run ends here.", 18,
                                                  0xffffff, ScreenArt::WIDTH, true),
                                  depth++, 0, 96));
    }
    placeTotals(*t, depth, form);
    // The panel for two players ends at 570, not 510, so the picture moves to the right and is
    // drawn at 0.85 of its size.
    const double picX = form.two ? 586 : 548, picY = form.two ? 200 : 168;
    if (form.complete) {
        t->place(1, ScreenArt::at("trophy", ScreenArt::drawing(trophy), depth++, picX, picY,
                                  form.two ? 0.85 : 1));
    } else {
        t->place(1, ScreenArt::at("dud", ScreenArt::drawing(dudBomb), depth++, picX, picY,
                                  form.two ? 0.85 : 1));
    }
    t->place(1, ScreenArt::at("moregames", "MoreGamescopy2", depth++, ScreenArt::MARGIN + 20, 380));
    // Both buttons are named "back", so the screen's code can use the same lookup whether the run
    // was won or lost.
    if (form.complete) {
        t->place(1, ScreenArt::at("back", ScreenArt::button("New game", 190, 48, NEW_GAME_FILL),
                                  depth++, 470, 378));
    } else {
        t->place(1, ScreenArt::at("back", "tryagainBt", depth++, 470, 378));
    }
    // The parts join into names such as "UI_GAMEOVERTOWP". The endings are lookup keys and must
    // stay as spelled.
    const std::string name = std::string(form.complete ? "UI_CONGRATULATIONS" : "UI_GAMEOVER") +
                             (form.two ? "TOWP" : "ONEP");
    rt::Library::registerSymbol(name, [t] { return std::make_shared<rt::MovieClip>(t); });
}

}  // namespace

void GameOverArt::registerSymbols() {
    rt::Library::registerSymbol(
        "tryagainBt", [] { return ScreenArt::button("Try again", 190, 48, RETRY_FILL).create(); });
    rt::Library::registerSymbol("fallSnow", [] {
        // Drawn around the origin, so a turned flake spins about its middle and not about a
        // corner.
        return ScreenArt::drawing([](rt::Graphics& g) {
                   g.beginFill(0xffffff);
                   g.drawRoundRect(-7, -4, 14, 8, 4);
                   g.endFill();
                   g.beginFill(0xffffff, 0.7);
                   g.drawCircle(9, 5, 2.5);
                   g.endFill();
               })
            .create();
    });
    for (int n = 0; n < 4; ++n) {
        // Built once, outside the lambda, which holds on to it: later clips reuse the computed
        // frames.
        auto timeline = fireworkTimeline(n);
        rt::Library::registerSymbol("fireworkExp" + std::to_string(n + 1), [timeline] {
            return std::make_shared<rt::MovieClip>(timeline);
        });
    }
    for (bool complete : {true, false}) {
        for (bool two : {false, true}) registerForm({complete, two});
    }
}

}  // namespace art
