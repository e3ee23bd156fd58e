/*
 * Builds the robot dressing panel with its opening animation, and a sheet of six unlock effects
 * for the icons, and registers both in the library. Timelines are computed at registration, frame
 * by frame, from a progress value p that runs from 0 to 1. The panel's contents are made later by
 * container(), when its factory runs, so one opened panel shares no display objects with the next.
 * Clips that wait for a state or a signal come from stoppedClip().
 */
#include "art/screens/UnlockArt.h"

#include <cmath>
#include <numbers>
#include <string>

#include "art/robots/RobotArt.h"
#include "art/screens/ResultArt.h"
#include "art/screens/ScreenArt.h"
#include "art/style/Sketch.h"
#include "art/style/Style.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Library.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace art {

namespace {

constexpr double BOX_W = 520, BOX_H = 440;
// Centred across the stage: (700 - 520) / 2 = 90.
constexpr double BOX_X = (ScreenArt::WIDTH - BOX_W) / 2, BOX_Y = 34;
constexpr Palette::Rgb TAB_FILL = 0x2e86ab;
constexpr Palette::Rgb BURST = 0xffb703;

// Does what ScreenArt::clip() does but hands back the clip itself, for places where it is named,
// positioned and added to a sprite directly instead of through a placement.
std::shared_ptr<rt::MovieClip> stoppedClip(const std::shared_ptr<const rt::Timeline>& t) {
    auto clip = std::make_shared<rt::MovieClip>(t);
    clip->stop();
    return clip;
}

std::shared_ptr<const rt::Timeline> tabTimeline() {
    auto t = std::make_shared<rt::Timeline>(3);
    for (int f = 1; f <= 3; ++f) {
        t->place(
            f, ScreenArt::at("bg" + std::to_string(f), ScreenArt::drawing([f](rt::Graphics& g) {
                                 const auto state = f == 1   ? Style::ButtonState::Up
                                                    : f == 2 ? Style::ButtonState::Over
                                                             : Style::ButtonState::Selected;
                                 // Just the selected tab gets the strong fill; the other two
                                 // states share a pale one and differ through the pill's state.
                                 Style::pill(g, 0, 0, 76, 72, f == 3 ? TAB_FILL : 0xdfe7ee, state);
                             }),
                             1, 0, 0));
    }
    // The offsets fit the size asked for: 10 + 56 + 10 is the pill's width and 8 + 56 + 8 its
    // height.
    t->placeSpan(1, 3, ScreenArt::at("robotHeadMc", ResultArt::robotHeads(56), 2, 10, 8));
    return t;
}

std::shared_ptr<const rt::Timeline> stageTimeline() {
    auto t = std::make_shared<rt::Timeline>(1);
    t->place(1, ScreenArt::at("pedestal", ScreenArt::drawing([](rt::Graphics& g) {
                                  // This opens the fill that the rounded rectangle uses, so it has
                                  // to come before it and be closed by endFill().
                                  Sketch::radialFill(g, 70, 120, 110, 0xffffff, 0xcfe8f7, 1, 1);
                                  g.drawRoundRect(0, 0, 140, 250, 26);
                                  g.endFill();
                                  Style::oval(g, 70, 214, 56, 14, 0x9bc1bc);
                              }),
                              1, 0, 0));
    t->place(1, ScreenArt::at("robotMc", rt::ChildFactory(rt::ChildFactory::Fn([] {
                                  return RobotArt::makeRobotPicture();
                              })),
                              2, 7, 88, 4.2));
    return t;
}

// The contents of the panel, built fresh per tip screen.
std::shared_ptr<rt::Sprite> container() {
    // Built on the first call and kept for later ones. The clips made from them are new each time,
    // so the two tabs can stand on different frames.
    static const auto tab = tabTimeline();
    static const auto stand = stageTimeline();
    auto box = std::make_shared<rt::Sprite>();
    auto add = [&](const std::shared_ptr<rt::DisplayObject>& child, const char* name, double x,
                   double y) {
        // A null name leaves the child unnamed, which is used for parts that are just decoration.
        // Children stack in the order they are added, so the panel goes first.
        if (name) child->setName(name);
        child->setX(x);
        child->setY(y);
        box->addChild(child);
    };
    add(ScreenArt::panel(BOX_W, BOX_H).create(), nullptr, 0, 0);
    add(ScreenArt::title("Dress your robot", 30, BOX_W).create(), nullptr, 0, 12);
    add(stoppedClip(tab), "robotBtn1", 30, 60);
    add(stoppedClip(tab), "robotBtn2", 114, 60);
    add(ScreenArt::text("Run total", 15, 0x45505c, 200, true, rt::TextFormatAlign::Right).create(),
        nullptr, 290, 66);
    auto score = ScreenArt::text("0", 30, 0xd62828, 200, true, rt::TextFormatAlign::Right).create();
    // Shares its x and width with the "Run total" line above; both are right-aligned, so their
    // right edges meet at x = 490 however long the number gets.
    add(score, "scoreText", 290, 88);
    add(stoppedClip(stand), "robotStage", 26, 150);
    add(ScreenArt::text(
            "New clothes carry a NEW tag. A locked one opens when a run total reaches its score.",
            13, ScreenArt::INK, 300, false, rt::TextFormatAlign::Left)
            .create(),
        nullptr, 184, 158);
    add(ScreenArt::button("OK", 96, 44, 0x2a9d4b).create(), "okBt", 410, 372);
    return box;
}

std::shared_ptr<const rt::Timeline> tipTimeline() {
    const int frames = UnlockArt::OPENING_FRAMES;
    auto t = std::make_shared<rt::Timeline>(frames);
    const rt::ChildFactory box{rt::ChildFactory::Fn([] { return container(); })};
    for (int f = 1; f <= frames; ++f) {
        // Reaches exactly 0 on the first frame and 1 on the last. OPENING_FRAMES has to be at
        // least 2, or this divides zero by zero.
        const double p = (f - 1) / double(frames - 1);
        // The backdrop darkens twice as fast as the panel grows: 0.275 at p = 0.25, and the full
        // 0.55 from the halfway point on.
        const double dim = 0.55 * std::min(1.0, p * 2);
        t->place(f, ScreenArt::at("dim", ScreenArt::drawing([dim](rt::Graphics& g) {
                                      g.beginFill(0x0b1420, dim);
                                      g.drawRect(0, 0, ScreenArt::WIDTH, ScreenArt::HEIGHT);
                                      g.endFill();
                                  }),
                                  1, 0, 0));
        // Grows from the middle with a small overshoot, then settles.
        const double s =
            0.55 + 0.45 * (1 - std::pow(1 - p, 3)) + 0.08 * std::sin(p * std::numbers::pi);
        rt::Matrix m = rt::Matrix::scaling(s, s);
        // Scaling works from the top left corner, so the offset makes up half of the missing size.
        // At s = 0.55 the panel starts at (207, 133) and its centre stays where it will end.
        m.tx = BOX_X + BOX_W / 2 * (1 - s);
        m.ty = BOX_Y + BOX_H / 2 * (1 - s);
        rt::ColorTransform fade;
        // Opacity starts at 0.3 and is full from p = 0.4375, before the growth has finished.
        fade.alphaMultiplier = std::min(1.0, 0.3 + p * 1.6);
        t->place(f, {"containerMc", box, 2, m, fade});
    }
    return t;
}

std::shared_ptr<const rt::Timeline> animaTimeline() {
    const int frames = UnlockArt::ANIMA_FRAMES;
    auto t = std::make_shared<rt::Timeline>(frames);
    const double c = UnlockArt::ICON / 2;
    const rt::ChildFactory tag{rt::ChildFactory::Fn([] {
        auto badge = std::make_shared<rt::Sprite>();
        badge->addChild(ScreenArt::drawing([](rt::Graphics& g) {
                            Style::pill(g, 0, 0, 44, 20, 0xd62828, Style::ButtonState::Up);
                        }).create());
        auto word = ScreenArt::text("NEW", 12, 0xffffff, 44, true).create();
        word->setY(1);
        badge->addChild(word);
        return badge;
    })};
    for (int f = 1; f <= frames; ++f) {
        const double p = (f - 1) / double(frames - 1);
        t->place(f, ScreenArt::at("burst", ScreenArt::drawing([p, c](rt::Graphics& g) {
                                      // The first and last frames draw no burst, so a clip resting
                                      // on either shows just the tag.
                                      if (p <= 0 || p >= 1) return;
                                      const double r = 12 + 34 * p;
                                      g.lineStyle(4 * (1 - p) + 1, BURST, 1 - p);
                                      g.drawCircle(c, c, r);
                                      g.lineStyle();
                                      for (int i = 0; i < 8; ++i) {
                                          const double a = i * std::numbers::pi / 4 + p * 1.5;
                                          Style::sparkle(g, c + std::cos(a) * (r + 6),
                                                         c + std::sin(a) * (r + 6), 6 * (1 - p) + 2,
                                                         i % 2 ? 0xffffff : BURST, 1 - p * 0.7);
                                      }
                                      Sketch::glow(g, c, c, 30, 0xfff3b0, 0.6 * (1 - p));
                                  }),
                                  1, 0, 0));
        // The tag drops onto the icon's corner and stays.
        const double pop = f == 1 ? 1 : std::min(1.0, f / 8.0);
        const double scale =
            f == 1 ? 1 : 1 + 0.5 * (1 - pop) + 0.12 * std::sin(pop * std::numbers::pi);
        rt::Matrix m = rt::Matrix::scaling(scale, scale);
        // The tag is 44 x 20, so taking back 22 and 10 times the extra scale keeps its centre
        // fixed at (ICON - 10, 0) while it shrinks.
        m.tx = UnlockArt::ICON - 32 - 22 * (scale - 1);
        m.ty = -10 - 10 * (scale - 1);
        t->place(f, {"tag", tag, 2, m, {}});
    }
    // Without this stop the effect would start over after its last frame.
    t->action(frames, rt::Timeline::FrameAction::stop());
    return t;
}

}  // namespace

void UnlockArt::registerSymbols() {
    auto tip = tipTimeline();
    rt::Library::registerSymbol("UI_UNLOCK_TIP",
                                [tip] { return std::make_shared<rt::MovieClip>(tip); });
    auto anima = animaTimeline();
    rt::Library::registerSymbol("Art_unlockAnimas", [anima] {
        auto panel = std::make_shared<rt::Sprite>();
        // Numbers start at 1 for the names and for iconX() and iconY() alike. All six clips share
        // one timeline but are stopped separately, so one icon's effect can play while the others
        // rest.
        for (int k = 1; k <= 6; ++k) {
            auto clip = stoppedClip(anima);
            clip->setName("unlockAnima" + std::to_string(k));
            clip->setX(iconX(k));
            clip->setY(iconY(k));
            panel->addChild(clip);
        }
        return panel;
    });
}

}  // namespace art
