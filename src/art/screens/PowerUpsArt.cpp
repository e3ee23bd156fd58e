/*
 * Builds the help page as a one-frame timeline and registers it, so that creating the symbol wraps
 * that same timeline in a new clip. The table behind entries() is the data: registerSymbols()
 * walks it once and turns an entry into an icon, a name and a line of text, with the kind choosing
 * the column and a counter per column choosing the row. The numeric value of Kind ties together
 * the columns, the headings and the colours from rimOf(), so these must keep one order. A running
 * depth counter stacks the parts in the order they are placed, backdrop first.
 */
#include "art/screens/PowerUpsArt.h"

#include "art/items/ItemIconArt.h"
#include "art/screens/ScreenArt.h"
#include "art/style/Style.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Library.h"
#include "runtime/display/MovieClip.h"

namespace art {

namespace {

// Side of the square an icon is centred in. The row's texts start 42 from the same x, which leaves
// a gap of 6.
constexpr double ICON = 36;
constexpr double COLUMN_W = 210;
constexpr double ROW_H = 46;
// Top of the first row. The seventh row starts at 118 + 6 * 46 = 394; an eighth would start at 440
// and its text would run past the panel's bottom edge at 74 + 372 = 446.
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
    // Reached only by a value outside the enum, because the switch returns for its three kinds;
    // such a value gets the power-up colour.
    return 0x2e86ab;
}

// The item's icon from the item icon art, which brings its own tile and draws its picture
// about (ICON_X, ICON_Y).
rt::ChildFactory icon(const PowerUpsArt::Entry& e) {
    // The entry is captured by copy, so the factory does not depend on the caller's reference. Its
    // text pointers refer to string literals and stay valid.
    return rt::ChildFactory(rt::ChildFactory::Fn([e] {
        constexpr double scale = 1.2;
        auto art = rt::Library::createAs<rt::MovieClip>(ItemIconArt::NAME);
        art->gotoAndStop(e.iconFrame);
        art->setScaleX(scale);
        art->setScaleY(scale);
        // Solves position + ICON_X * scale = ICON / 2, which puts the picture's centre at (18,
        // 18). The distance must be the scaled one, since scaling works from the art's own origin.
        art->setX(ICON / 2 - ItemIconArt::ICON_X * scale);
        art->setY(ICON / 2 - ItemIconArt::ICON_Y * scale);
        // The timeline sets the placed object's transform, so the icon's own goes one level in.
        auto tile = std::make_shared<rt::Sprite>();
        tile->addChild(art);
        return tile;
    }));
}

}  // namespace

const std::vector<PowerUpsArt::Entry>& PowerUpsArt::entries() {
    using K = Kind;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Order within a kind is the order down its column, and iconFrame must be unique
    // because child names are made from it.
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
    // The column number doubles as the Kind value in the cast below, so heads has to follow the
    // order of the enum.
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
        // Takes the column's current row, then moves that column on: weapons get y = 118, 164, 210
        // and so on, even if the kinds were mixed in the table.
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
    // Fills the space under the four rides at 118 + 4 * 46 + 8 = 310. A fifth ride would start at
    // 302 and collide with it.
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
