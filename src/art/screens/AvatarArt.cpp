/*
 * Builds the avatar screen and the three overlays for an upload that is running, has succeeded or
 * has failed, and registers each under a symbol name with a factory that assembles a new sprite.
 * The overlays start from a shared dimmed stage with a panel and heading, then gain a line of
 * text, an icon and, once the upload has ended, buttons. Children added later lie on top, so
 * backgrounds go in first. The robot, the buttons and the spinner carry instance names by which
 * they can be looked up; plain decoration is added without one.
 */
#include "art/screens/AvatarArt.h"

#include <cmath>
#include <numbers>
#include <string>

#include "art/robots/RobotArt.h"
#include "art/screens/ScreenArt.h"
#include "art/style/Sketch.h"
#include "art/style/Style.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Library.h"
#include "runtime/display/MovieClip.h"

namespace art {

namespace {

constexpr double ROBOT_SCALE = 4.6;
constexpr double BOX_W = 360, BOX_H = 210;
constexpr double BOX_X = (ScreenArt::WIDTH - BOX_W) / 2, BOX_Y = 150;
constexpr Palette::Rgb SAVE_FILL = 0x2a9d4b;
constexpr Palette::Rgb RETRY_FILL = 0xe76f51;

std::shared_ptr<rt::Sprite> robotPanel() {
    auto panel = std::make_shared<rt::Sprite>();
    panel->addChild(ScreenArt::drawing([](rt::Graphics& g) {
                        const double t = AvatarArt::TILE;
                        Sketch::radialFill(g, t / 2, t * 0.42, t * 0.7, 0xffffff, 0xbfeee0);
                        g.drawRect(0, 0, t, t);
                        g.endFill();
                        for (int i = 0; i < 10; ++i) {
                            Style::sparkle(g, Sketch::spread(i, 1, 7, 12, t - 12),
                                           Sketch::spread(i, 2, 7, 12, t * 0.55), 4, 0xffffff, 0.8);
                        }
                        Style::shadow(g, t / 2, t - 20, 44, 9);
                    }).create());
    auto robot = RobotArt::makeRobotPicture();
    robot->setName("robotMc");
    robot->setScaleX(ROBOT_SCALE);
    robot->setScaleY(ROBOT_SCALE);
    // 15 is the middle of the picture's 30-unit cell, 69 pixels once scaled, so taking it off
    // centres the robot on the tile.
    robot->setX(AvatarArt::TILE / 2 - 15 * ROBOT_SCALE);
    // Puts the picture's y = 27 on TILE - 20, the height of the shadow's centre. At this scale the
    // origin lies 124.2 pixels above that line, and because the scale is part of the sum, changing
    // it keeps the robot on its shadow.
    robot->setY(AvatarArt::TILE - 20 - 27 * ROBOT_SCALE);
    panel->addChild(robot);
    return panel;
}

// Places a child and puts it above whatever the parent already holds, so the order of calls is the
// stacking order. A null name leaves the child's name untouched.
void add(const std::shared_ptr<rt::Sprite>& into, const std::shared_ptr<rt::DisplayObject>& child,
         const char* name, double x, double y) {
    if (name) child->setName(name);
    child->setX(x);
    child->setY(y);
    into->addChild(child);
}

std::shared_ptr<rt::Sprite> setAvatar() {
    auto art = std::make_shared<rt::Sprite>();
    add(art, ScreenArt::backdrop().create(), nullptr, 0, 0);
    add(art, ScreenArt::title("Set your avatar", 42).create(), nullptr, 0, 26);
    add(art, ScreenArt::panel(500, 240).create(), nullptr, 100, 110);
    // This white panel is 16 larger than the robot tile and starts 8 to the left and 8 above it,
    // which leaves an 8-pixel frame on each side. Move it and the tile at (130, 150) together.
    add(art, ScreenArt::panel(AvatarArt::TILE + 16, AvatarArt::TILE + 16, 0xffffff).create(),
        nullptr, 122, 142);
    add(art, robotPanel(), "robotPanel", 130, 150);
    add(art,
        ScreenArt::text("Your robot, dressed as on its stand, becomes your picture on the portal.",
                        16, ScreenArt::INK, 270, false, rt::TextFormatAlign::Left)
            .create(),
        nullptr, 318, 150);
    add(art, ScreenArt::button("Save avatar", 200, 46, SAVE_FILL).create(), "saveBt", 330, 262);
    add(art, ScreenArt::button("Back", 160, 40).create(), "backBt", ScreenArt::MARGIN, 450);
    return art;
}

// A dimmed stage and a panel; every overlay starts so.
std::shared_ptr<rt::Sprite> overlay(const std::string& heading, double height = BOX_H) {
    auto art = std::make_shared<rt::Sprite>();
    add(art, ScreenArt::drawing([](rt::Graphics& g) {
                 // The dimming covers the whole stage and comes first, so the panel and text added
                 // after it keep their full brightness.
                 g.beginFill(0x0b1420, 0.55);
                 g.drawRect(0, 0, ScreenArt::WIDTH, ScreenArt::HEIGHT);
                 g.endFill();
             }).create(),
        nullptr, 0, 0);
    // The height extends the panel downwards only; heading, icon and text hang from its top edge
    // and stay put. The heading starts 100 in, which leaves the left column free for a 60-wide
    // icon placed at 24.
    add(art, ScreenArt::panel(BOX_W, height).create(), nullptr, BOX_X, BOX_Y);
    add(art,
        ScreenArt::text(heading, 26, ScreenArt::INK, BOX_W - 110, true, rt::TextFormatAlign::Left)
            .create(),
        nullptr, BOX_X + 100, BOX_Y + 30);
    return art;
}

// Bakes a ring of 12 dots into one drawing per frame, with the brightest dot moving on by one each
// frame. A lap takes 12 frames, so the loop closes without a jump when SPINNER_FRAMES is a
// multiple of 12.
std::shared_ptr<const rt::Timeline> spinner() {
    auto t = std::make_shared<rt::Timeline>(AvatarArt::SPINNER_FRAMES);
    for (int f = 1; f <= AvatarArt::SPINNER_FRAMES; ++f) {
        t->place(f, ScreenArt::at("dots", ScreenArt::drawing([f](rt::Graphics& g) {
                                      for (int i = 0; i < 12; ++i) {
                                          const double a = i * std::numbers::pi / 6;
                                          // Counts how many frames ago dot i was the brightest. On
                                          // frame 1 dot 0 has age 0 and full opacity, dot 11 has
                                          // age 1, and dot 1 has age 11, drawn at about 0.22
                                          // opacity. Adding 24 keeps the left side of the
                                          // remainder positive, as f - 1 - i can fall to -11.
                                          const int age = (f - 1 - i + 24) % 12;
                                          const double alpha = 1 - age / 12.0;
                                          g.beginFill(0x2e86ab, 0.15 + 0.85 * alpha);
                                          g.drawCircle(30 + std::cos(a) * 22, 30 + std::sin(a) * 22,
                                                       3 + 2.5 * alpha);
                                          g.endFill();
                                      }
                                  }),
                                  1, 0, 0));
    }
    return t;
}

// A tick on green or a cross on red, drawn in a 60 x 60 box from the origin, the same space the
// spinner's ring is centred in, so either fits the overlay's icon column.
void badge(rt::Graphics& g, bool ok) {
    Style::ball(g, 30, 30, 30, ok ? 0x2a9d4b : 0xd62828);
    if (ok) {
        Style::stroke(g, {{16, 31}, {26, 41}, {45, 20}}, 6, 0xffffff);
    } else {
        Style::stroke(g, {{19, 19}, {41, 41}}, 6, 0xffffff);
        Style::stroke(g, {{41, 19}, {19, 41}}, 6, 0xffffff);
    }
}

// Adds the message below the heading and hands back the same sprite, so that it can wrap a call to
// overlay in one expression.
std::shared_ptr<rt::Sprite> note(std::shared_ptr<rt::Sprite> art, const std::string& text) {
    add(art,
        ScreenArt::text(text, 15, 0x45505c, BOX_W - 120, false, rt::TextFormatAlign::Left).create(),
        nullptr, BOX_X + 100, BOX_Y + 72);
    return art;
}

}  // namespace

void AvatarArt::registerSymbols() {
    rt::Library::registerSymbol("UI_SetAvatar", [] { return setAvatar(); });
    // The spinner's frames are built once and shared: the factory's copy of the pointer keeps the
    // timeline alive, and each overlay plays it through a MovieClip of its own.
    const auto turn = spinner();
    rt::Library::registerSymbol("UI_UploadingAvatar", [turn] {
        // A lower panel than the default, as there are no buttons to make room for while the
        // upload runs.
        auto art = note(overlay("Uploading...", 140),
                        "Sending your avatar to the portal. This takes a moment.");
        auto wheel = std::make_shared<rt::MovieClip>(turn);
        add(art, wheel, "spinner", BOX_X + 24, BOX_Y + 30);
        return art;
    });
    rt::Library::registerSymbol("UI_UploadSuccess", [] {
        auto art = note(overlay("Avatar saved!"), "Your robot is now your picture on the portal.");
        add(art, ScreenArt::drawing([](rt::Graphics& g) { badge(g, true); }).create(), nullptr,
            BOX_X + 24, BOX_Y + 30);
        // Offsets are the button's size plus a margin: 140 + 24 from the right edge and 42 + 20
        // from the bottom. They count from BOX_H, so they suit only an overlay of the default
        // height.
        add(art, ScreenArt::button("Back", 140, 42).create(), "backBt", BOX_X + BOX_W - 164,
            BOX_Y + BOX_H - 62);
        return art;
    });
    rt::Library::registerSymbol("UI_UploadFailed", [] {
        auto art = note(overlay("Upload failed"),
                        "Log in to the portal and check your connection, then try again.");
        add(art, ScreenArt::drawing([](rt::Graphics& g) { badge(g, false); }).create(), nullptr,
            BOX_X + 24, BOX_Y + 30);
        add(art, ScreenArt::button("Back", 140, 42).create(), "backBt", BOX_X + 24,
            BOX_Y + BOX_H - 62);
        // 184 is this button's width of 160 plus the same 24 margin that the Back button keeps on
        // the left.
        add(art, ScreenArt::button("Try again", 160, 42, RETRY_FILL).create(), "tryAgainBt",
            BOX_X + BOX_W - 184, BOX_Y + BOX_H - 62);
        return art;
    });
}

}  // namespace art
