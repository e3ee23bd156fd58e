/*
 * Builds the small badge that shows a weapon's picture beside a count and registers it as a clip.
 * The clip has a single frame with three layers: the painted badge, a nested clip with a picture
 * on each listed weapon frame, and a text field. The last two have instance names through which
 * code can pick the weapon and set the number. The weapon table serves both the nested clip and
 * kindOn, so they agree on the frames.
 */
#include "art/items/WeaponCounterArt.h"

#include <array>
#include <utility>

#include "art/style/Style.h"
#include "art/style/SymbolKit.h"
#include "runtime/display/Graphics.h"
#include "runtime/filters/GlowFilter.h"
#include "runtime/text/TextField.h"
#include "runtime/text/TextFormat.h"

namespace art {

namespace {

using Kind = ItemPictogram::Kind;

// These frame numbers are separate from those of the item icons: the bowling ball is 1 here and 27
// there. Unlisted numbers, such as 2, get no picture, and kindOn returns nothing for them.
constexpr std::array<std::pair<int, Kind>, 9> WEAPONS{{{1, Kind::BowlingBall},
                                                       {3, Kind::Launcher},
                                                       {5, Kind::Flamer},
                                                       {7, Kind::LaserGun},
                                                       {10, Kind::WaterGun},
                                                       {11, Kind::Grenade},
                                                       {12, Kind::Hammer},
                                                       {13, Kind::NinjaStars},
                                                       {14, Kind::PowerFist}}};

// The badge: from x -4 to 34 and y 24 to 38 (just above the robot's cell), a tail at the bottom
// centre; the picture at the left end, the count right of it, up to three digits (the water
// gun's 150).
constexpr double LEFT = -4, TOP = 24, WIDTH = 38, HEIGHT = 14;
// The picture's centre comes to (3, 31), halfway down the badge.
constexpr double PICTURE_X = LEFT + 7, PICTURE_Y = TOP + HEIGHT / 2;
// The text starts at 10.5 and is 22.5 wide, so it ends at 33, one unit inside the badge's right
// edge.
constexpr double TEXT_X = PICTURE_X + 7.5, TEXT_WIDTH = LEFT + WIDTH - 1 - TEXT_X;
constexpr Palette::Rgb BADGE = 0x2b2d42;

void paintBadge(rt::Graphics& g) {
    const Palette::Rgb rim = ItemPictogram::rimOf(ItemPictogram::Family::Weapon);
    g.lineStyle(1.5, Palette::outlineFor(BADGE));
    g.beginFill(BADGE, 0.92);
    // A corner size equal to the height makes both ends full half circles.
    g.drawRoundRect(LEFT, TOP, WIDTH, HEIGHT, HEIGHT);
    g.endFill();
    g.beginFill(BADGE, 0.92);
    // The tail is centred on x 15, the badge's middle, and starts 0.5 above the bottom edge so
    // that the two shapes join.
    g.moveTo(13, TOP + HEIGHT - 0.5);
    g.lineTo(15, TOP + HEIGHT + 3.5);
    g.lineTo(17, TOP + HEIGHT - 0.5);
    g.endFill();
    g.lineStyle();
    // An unlined, opaque patch over the joint hides the outline between badge and tail, which
    // would otherwise cut across the opening.
    g.beginFill(BADGE);
    g.drawRect(12.6, TOP + HEIGHT - 2.5, 4.8, 2.4);
    g.endFill();
    // The weapon sits in a red disc at the left end.
    Style::ball(g, PICTURE_X, PICTURE_Y, 7.6, rim);
    // The pale disc leaves a red ring about 1.6 wide. Its diameter of 12 holds the picture's box,
    // which at scale 0.56 is 11.2.
    g.beginFill(Palette::lighter(rim, 0.8));
    g.drawCircle(PICTURE_X, PICTURE_Y, 6);
    g.endFill();
}

std::shared_ptr<const rt::Timeline> weaponTimeline() {
    auto tl = std::make_shared<rt::Timeline>(WeaponCounterArt::WEAPON_FRAMES);
    // The painter keeps its own copy of kind, because it runs after this loop has ended.
    for (const auto& [frame, kind] : WEAPONS)
        tl->place(frame, SymbolKit::placed("", SymbolKit::drawn([kind = kind](rt::Graphics& g) {
                                               ItemPictogram::paint(g, kind);
                                           }),
                                           0, rt::Matrix::scaling(0.56, 0.56)));
    // Holds the first picture until code chooses another frame.
    tl->action(1, rt::Timeline::FrameAction::stop());
    return tl;
}

rt::ChildFactory timesText() {
    return rt::ChildFactory(rt::ChildFactory::Fn([] {
        auto text = std::make_shared<rt::TextField>();
        text->setSelectable(false);
        text->setDefaultTextFormat(rt::TextFormat(rt::TextFormat::kCaptionFont, 13, Palette::WHITE,
                                                  true, std::nullopt, std::nullopt,
                                                  rt::TextFormatAlign::Center));
        text->setWidth(TEXT_WIDTH);
        // The field is taller than the badge and is placed 2 above it, so it spans y 22 to 40 and
        // shares the picture's middle at 31.
        text->setHeight(18);
        text->setText("2");
        // The dark glow keeps the white digits readable where they meet the pale disc.
        text->setFilters({std::make_shared<rt::GlowFilter>(0x000000, 0.8, 2, 2, 2)});
        return text;
    }));
}

std::shared_ptr<const rt::Timeline> timeline() {
    auto tl = std::make_shared<rt::Timeline>(1);
    tl->place(1, SymbolKit::placed("", SymbolKit::drawn(paintBadge), 0));
    tl->place(1, SymbolKit::placed("showWeaponMc", SymbolKit::clipOf(weaponTimeline()), 1,
                                   rt::Matrix::translation(PICTURE_X, PICTURE_Y)));
    tl->place(
        1, SymbolKit::placed("timesNum", timesText(), 2, rt::Matrix::translation(TEXT_X, TOP - 2)));
    tl->action(1, rt::Timeline::FrameAction::stop());
    return tl;
}

}  // namespace

std::optional<ItemPictogram::Kind> WeaponCounterArt::kindOn(int frame) {
    for (const auto& [f, kind] : WEAPONS)
        if (f == frame) return kind;
    return std::nullopt;
}

void WeaponCounterArt::registerSymbols() {
    SymbolKit::registerClip(NAME, timeline);
}

}  // namespace art
