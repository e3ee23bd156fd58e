/*
 * Builds the animated item icons and registers them as one clip, with an icon on the frames listed
 * in a table. Each listed item gets its own looping timeline of three layers: tile, picture and
 * glint. ItemPictogram supplies the picture, the family and the rim colour, while the code here
 * adds the tile and the motion. The same table answers kindOn, so lookup and drawing agree.
 */
#include "art/items/ItemIconArt.h"

#include <array>
#include <cmath>
#include <utility>

#include "art/style/Style.h"
#include "art/style/SymbolKit.h"
#include "runtime/display/Graphics.h"
#include "runtime/geom/ColorTransform.h"
#include "runtime/geom/Matrix.h"

namespace art {

namespace {

using Kind = ItemPictogram::Kind;
using Family = ItemPictogram::Family;

// Sizes in the icon's own units: the capture chain shows them 1.125 times larger.
constexpr double TILE = 23.2;
// Shrinks the pictogram's 20 unit box to 16.8, inside the tile's inner panel of 23.2 - 2 * 2.6 =
// 18.
constexpr double PICTURE_SCALE = 0.84;

// Frames without an entry, such as 5, get no icon. The highest number has to fit in FRAMES.
constexpr std::array<std::pair<int, Kind>, 21> ICONS{
    {{1, Kind::ExtraBomb},  {2, Kind::BlastPower},    {3, Kind::Speed},   {4, Kind::Life},
     {6, Kind::KickShoes},  {7, Kind::Invincibility}, {15, Kind::Hammer}, {16, Kind::Launcher},
     {20, Kind::LaserGun},  {21, Kind::Flamer},       {22, Kind::Shield}, {25, Kind::WaterGun},
     {26, Kind::Grenade},   {27, Kind::BowlingBall},  {36, Kind::Coin},   {37, Kind::NinjaStars},
     {38, Kind::PowerFist}, {40, Kind::Motorcycle},   {41, Kind::Car},    {42, Kind::Frog},
     {43, Kind::Dragon}}};

// The rounded tile about the origin: a soft drop shadow, the rim in the family's colour, a pale
// inset panel and the highlight across the top.
void paintTile(rt::Graphics& g, Family family) {
    const Palette::Rgb rim = ItemPictogram::rimOf(family);
    const double h = TILE / 2;
    g.beginFill(0x000000, 0.22);
    g.drawRoundRect(-h + 0.5, -h + 2.2, TILE, TILE, 9);
    g.endFill();
    Style::block(g, -h, -h, TILE, TILE, 5, rim);
    const double inset = 2.6, inner = TILE - 2 * inset;
    rt::Matrix m;
    // The box is 25.2 wide and starts at (-12.6, -13.5), so the light is centred at (0, -0.9),
    // slightly above the middle.
    m.createGradientBox(inner * 1.4, inner * 1.4, 0, -inner * 0.7, -inner * 0.75);
    g.lineStyle(1, Palette::darker(rim, 0.35), 0.8);
    g.beginGradientFill(rt::GradientType::Radial,
                        {Palette::WHITE, Palette::lighter(rim, 0.78), Palette::lighter(rim, 0.55)},
                        {1, 1, 1}, {0, 150, 255}, m);
    g.drawRoundRect(-h + inset, -h + inset, inner, inner, 6);
    g.endFill();
    g.lineStyle();
}

void paintGlint(rt::Graphics& g) {
    Style::sparkle(g, 0, 0, 2.6, Palette::WHITE);
}

std::shared_ptr<const rt::Timeline> iconTimeline(Kind kind) {
    const Family family = ItemPictogram::familyOf(kind);
    auto tl = std::make_shared<rt::Timeline>(ItemIconArt::ICON_FRAMES);
    // The painters capture family and kind by value because the factories outlive this call.
    const rt::ChildFactory tile =
        SymbolKit::spriteOf({{[family](rt::Graphics& g) { paintTile(g, family); }}});
    const rt::ChildFactory picture = SymbolKit::spriteOf(
        {{[kind](rt::Graphics& g) { ItemPictogram::paint(g, kind); }, 0, 0, PICTURE_SCALE}});
    const double corner = TILE / 2 - 2.2;
    const rt::ChildFactory glint = SymbolKit::spriteOf({{paintGlint, corner, -corner}});
    const rt::Matrix centre = rt::Matrix::translation(ItemIconArt::ICON_X, ItemIconArt::ICON_Y);
    for (int frame = 1; frame <= ItemIconArt::ICON_FRAMES; ++frame) {
        // Two frames make one pose, hence the division by 2: frame 3 is an eighth of a turn and
        // frame 17 a full one, which matches frame 1.
        const double turn = 2 * M_PI * (frame - 1) / 2.0 / ItemIconArt::LOOP_POSES;
        tl->place(frame, SymbolKit::placed("tile", tile, 0, centre));
        rt::Matrix pose;
        if (family == Family::Coin) {
            // The coin turns about its upright axis, never quite edge-on.
            const double c = std::cos(turn);
            pose = rt::Matrix::scaling(std::max(0.3, std::abs(c)), 1);
        } else {
            pose = rt::Matrix::translation(0, -0.9 * std::sin(turn));
        }
        // The pose comes before the move to the centre; the other way round, the coin's squeeze
        // would also pull it sideways.
        tl->place(frame, SymbolKit::placed("picture", picture, 1, pose.then(centre)));
        // The glint flares on the rim's upper-right corner once per loop.
        const double flare = std::max(0.0, std::sin(turn * 2 - 1.2));
        // Squaring keeps weak values faint: at frame 3 a flare of 0.36 gives alpha 0.13, at frame
        // 5 0.93 gives 0.87. At frame 1 the sine is negative, so the glint is hidden.
        tl->place(frame, SymbolKit::placed("glint", glint, 2, centre,
                                           rt::ColorTransform(1, 1, 1, flare * flare)));
    }
    return tl;
}

std::shared_ptr<const rt::Timeline> timeline() {
    auto tl = std::make_shared<rt::Timeline>(ItemIconArt::FRAMES);
    for (const auto& [frame, kind] : ICONS)
        tl->place(frame, SymbolKit::placed("icon", SymbolKit::clipOf(iconTimeline(kind)), 0));
    // Stops the outer clip only; the icon timelines have no stop action and keep looping.
    tl->action(1, rt::Timeline::FrameAction::stop());
    return tl;
}

}  // namespace

std::optional<ItemPictogram::Kind> ItemIconArt::kindOn(int frame) {
    for (const auto& [f, kind] : ICONS)
        if (f == frame) return kind;
    return std::nullopt;
}

void ItemIconArt::registerSymbols() {
    SymbolKit::registerClip(NAME, timeline);
}

}  // namespace art
