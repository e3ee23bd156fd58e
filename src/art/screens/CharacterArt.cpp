/*
 * Draws the robot selection screen and the clothes panels from shapes and texts, and registers
 * them in the library by name. Small factories make the parts; a part with several states gets a
 * timeline with one state per frame, so changing its look means moving it to another frame. What
 * differs between states is placed frame by frame, while the robot picture spans frames so that it
 * stays one instance. registerSymbols registers a clothes panel for each robot, then lays out the
 * screen on a one-frame timeline, where the order of the calls sets what lies above what.
 */
#include "art/screens/CharacterArt.h"

#include <array>
#include <string>

#include "art/robots/RobotArt.h"
#include "art/screens/ScreenArt.h"
#include "art/style/Style.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Library.h"
#include "runtime/display/MovieClip.h"

namespace art {

namespace {

// Bounds both loops in registerSymbols. The robot numbers from 0 up to this also index
// Palette::ROBOT, so that table has to grow along with it.
constexpr int ROBOTS = 6;
constexpr double ICON = 84;
constexpr double ICON_GAP = 14;
constexpr double STAND_W = 180;
constexpr double STAND_H = 270;
constexpr double CLOTH = 60;
constexpr Palette::Rgb GOLD = 0xffd166;
constexpr Palette::Rgb ONE_COLOR = 0x2e86ab;
constexpr Palette::Rgb TWO_COLOR = 0xe63973;

// The robot picture on robot n's frame, dressed in cloth c.
rt::ChildFactory robotPicture(int robot, int cloth) {
    // Robots and cloths count from 0 but frames count from 1, hence the + 1 on both. Robot 2 in
    // cloth 3 stops the picture on frame 3 and its body on frame 4.
    return rt::ChildFactory(rt::ChildFactory::Fn([robot, cloth] {
        auto picture = RobotArt::makeRobotPicture();
        picture->gotoAndStop(robot + 1);
        // The lookup follows the frame change, so that it runs among the children of the robot's
        // own frame. A missing child, or one that is no MovieClip, gives a null pointer, and the
        // picture is then returned without a change of cloth.
        auto body = std::dynamic_pointer_cast<rt::MovieClip>(
            picture->getChildByName("robot" + std::to_string(robot)));
        if (body) {
            if (auto clothes =
                    std::dynamic_pointer_cast<rt::MovieClip>(body->getChildByName("bodyMc")))
                clothes->gotoAndStop(cloth + 1);
        }
        return picture;
    }));
}

// A rounded tile with a coloured rim, lit when `over`, with a gold ring when `chosen`.
void tile(rt::Graphics& g, double size, Palette::Rgb fill, Palette::Rgb rim, bool over,
          bool chosen) {
    // Three see-through layers, widest first, add up to a glow that fades outwards: the outer band
    // has one layer at 0.22, the next two at about 0.39 together, and the one by the rim three at
    // about 0.53.
    if (over) {
        for (double spread : {6.0, 4.0, 2.0}) {
            g.beginFill(Palette::lighter(rim, 0.4), 0.22);
            g.drawRoundRect(-spread, -spread, size + 2 * spread, size + 2 * spread, 22 + spread);
            g.endFill();
        }
    }
    // The line is 4 wide and runs 4 outside the tile, so it covers the band from 2 to 6 units out
    // and the tile drawn next does not hide it. The empty lineStyle() ends the gold line before
    // other shapes are drawn.
    if (chosen) {
        g.lineStyle(4, GOLD);
        g.drawRoundRect(-4, -4, size + 8, size + 8, 26);
        g.lineStyle();
    }
    // The rim is a full block with a smaller one laid on it, inset by 4 on every side, so the
    // order of these two calls matters.
    Style::block(g, 0, 0, size, size, 11, rim);
    Style::block(g, 4, 4, size - 8, size - 8, 8, over ? Palette::lighter(fill, 0.35) : fill);
}

// A badge with a player's number, top right of a tile.
void badge(rt::Graphics& g, double x, double y, Palette::Rgb color) {
    // Draws just the disc. robotIcon puts the number over it as a text of its own, one depth
    // higher.
    Style::ball(g, x, y, 13, color);
}

// Builds the icon's four frames from the looks table, entry f - 1 for frame f. The robot number
// indexes Palette::ROBOT without a check, so it must be valid for that table.
rt::ChildFactory robotIcon(int robot) {
    auto t = std::make_shared<rt::Timeline>(4);
    const Palette::Rgb paint = Palette::ROBOT[static_cast<std::size_t>(robot)];
    const Palette::Rgb fill = Palette::lighter(paint, 0.72);
    // A null tag means that no player has taken the robot: the ring, the badge and the text are
    // then left out, and tagColor is not read.
    struct Look {
        Palette::Rgb rim;
        bool over;
        const char* tag;
        Palette::Rgb tagColor;
    };
    const std::array<Look, 4> looks = {{{Palette::outlineFor(fill), false, nullptr, 0},
                                        {paint, true, nullptr, 0},
                                        {ONE_COLOR, false, "P1", ONE_COLOR},
                                        {TWO_COLOR, false, "P2", TWO_COLOR}}};
    // Cloth 0 is the robot as it comes; the clothes panels offer cloths 1 to 6.
    const auto picture = robotPicture(robot, 0);
    for (int f = 1; f <= 4; ++f) {
        const Look& look = looks[static_cast<std::size_t>(f - 1)];
        // look is a reference, but capturing by value copies the Look itself, so the drawing does
        // not depend on the local table after this function returns.
        t->place(f,
                 ScreenArt::at("tile" + std::to_string(f), ScreenArt::drawing([=](rt::Graphics& g) {
                                   tile(g, ICON, fill, look.rim, look.over, look.tag != nullptr);
                                   Style::shadow(g, ICON / 2, ICON - 14, 22, 5);
                               }),
                               1, 0, 0));
        if (look.tag) {
            t->place(f, ScreenArt::at("badge" + std::to_string(f),
                                      ScreenArt::drawing([look](rt::Graphics& g) {
                                          badge(g, ICON - 6, 6, look.tagColor);
                                      }),
                                      3, 0, 0));
            // The text box is 30 wide and starts at x 63, which puts its middle at 78, the centre
            // of the badge at ICON - 6.
            t->place(f, ScreenArt::at("tag" + std::to_string(f),
                                      ScreenArt::text(look.tag, 11, 0xffffff, 30, true), 4,
                                      ICON - 21, -2));
        }
    }
    // One picture across the frames, so its animation is not restarted by a hover.
    t->placeSpan(1, 4, ScreenArt::at("picture", picture, 2, ICON / 2 - 15 * 2.3, 6, 2.3));
    return ScreenArt::clip(t);
}

// The background and the bottom line change with the frame, while the caption and the robot run
// across all three. The caption may be empty, as it is for the second stand.
rt::ChildFactory stand(const char* caption) {
    auto t = std::make_shared<rt::Timeline>(3);
    for (int f = 1; f <= 3; ++f) {
        // At most one of the two flags holds. A stand being dressed has no hover look of its own.
        const bool over = f == 2, edited = f == 3;
        t->place(f, ScreenArt::at("bg" + std::to_string(f),
                                  ScreenArt::drawing([over, edited](rt::Graphics& g) {
                                      const Palette::Rgb fill = over ? 0xfffbea : 0xfdf6e3;
                                      // Drawn 4 units outside the panel, so the panel painted
                                      // afterwards leaves the line in view: the gold one reaches
                                      // from 1.5 to 6.5 units out, the white one from 2.5 to 5.5.
                                      if (edited || over) {
                                          g.lineStyle(edited ? 5 : 3, edited ? GOLD : 0xffffff);
                                          g.drawRoundRect(-4, -4, STAND_W + 8, STAND_H + 8, 32);
                                          g.lineStyle();
                                      }
                                      ScreenArt::paintPanel(g, STAND_W, STAND_H, fill);
                                      // The podium the robot stands on.
                                      Style::oval(g, STAND_W / 2, 214, 70, 18, 0x8fb8de);
                                      // The smaller, lighter oval lies 6 units higher, so the
                                      // darker one shows below it as the side of the podium.
                                      Style::oval(g, STAND_W / 2, 208, 62, 13, 0xc6e2f7);
                                  }),
                                  1, 0, 0));
        // The two bottom lines take turns: the notice on frame 3, the hint on frames 1 and 2.
        if (edited) {
            t->place(f, ScreenArt::at("dressing",
                                      ScreenArt::text("Dressing now", 13, 0x8a5a00, STAND_W, true),
                                      3, 0, 240));
        } else {
            t->place(f,
                     ScreenArt::at("hint", ScreenArt::text("Click to dress", 12, 0x6b7785, STAND_W),
                                   3, 0, 241));
        }
    }
    t->placeSpan(
        1, 3,
        ScreenArt::at("caption", ScreenArt::text(caption, 17, ScreenArt::INK, STAND_W, true), 3, 0,
                      12));
    // The robot picture: one instance across the frames, so its cloth stays.
    constexpr double scale = 4.4;
    // Unlike robotPicture, this chooses neither robot nor cloth. That is left to the code that
    // uses "robotMc".
    const rt::ChildFactory picture(
        rt::ChildFactory::Fn([] { return RobotArt::makeRobotPicture(); }));
    // Moves the picture left by 15 of its own units times the scale, 66 here, so the point 15
    // units into it falls on the stand's middle at 90.
    t->placeSpan(1, 3, ScreenArt::at("robotMc", picture, 2, STAND_W / 2 - 15 * scale, 74, scale));
    return ScreenArt::clip(t);
}

// --- the clothes panel

void padlock(rt::Graphics& g, double cx, double cy) {
    // The shackle goes up the left side, over the top in two curves that meet at (cx, cy - 14),
    // and down the right side.
    g.lineStyle(3.5, 0x5c6672);
    g.moveTo(cx - 7, cy);
    g.lineTo(cx - 7, cy - 6);
    g.curveTo(cx - 7, cy - 14, cx, cy - 14);
    g.curveTo(cx + 7, cy - 14, cx + 7, cy - 6);
    g.lineTo(cx + 7, cy);
    g.lineStyle();
    // Comes after the shackle, whose ends at cy disappear behind this block, as its top edge is at
    // cy - 2.
    Style::block(g, cx - 11, cy - 2, 22, 17, 4, 0xf4c430);
    Style::ball(g, cx, cy + 5, 2.6, 0x5c4a1a);
}

// Makes a sprite with two named children, "bg" and "infoText", the second of which holds the field
// "text". Code that wants the field has to go through both levels. The "[x]" is left in the text
// for the points to be put in.
rt::ChildFactory tooltip() {
    const auto label = ScreenArt::text("Unlock at [x] points", 12, 0xffffff, 200, false,
                                       rt::TextFormatAlign::Left, true);
    // The field is created inside the factory, so each tooltip has its own and changing one text
    // leaves the others alone.
    auto holder = rt::ChildFactory(rt::ChildFactory::Fn([label] {
        auto sprite = std::make_shared<rt::Sprite>();
        auto field = label.create();
        field->setName("text");
        field->setX(10);
        field->setY(4);
        sprite->addChild(field);
        return sprite;
    }));
    auto bg = ScreenArt::drawing([](rt::Graphics& g) {
        g.lineStyle(1.5, Palette::OUTLINE);
        g.beginFill(0x2b2d42, 0.94);
        g.drawRoundRect(0, 0, 150, 26, 12);
        g.endFill();
        g.lineStyle();
    });
    // The background is added first, which puts it behind the text.
    return rt::ChildFactory(rt::ChildFactory::Fn([holder, bg] {
        auto info = std::make_shared<rt::Sprite>();
        auto back = bg.create();
        back->setName("bg");
        info->addChild(back);
        auto text = holder.create();
        text->setName("infoText");
        info->addChild(text);
        return info;
    }));
}

// Builds the six states of one cloth's icon. The robot number must be valid for Palette::ROBOT, as
// in robotIcon.
rt::ChildFactory clothIcon(int robot, int cloth) {
    auto t = std::make_shared<rt::Timeline>(6);
    const Palette::Rgb paint = Palette::ROBOT[static_cast<std::size_t>(robot)];
    for (int f = 1; f <= 6; ++f) {
        // Even frames are the hover looks. Frame 4 is even and in the chosen pair, so it is both
        // over and chosen; frame 6 is over and locked. No frame is both chosen and locked.
        const bool over = f % 2 == 0, chosen = f == 3 || f == 4, locked = f >= 5;
        const Palette::Rgb fill = locked ? 0xc9ced6 : Palette::lighter(paint, 0.75);
        // The rim also colours the hover glow that tile draws, so a locked icon glows grey and a
        // chosen one gold.
        const Palette::Rgb rim = locked ? 0x8a929e : chosen ? GOLD : Palette::outlineFor(fill);
        t->place(f,
                 ScreenArt::at("tile" + std::to_string(f), ScreenArt::drawing([=](rt::Graphics& g) {
                                   tile(g, CLOTH, fill, rim, over, chosen);
                               }),
                               1, 0, 0));
        // The lock and the check mark below can share depth 3 because no frame shows both.
        if (locked) {
            t->place(f, ScreenArt::at("lock", ScreenArt::drawing([](rt::Graphics& g) {
                                          padlock(g, CLOTH / 2, CLOTH / 2 + 4);
                                      }),
                                      3, 0, 0));
        }
        if (chosen) {
            t->place(f, ScreenArt::at("check", ScreenArt::drawing([](rt::Graphics& g) {
                                          Style::ball(g, CLOTH - 6, 6, 10, 0x35a853);
                                          // The tick runs from (49, 6) down to (53, 10) and up to
                                          // (59, 1), across the disc centred on (54, 6).
                                          Style::stroke(
                                              g, {{CLOTH - 11, 6}, {CLOTH - 7, 10}, {CLOTH - 1, 1}},
                                              2.5, 0xffffff);
                                      }),
                                      3, 0, 0));
        }
    }
    // The robot in this cloth: one instance, dimmed while locked.
    constexpr double scale = 1.75;
    auto picture =
        ScreenArt::at("picture", robotPicture(robot, cloth), 2, CLOTH / 2 - 15 * scale, 4, scale);
    t->placeSpan(1, 4, picture);
    // Changed after frames 1 to 4 are placed and before 5 and 6, so that the dimming goes with the
    // locked pair. Moving this line up would dim the other states too.
    picture.colorTransform.alphaMultiplier = 0.35;
    t->placeSpan(5, 6, picture);
    // The tooltip: one instance on every frame, seen on the locked hover only.
    auto info = ScreenArt::at("infoPanel", tooltip(), 5, -30, -34);
    // Hidden by alpha and not left out, so "infoPanel" can be found and its text filled in
    // whichever frame the icon is on.
    info.colorTransform.alphaMultiplier = 0;
    t->placeSpan(1, 5, info);
    info.colorTransform.alphaMultiplier = 1;
    t->place(6, info);
    return ScreenArt::clip(t);
}

// Registers a builder that makes a new panel, with its own six icons, each time it is called.
void registerPanel(int robot) {
    using P = CharacterArt;
    rt::Library::registerSymbol("Art_clothPanel" + std::to_string(robot), [robot] {
        auto panel = std::make_shared<rt::Sprite>();
        auto bg = ScreenArt::panel(P::PANEL_W, P::PANEL_H, 0xfff8e7).create();
        panel->addChild(bg);
        auto caption = ScreenArt::text("Clothes", 16, ScreenArt::INK, P::PANEL_W, true).create();
        caption->setY(8);
        panel->addChild(caption);
        for (int k = 1; k <= 6; ++k) {
            // Icon k shows cloth k, so the number in the child's name is also the cloth's number.
            auto icon = clothIcon(robot, k).create();
            icon->setName("icon" + std::to_string(k));
            // Three icons to a row, using whole-number division for the row. Icon 5 is in column 1
            // of row 1, at x 12 + 68 = 80 and y 40 + 70 = 110. The third column ends at 208,
            // leaving the same 12 on the right as on the left.
            icon->setX(12 + ((k - 1) % 3) * (CLOTH + 8));
            icon->setY(40 + ((k - 1) / 3) * (CLOTH + 10));
            panel->addChild(icon);
        }
        auto note = ScreenArt::text("Win points in a run to unlock more.", 11, 0x6b7785, P::PANEL_W)
                        .create();
        // At 174, just under the second row of icons, which ends at 170.
        note->setY(P::PANEL_H - 22);
        panel->addChild(note);
        return panel;
    });
}

}  // namespace

void CharacterArt::registerSymbols() {
    for (int r = 0; r < ROBOTS; ++r) registerPanel(r);

    auto t = std::make_shared<rt::Timeline>(1);
    // Each piece takes the next depth, so a piece placed later lies above the earlier ones. Put a
    // new piece where it should lie among them.
    int depth = 1;
    t->place(1, ScreenArt::at("bg", ScreenArt::backdrop(470), depth++, 0, 0));
    t->place(1, ScreenArt::at("title", ScreenArt::title("Choose your robot", 32), depth++, 0, 8));
    // The row is 6 * 84 + 5 * 14 = 574 wide, and half of the width left over goes before it.
    const double left = (ScreenArt::WIDTH - (ROBOTS * ICON + (ROBOTS - 1) * ICON_GAP)) / 2;
    for (int r = 0; r < ROBOTS; ++r) {
        t->place(1, ScreenArt::at("robotIcon" + std::to_string(r), robotIcon(r), depth++,
                                  left + r * (ICON + ICON_GAP), 62));
    }
    t->place(1, ScreenArt::at("robotStage1", stand("Player 1"), depth++, 40, 170));
    // Has no caption of its own: the separate label "tagP2" is laid at y 182, which is 170 plus
    // the caption's 12, just where the stand would have shown it.
    t->place(1, ScreenArt::at("robotStage2", stand(""), depth++, 480, 170));
    t->place(1,
             ScreenArt::at("tagP2", ScreenArt::text("Player 2", 17, ScreenArt::INK, STAND_W, true),
                           depth++, 480, 182));
    // The hint gets its own clip, so the text is reached as "text" inside "textMc".
    auto hint = std::make_shared<rt::Timeline>(1);
    hint->place(1, ScreenArt::at("text",
                                 ScreenArt::text("Take a robot, then dress it.", 13, ScreenArt::INK,
                                                 PANEL_W, false),
                                 1, 0, 0));
    t->place(1, ScreenArt::at("textMc", ScreenArt::clip(hint), depth++, PANEL_X, 176));
    t->place(1, ScreenArt::at("setAvatarBt", ScreenArt::button("Set as avatar", 180, 36, 0x7b5ea7),
                              depth++, PANEL_X + (PANEL_W - 180) / 2, 204));
    t->place(1, ScreenArt::at("backBtn", ScreenArt::button("Back", 160, 40), depth++,
                              ScreenArt::MARGIN, 458));
    t->place(1, ScreenArt::at("startBtn", ScreenArt::button("Start", 160, 40, 0x35a853), depth++,
                              ScreenArt::WIDTH - ScreenArt::MARGIN - 160, 458));
    // The lambda keeps the timeline alive, and every clip made from this symbol shares it. A
    // change to it would show in more than one clip.
    rt::Library::registerSymbol("UI_SELECTCHARACTER",
                                [t] { return std::make_shared<rt::MovieClip>(t); });
}

}  // namespace art
