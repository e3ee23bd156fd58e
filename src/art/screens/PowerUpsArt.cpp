#include "art/screens/PowerUpsArt.h"

#include <cmath>

#include "art/screens/ScreenArt.h"
#include "art/style/Style.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Library.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"

namespace art {

namespace {

constexpr double ICON = 36;
constexpr double COLUMN_W = 210;
constexpr double ROW_H = 46;
constexpr double TOP = 118;

Palette::Rgb rimOf(PowerUpsArt::Kind kind) {
    switch (kind) {
        case PowerUpsArt::Kind::PowerUp:
            return 0x2e86ab;
        case PowerUpsArt::Kind::Weapon:
            return 0xd62828;
        case PowerUpsArt::Kind::Ride:
            return 0x2a9d4b;
    }
    return 0x2e86ab;
}

void star(rt::Graphics& g, double cx, double cy, double r, int points, Palette::Rgb fill) {
    g.lineStyle(1.5, Palette::outlineFor(fill));
    g.beginFill(fill);
    for (int i = 0; i <= points * 2; ++i) {
        const double a = -M_PI / 2 + i * M_PI / points;
        const double rr = i % 2 ? r * 0.45 : r;
        if (i == 0) {
            g.moveTo(cx + rr * std::cos(a), cy + rr * std::sin(a));
        } else {
            g.lineTo(cx + rr * std::cos(a), cy + rr * std::sin(a));
        }
    }
    g.endFill();
    g.lineStyle();
}

void flame(rt::Graphics& g, double cx, double cy, double r) {
    Style::ball(g, cx, cy, r, 0xff6b35);
    Style::ball(g, cx, cy + r * 0.15, r * 0.62, 0xffd166);
    Style::ball(g, cx, cy + r * 0.3, r * 0.28, 0xffffff);
}

void wheel(rt::Graphics& g, double cx, double cy, double r) {
    Style::ball(g, cx, cy, r, 0x2f3640);
    Style::ball(g, cx, cy, r * 0.4, 0xc0c6cc);
}

// Our own pictogram of an item, centred in an icon tile, for a build without the item icon art.
void pictogram(rt::Graphics& g, int frame) {
    const double c = ICON / 2;
    switch (frame) {
        case 1:  // one bomb more
            ScreenArt::bomb(g, c - 2, c + 3, 10, false);
            Style::stroke(g, {{c + 9, c - 10}, {c + 9, c - 2}}, 2.5, 0xffffff);
            Style::stroke(g, {{c + 5, c - 6}, {c + 13, c - 6}}, 2.5, 0xffffff);
            break;
        case 2:  // longer blast
            flame(g, c, c, 12);
            break;
        case 3:  // speed
            g.lineStyle(1.5, Palette::OUTLINE);
            g.beginFill(0xffd166);
            g.moveTo(c + 3, c - 14);
            g.lineTo(c - 8, c + 2);
            g.lineTo(c - 1, c + 2);
            g.lineTo(c - 4, c + 14);
            g.lineTo(c + 9, c - 3);
            g.lineTo(c + 2, c - 3);
            g.endFill();
            g.lineStyle();
            break;
        case 4:  // extra life
            Style::ball(g, c - 6, c - 3, 7, 0xef476f);
            Style::ball(g, c + 6, c - 3, 7, 0xef476f);
            g.beginFill(0xef476f);
            g.moveTo(c - 12.5, c);
            g.lineTo(c, c + 13);
            g.lineTo(c + 12.5, c);
            g.endFill();
            break;
        case 6:  // kick shoes
            Style::block(g, c - 10, c - 12, 11, 16, 4, 0xe76f51);
            Style::block(g, c - 10, c + 1, 23, 9, 4.5, 0xe76f51);
            Style::block(g, c - 11, c + 8, 25, 4, 2, 0xffffff);
            break;
        case 7:  // invincibility
            star(g, c, c + 1, 14, 5, 0xffd166);
            Style::ball(g, c - 3, c - 2, 2.5, 0xffffff);
            break;
        case 22:  // shield
            g.lineStyle(1.5, Palette::OUTLINE);
            g.beginFill(0x8ecae6);
            g.moveTo(c - 11, c - 11);
            g.lineTo(c + 11, c - 11);
            g.curveTo(c + 11, c + 6, c, c + 14);
            g.curveTo(c - 11, c + 6, c - 11, c - 11);
            g.endFill();
            g.lineStyle();
            Style::stroke(g, {{c, c - 7}, {c, c + 8}}, 2.5, 0xffffff);
            break;
        case 15:  // hammer
            Style::stroke(g, {{c - 9, c + 12}, {c + 5, c - 4}}, 4, 0xb07a43);
            Style::block(g, c - 1, c - 14, 16, 11, 2.5, 0x8d99ae);
            break;
        case 38:  // power fist
            Style::block(g, c - 11, c - 8, 20, 17, 7, 0xd62828);
            Style::block(g, c + 6, c - 4, 7, 10, 3, 0xd62828);
            Style::block(g, c - 12, c + 7, 10, 6, 2, 0xffffff);
            break;
        case 26:  // grenade
            Style::oval(g, c, c + 3, 10, 12, 0x55a630);
            Style::block(g, c - 4, c - 13, 8, 5, 1.5, 0x8d99ae);
            Style::ring(g, c + 7, c - 12, 3.5, 1.5, 0xc0c6cc);
            break;
        case 37:  // ninja stars
            star(g, c, c, 14, 4, 0xc0c6cc);
            Style::ball(g, c, c, 3, 0x2f3640);
            break;
        case 16:  // rocket launcher
            Style::block(g, c - 14, c - 4, 24, 10, 3, 0x55606e);
            g.lineStyle(1.5, Palette::OUTLINE);
            g.beginFill(0xd62828);
            g.moveTo(c + 9, c - 6);
            g.lineTo(c + 16, c + 1);
            g.lineTo(c + 9, c + 8);
            g.endFill();
            g.lineStyle();
            Style::block(g, c - 8, c + 5, 4, 7, 1, 0x55606e);
            break;
        case 20:  // laser gun
            Style::block(g, c - 13, c - 6, 18, 9, 3, 0x7b5ea7);
            Style::block(g, c - 10, c + 2, 6, 9, 2, 0x7b5ea7);
            Style::stroke(g, {{c + 6, c - 1.5}, {c + 16, c - 1.5}}, 3, 0xff4b3e);
            break;
        case 21:  // flame thrower
            Style::block(g, c - 15, c - 3, 16, 8, 3, 0x6d6875);
            Style::block(g, c - 13, c + 4, 6, 8, 2, 0x6d6875);
            flame(g, c + 8, c + 1, 7);
            break;
        case 40:  // motorcycle
            wheel(g, c - 9, c + 7, 6);
            wheel(g, c + 9, c + 7, 6);
            Style::block(g, c - 9, c - 3, 18, 7, 3, 0xe76f51);
            Style::stroke(g, {{c + 6, c - 3}, {c + 10, c - 10}}, 2.5, 0x55606e);
            break;
        case 41:  // car
            Style::block(g, c - 14, c - 3, 28, 11, 4, 0x2e86ab);
            Style::block(g, c - 7, c - 11, 14, 10, 4, 0x8ecae6);
            wheel(g, c - 8, c + 9, 4.5);
            wheel(g, c + 8, c + 9, 4.5);
            break;
        case 42:  // frog
            Style::oval(g, c, c + 4, 13, 9, 0x55a630);
            Style::ball(g, c - 6, c - 6, 4.5, 0x55a630);
            Style::ball(g, c + 6, c - 6, 4.5, 0x55a630);
            Style::ball(g, c - 6, c - 6, 2, 0x2b1d12);
            Style::ball(g, c + 6, c - 6, 2, 0x2b1d12);
            break;
        default: {  // dragon (43)
            Style::oval(g, c - 2, c + 4, 11, 8, 0xa506f0);
            Style::ball(g, c + 8, c - 6, 6, 0xa506f0);
            g.beginFill(0xc77dff);
            g.moveTo(c - 6, c - 2);
            g.lineTo(c - 14, c - 13);
            g.lineTo(c + 1, c - 4);
            g.endFill();
            Style::ball(g, c + 10, c - 7, 1.8, 0xffffff);
            flame(g, c + 15, c - 1, 3.5);
            break;
        }
    }
}

// The item's icon on its tile: the item icon art when the library has it, else our pictogram.
rt::ChildFactory icon(const PowerUpsArt::Entry& e) {
    return rt::ChildFactory(rt::ChildFactory::Fn([e] {
        auto tile = std::make_shared<rt::Sprite>();
        auto base = std::make_shared<rt::Shape>();
        Style::block(base->graphics(), 0, 0, ICON, ICON, 9, 0xfdf6e3);
        base->graphics().lineStyle(2.5, rimOf(e.kind));
        base->graphics().drawRoundRect(1.5, 1.5, ICON - 3, ICON - 3, 16);
        tile->addChild(base);
        if (rt::Library::has("prop")) {
            auto art = rt::Library::createAs<rt::MovieClip>("prop");
            art->gotoAndStop(e.iconFrame);
            art->setScaleX(ICON / 32);
            art->setScaleY(ICON / 32);
            art->setX(1);
            tile->addChild(art);
        } else {
            auto picture = std::make_shared<rt::Shape>();
            pictogram(picture->graphics(), e.iconFrame);
            tile->addChild(picture);
        }
        return tile;
    }));
}

}  // namespace

const std::vector<PowerUpsArt::Entry>& PowerUpsArt::entries() {
    using K = Kind;
    static const std::vector<Entry> list = {
        {1, K::PowerUp, "Extra bomb", "Drop one bomb more at a time."},
        {2, K::PowerUp, "Blast", "Your blasts reach one cell further."},
        {3, K::PowerUp, "Speed", "Your robot walks faster."},
        {4, K::PowerUp, "Extra life", "One life more for this run."},
        {6, K::PowerUp, "Kick shoes", "Walk into a bomb to kick it away."},
        {7, K::PowerUp, "Invincibility", "Ten seconds untouchable; touch to knock out."},
        {22, K::PowerUp, "Shield", "Takes one hit for you."},
        {15, K::Weapon, "Hammer", "Smashes what stands in front of you."},
        {38, K::Weapon, "Power fist", "Punches robots and bombs away."},
        {26, K::Weapon, "Grenade", "Thrown over the boxes; it blasts where it lands."},
        {37, K::Weapon, "Ninja stars", "Fly straight down the row."},
        {16, K::Weapon, "Rocket launcher", "A rocket that blows up what it hits."},
        {20, K::Weapon, "Laser gun", "A beam that burns along the row."},
        {21, K::Weapon, "Flame thrower", "A short jet of fire in front of you."},
        {40, K::Ride, "Motorcycle", "The fastest ride; your shield stays on."},
        {41, K::Ride, "Car", "A fast ride."},
        {42, K::Ride, "Frog", "Jumps over a cell that blocks the way."},
        {43, K::Ride, "Dragon", "Slow, but breaks the boxes it walks into."},
    };
    return list;
}

void PowerUpsArt::registerSymbols() {
    auto t = std::make_shared<rt::Timeline>(1);
    int depth = 1;
    t->place(1, ScreenArt::at("bg", ScreenArt::backdrop(470), depth++, 0, 0));
    t->place(1,
             ScreenArt::at("panel", ScreenArt::panel(ScreenArt::WIDTH - 2 * ScreenArt::MARGIN, 372),
                           depth++, ScreenArt::MARGIN, 74));
    auto titleTimeline = std::make_shared<rt::Timeline>(1);
    titleTimeline->place(
        1, ScreenArt::at("text", ScreenArt::title("Power-ups, weapons and rides", 34), 1, 0, 0));
    t->place(1, ScreenArt::at("title", rt::ChildFactory(rt::ChildFactory::Fn([titleTimeline] {
                                  auto clip = std::make_shared<rt::MovieClip>(titleTimeline);
                                  clip->stop();
                                  return clip;
                              })),
                              depth++, 0, 16));
    const char* heads[] = {"Power-ups", "Weapons", "Rides"};
    for (int col = 0; col < 3; ++col) {
        t->place(1, ScreenArt::at(std::string("head") + std::to_string(col),
                                  ScreenArt::text(heads[col], 17, rimOf(static_cast<Kind>(col)),
                                                  COLUMN_W, true, rt::TextFormatAlign::Left),
                                  depth++, ScreenArt::MARGIN + 12 + col * (COLUMN_W + 6), 84));
    }
    int rowOf[3] = {0, 0, 0};
    for (const Entry& e : entries()) {
        const int col = static_cast<int>(e.kind);
        const double x = ScreenArt::MARGIN + 12 + col * (COLUMN_W + 6);
        const double y = TOP + rowOf[col]++ * ROW_H;
        const std::string id = std::to_string(e.iconFrame);
        t->place(1, ScreenArt::at("icon" + id, icon(e), depth++, x, y));
        t->place(1, ScreenArt::at("name" + id,
                                  ScreenArt::text(e.name, 13, ScreenArt::INK, COLUMN_W - 44, false,
                                                  rt::TextFormatAlign::Left, true),
                                  depth++, x + 42, y - 2));
        t->place(1, ScreenArt::at("text" + id,
                                  ScreenArt::text(e.text, 12, 0x45505c, COLUMN_W - 44, false,
                                                  rt::TextFormatAlign::Left),
                                  depth++, x + 42, y + 14));
    }
    t->place(1, ScreenArt::at(
                    "note",
                    ScreenArt::text("A weapon takes over the bomb key for a few uses. "
                                    "A ride takes one hit for you.",
                                    12, 0x45505c, COLUMN_W - 10, false, rt::TextFormatAlign::Left),
                    depth++, ScreenArt::MARGIN + 12 + 2 * (COLUMN_W + 6), TOP + 4 * ROW_H + 8));
    t->place(1, ScreenArt::at("back", "BackBt", depth++, ScreenArt::MARGIN, 458));
    t->place(1, ScreenArt::at("controls", ScreenArt::button("Controls", 160, 40), depth++,
                              ScreenArt::WIDTH - ScreenArt::MARGIN - 160, 458));
    rt::Library::registerSymbol("UI_POWER_UPS", [t] { return std::make_shared<rt::MovieClip>(t); });
}

}  // namespace art
