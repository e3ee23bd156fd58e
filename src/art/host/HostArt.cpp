/*
 * Builds the on-screen touch controls and three house ads, a banner, an interstitial and a video,
 * as timelines, and registers each as a symbol. The controls come from face functions that paint a
 * button for a given Look, which touchButton() turns into a SimpleButton. The ads layer a painted
 * background with separately named children such as titles, tags and buttons. registerClip() ties
 * each timeline to a symbol that hands out a new stopped clip on every request. The interstitial
 * looks up the robot symbols while it is being built, so those have to be registered first if the
 * robots are to appear.
 */
#include "art/host/HostArt.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "art/screens/ScreenArt.h"
#include "art/style/Sketch.h"
#include "art/style/Style.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Library.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/display/Sprite.h"
#include "runtime/filters/GlowFilter.h"
#include "runtime/geom/Matrix.h"

namespace art {

namespace {

constexpr double PAD = 64;         // side of an arrow button
constexpr double BOMB_SIZE = 104;  // diameter of the bomb button
constexpr Palette::Rgb PAD_FILL = 0x2e86ab;
constexpr Palette::Rgb BOMB_FILL = 0xe76f51;

enum class Look { Up, Over, Down };

// The resting look is the most transparent, so that the stage shows through the controls; hovering
// and pressing make the button more solid.
double alphaOf(Look look) {
    return look == Look::Up ? 0.62 : look == Look::Over ? 0.78 : 0.9;
}

Palette::Rgb fillOf(Palette::Rgb base, Look look) {
    return look == Look::Up     ? base
           : look == Look::Over ? Palette::lighter(base, 0.18)
                                : Palette::darker(base, 0.25);
}

// A chevron arrow in white with a dark rim, pointing at `degrees` (0 = up) about (cx, cy).
void arrow(rt::Graphics& g, double cx, double cy, double size, double degrees) {
    // With y growing downwards this rotation turns clockwise: at 90 degrees the tip (0, -0.5)
    // becomes (0.5, 0) and points right. The shape is in units of `size`, so the tip lies half of
    // `size` from (cx, cy).
    const double a = degrees * M_PI / 180;
    const std::array<rt::Point, 7> shape = {{{0, -0.5},
                                             {0.46, 0.02},
                                             {0.18, 0.02},
                                             {0.18, 0.44},
                                             {-0.18, 0.44},
                                             {-0.18, 0.02},
                                             {-0.46, 0.02}}};
    std::vector<rt::Point> points;
    points.reserve(shape.size());
    for (const auto& p : shape) {
        points.push_back({cx + size * (p.x * std::cos(a) - p.y * std::sin(a)),
                          cy + size * (p.x * std::sin(a) + p.y * std::cos(a))});
    }
    g.lineStyle(2, Palette::OUTLINE, 0.9);
    g.beginFill(Palette::WHITE);
    Sketch::polygon(g, points);
    g.endFill();
    g.lineStyle();
}

void padFace(rt::Graphics& g, double degrees, Look look) {
    // A pressed face moves down 2 pixels along with its highlight and arrow, while the shadow
    // stays at y = 4. Half of the shadow's drop is then left showing, which reads as the button
    // being pushed in.
    const double sink = look == Look::Down ? 2 : 0;
    g.beginFill(0x000000, 0.22);
    g.drawRoundRect(2, 4, PAD, PAD, 22);
    g.endFill();
    g.lineStyle(2, Palette::WHITE, 0.85);
    g.beginFill(fillOf(PAD_FILL, look), alphaOf(look));
    g.drawRoundRect(0, sink, PAD, PAD, 22);
    g.endFill();
    g.lineStyle();
    // One soft highlight along the top.
    g.beginFill(Palette::WHITE, look == Look::Down ? 0.08 : 0.2);
    g.drawRoundRect(6, 5 + sink, PAD - 12, PAD * 0.32, 14);
    g.endFill();
    // 64 * 0.56 is about 36, so the arrow's tip is about 18 pixels from the centre and stays well
    // inside the 64 pixel pad at any angle.
    arrow(g, PAD / 2, PAD / 2 + sink, PAD * 0.56, degrees);
}

// The round counterpart of padFace(), with the same shadow, sink and highlight rules. It takes no
// angle, so it already has the signature touchButton() expects and can be passed to it directly.
// The bomb moves with `sink` too, to stay in place on the face.
void bombFace(rt::Graphics& g, Look look) {
    const double r = BOMB_SIZE / 2;
    const double sink = look == Look::Down ? 2 : 0;
    g.beginFill(0x000000, 0.22);
    g.drawCircle(r + 2, r + 4, r);
    g.endFill();
    g.lineStyle(2.5, Palette::WHITE, 0.85);
    g.beginFill(fillOf(BOMB_FILL, look), alphaOf(look));
    g.drawCircle(r, r + sink, r);
    g.endFill();
    g.lineStyle();
    g.beginFill(Palette::WHITE, look == Look::Down ? 0.08 : 0.2);
    g.drawEllipse(r * 0.45, r * 0.18 + sink, r * 1.1, r * 0.5);
    g.endFill();
    ScreenArt::bomb(g, r - 4, r + 6 + sink, r * 0.42, look != Look::Down);
}

// A simple button whose three looks are drawn by `face`; its up look is also the hit area.
rt::ChildFactory touchButton(std::function<void(rt::Graphics&, Look)> face) {
    // `face` is copied into the factory, which may run long after this call has returned. The
    // inner lambda can hold it by reference because it is used only before the factory returns.
    // Each state gets a Shape of its own, so the up look is painted twice, once to be seen and
    // once as the hit area.
    return rt::ChildFactory(rt::ChildFactory::Fn([face] {
        auto state = [&face](Look look) {
            auto shape = std::make_shared<rt::Shape>();
            face(shape->graphics(), look);
            return shape;
        };
        return std::make_shared<rt::SimpleButton>(state(Look::Up), state(Look::Over),
                                                  state(Look::Down), state(Look::Up));
    }));
}

// The little "Ad" tag that every house ad carries (the text is set by code for test units).
rt::ChildFactory adTag() {
    return ScreenArt::text("Ad", 12, ScreenArt::INK, 60, true);
}

// The tag's yellow back is painted into an ad's background, while the text from adTag() is a named
// child of its own, so the text can be changed without touching the back. Both are 60 wide and
// must be given matching positions: the interstitial paints the back at (18, 14) in its panel and
// places the text at (px + 18, py + 14).
void tagBack(rt::Graphics& g, double x, double y) {
    Style::block(g, x, y, 60, 18, 6, 0xffd166);
}

rt::Timeline::Placement placed(const std::string& name, rt::ChildFactory f, int depth, double x,
                               double y, double scale = 1) {
    return ScreenArt::at(name, std::move(f), depth, x, y, scale);
}

std::shared_ptr<rt::Timeline> bannerTimeline() {
    auto t = std::make_shared<rt::Timeline>(1);
    const double w = HostArt::BANNER_WIDTH, h = HostArt::BANNER_HEIGHT;
    t->place(1, placed("bg", ScreenArt::drawing([w, h](rt::Graphics& g) {
                           g.lineStyle(2, Palette::outlineFor(ScreenArt::SKY_TOP));
                           // The gradient fill stays open until endFill(), so the rounded
                           // rectangle is what it fills, from sky top at y = 0 to sky bottom at y
                           // = h. The line style is cleared afterwards, or each floor tile would
                           // get an outline too.
                           Sketch::verticalFill(g, 0, h, ScreenArt::SKY_TOP, ScreenArt::SKY_BOTTOM);
                           g.drawRoundRect(0, 0, w, h, 14);
                           g.endFill();
                           g.lineStyle();
                           // A strip of the restaurant floor along the bottom edge.
                           for (int i = 0; i < 32; ++i) {
                               // The two floor colours alternate over 32 tiles of 9.5 pixels, a
                               // strip from x = 8 to 312.
                               g.beginFill(i % 2 ? Palette::RESTAURANT.floor
                                                 : Palette::RESTAURANT.floorDetail);
                               g.drawRect(8 + i * 9.5, h - 9, 9.5, 5);
                               g.endFill();
                           }
                           ScreenArt::bomb(g, 27, 26, 13);
                           // The same spot as "adTag" below; move one and the other has to follow.
                           tagBack(g, w - 66, 5);
                       }),
                       1, 0, 0));
    t->place(1, placed("title", ScreenArt::title("TONVEX", 20, 150), 2, 48, 1));
    t->place(1, placed("subtitle",
                       ScreenArt::text("Six worlds, four modes", 12, ScreenArt::INK, 190, true,
                                       rt::TextFormatAlign::Left),
                       3, 56, 25));
    t->place(1, placed("adTag", adTag(), 4, w - 66, 5));
    return t;
}

// Places six robots side by side, each at its own depth. `depth` is a reference so that the caller
// carries on after the last one used; when the row is left out it does not change.
void robotsRow(rt::Timeline& t, int& depth, double x, double y, double step, double scale) {
    // Checked once, while the timeline is being built: symbols registered later do not bring the
    // robots back. Only the first robot is tested, and the other five are taken to be registered
    // along with it.
    if (!rt::Library::has("_r0_Down")) return;
    for (int r = 0; r < 6; ++r) {
        t.place(1, placed("robot" + std::to_string(r), "_r" + std::to_string(r) + "_Down", depth++,
                          x + r * step, y, scale));
    }
}

std::shared_ptr<rt::Timeline> interstitialTimeline() {
    auto t = std::make_shared<rt::Timeline>(1);
    // The panel is centred across the stage. Its drawing uses coordinates from its own corner,
    // while the children placed over it are in stage coordinates and therefore add px and py.
    const double pw = 600, ph = 410, px = (HostArt::STAGE_WIDTH - pw) / 2, py = 50;
    int depth = 1;
    // The lowest depth and the size of the whole stage, so whatever lies behind the ad is dimmed
    // around the panel as well.
    t->place(1, placed("shade", ScreenArt::drawing([](rt::Graphics& g) {
                           g.beginFill(ScreenArt::INK, 0.82);
                           g.drawRect(0, 0, HostArt::STAGE_WIDTH, HostArt::STAGE_HEIGHT);
                           g.endFill();
                       }),
                       depth++, 0, 0));
    // pw and ph are captured by value because the drawing can run after this function has
    // returned.
    t->place(1, placed("panel", ScreenArt::drawing([pw, ph](rt::Graphics& g) {
                           g.beginFill(0x000000, 0.25);
                           g.drawRoundRect(5, 8, pw, ph, 30);
                           g.endFill();
                           g.lineStyle(2.5, Palette::outlineFor(ScreenArt::SKY_TOP));
                           Sketch::verticalFill(g, 0, ph, ScreenArt::SKY_TOP,
                                                ScreenArt::SKY_BOTTOM);
                           g.drawRoundRect(0, 0, pw, ph, 30);
                           g.endFill();
                           g.lineStyle();
                           // The floor the robots stand on.
                           const auto& w = Palette::RESTAURANT;
                           // Twenty columns of 28.5 make 570 pixels, from x = 15 to 585, which
                           // leaves the same 15 pixel margin on both sides of the 600 wide panel.
                           // The parity of col + row makes a checkerboard.
                           for (int col = 0; col < 20; ++col) {
                               for (int row = 0; row < 2; ++row) {
                                   g.beginFill((col + row) % 2 ? w.floor : w.floorDetail);
                                   g.drawRect(15 + col * 28.5, 232 + row * 24, 28.5, 24);
                                   g.endFill();
                               }
                           }
                           // Painted after the floor and reaching y = 233, one pixel past the
                           // floor's top at 232, so no gap shows between them.
                           g.beginFill(w.wall);
                           g.drawRect(15, 226, pw - 30, 7);
                           g.endFill();
                           ScreenArt::bomb(g, 520, 70, 26);
                           ScreenArt::bomb(g, 76, 74, 18);
                           tagBack(g, 18, 14);
                       }),
                       depth++, px, py));
    t->place(1, placed("title", ScreenArt::title("TONVEX", 64, pw), depth++, px, py + 38));
    t->place(1, placed("subtitle",
                       ScreenArt::text("Blast through six worlds with up to four robots", 18,
                                       Palette::WHITE, pw, true),
                       depth++, px, py + 116));
    // The robots start 50 pixels into the panel and stand 88 apart, so the sixth is at px + 490.
    // `depth` moves on inside the call, and the pitch text gets the next free one.
    robotsRow(*t, depth, px + 50, py + 158, 88, 2.1);
    t->place(1, placed("pitch",
                       ScreenArt::text("Arcade, kill, collect and painting modes. Unlock "
                                       "clothes for every robot.",
                                       14, ScreenArt::INK, pw - 80),
                       depth++, px + 40, py + 292));
    // Centred in the panel; with a height of 44 it ends 20 pixels above the panel's bottom edge.
    t->place(1, placed("closeButton", ScreenArt::button("Close", 180, 44, 0xe76f51), depth++,
                       px + (pw - 180) / 2, py + ph - 64));
    t->place(1, placed("adTag", adTag(), depth++, px + 18, py + 14));
    return t;
}

std::shared_ptr<rt::Timeline> videoTimeline() {
    auto t = std::make_shared<rt::Timeline>(1);
    // The picture is 16:9 and centred across the stage. The background drawing sits at 0, 0, so
    // unlike the interstitial's panel it works in stage coordinates and captures sx and sy.
    const double sw = 720, sh = 405, sx = (HostArt::STAGE_WIDTH - sw) / 2, sy = 24;
    int depth = 1;
    t->place(1,
             placed("bg", ScreenArt::drawing([sw, sh, sx, sy](rt::Graphics& g) {
                        g.beginFill(0x10151c);
                        g.drawRect(0, 0, HostArt::STAGE_WIDTH, HostArt::STAGE_HEIGHT);
                        g.endFill();
                        // The picture: a bomb going off on the cavern floor.
                        const auto& w = Palette::CAVERN;
                        g.beginFill(w.floor);
                        g.drawRect(sx, sy, sw, sh);
                        g.endFill();
                        // Cells of 45 pixels fit the picture exactly: 16 across make 720 and 9
                        // down make 405. Keeping those where row + col divides by three leaves 48
                        // spots in diagonal lines, and row * 16 + col gives each one a number of
                        // its own.
                        for (int row = 0; row < 9; ++row) {
                            for (int col = 0; col < 16; ++col) {
                                if ((row + col) % 3) continue;
                                g.beginFill(w.floorDetail, 0.6);
                                Sketch::blob(g, sx + 22 + col * 45, sy + 22 + row * 45, 12, 7,
                                             row * 16 + col);
                                g.endFill();
                            }
                        }
                        const double cx = sx + sw / 2, cy = sy + sh / 2;
                        Sketch::glow(g, cx, cy, 190, 0xff6b35, 0.45);
                        const std::array<Palette::Rgb, 3> layers = {0xff4b3e, 0xff8409, 0xffd166};
                        // Each layer is thinner and shorter than the one before, so the earlier
                        // colours stay visible as rims: half-widths 26, 18 and 10, reaches 170,
                        // 140 and 110. The upright arms reach 0.7 as far, 119 pixels for the first
                        // layer, to suit the wide picture.
                        for (int i = 0; i < 3; ++i) {
                            const double half = 26 - i * 8, reach = 170 - i * 30;
                            // Two fills, so the arms do not cancel where they cross.
                            g.beginFill(layers[static_cast<std::size_t>(i)]);
                            g.drawRoundRect(cx - reach, cy - half, reach * 2, half * 2, half * 2);
                            g.endFill();
                            g.beginFill(layers[static_cast<std::size_t>(i)]);
                            g.drawRoundRect(cx - half, cy - reach * 0.7, half * 2, reach * 1.4,
                                            half * 2);
                            g.endFill();
                        }
                        g.beginFill(Palette::WHITE);
                        g.drawCircle(cx, cy, 16);
                        g.endFill();
                        ScreenArt::bomb(g, sx + 110, sy + 300, 30);
                        ScreenArt::bomb(g, sx + sw - 120, sy + 90, 22);
                        // The bar's track under the picture.
                        g.beginFill(0x3a4454);
                        g.drawRoundRect(sx, sy + sh + 22, sw, 10, 10);
                        g.endFill();
                        tagBack(g, sx + 12, sy + 12);
                    }),
                    depth++, 0, 0));
    t->place(1, placed("title", ScreenArt::title("TONVEX", 54, sw), depth++, sx, sy + 26));
    // Drawn at full length, exactly over the track painted in "bg": both are sw x 10 at y = sy +
    // sh + 22. Its left end is at its own x = 0, so scaling it across would shorten it from the
    // right.
    t->place(1, placed("progressBar", ScreenArt::drawing([sw](rt::Graphics& g) {
                           g.beginFill(0xffd166);
                           g.drawRoundRect(0, 0, sw, 10, 10);
                           g.endFill();
                       }),
                       depth++, sx, sy + sh + 22));
    // The count as it first reads; the text sets the field's height, which code keeps.
    t->place(1, placed("countText",
                       ScreenArt::text("Video ends in 5 s", 14, Palette::WHITE, 300, false,
                                       rt::TextFormatAlign::Right),
                       depth++, sx + sw - 300, sy + sh + 40));
    t->place(1, placed("adTag", adTag(), depth++, sx + 12, sy + 12));
    return t;
}

// All the controls are on frame 4, so the first three frames show none of them.
std::shared_ptr<rt::Timeline> makeRootTimeline() {
    auto t = std::make_shared<rt::Timeline>(4);
    // The pad over the status panel's column, clear of its pause button below; the bomb button
    // lower right.
    const double cx = 112, cy = 332;
    // A cross around (112, 332) with 4 pixels between neighbouring pads. The middle column starts
    // at x = 112 - 32 = 80, the left pad at 80 - 68 = 12 and the right pad at 148. Each arrow's
    // angle matches the side its pad is on, with 0 for up and 90 for right.
    const double gap = PAD + 4;
    t->place(4, placed("upButton", touchButton([](rt::Graphics& g, Look l) { padFace(g, 0, l); }),
                       1, cx - PAD / 2, cy - PAD / 2 - gap));
    t->place(
        4, placed("downButton", touchButton([](rt::Graphics& g, Look l) { padFace(g, 180, l); }), 2,
                  cx - PAD / 2, cy - PAD / 2 + gap));
    t->place(
        4, placed("leftButton", touchButton([](rt::Graphics& g, Look l) { padFace(g, 270, l); }), 3,
                  cx - PAD / 2 - gap, cy - PAD / 2));
    t->place(
        4, placed("rightButton", touchButton([](rt::Graphics& g, Look l) { padFace(g, 90, l); }), 4,
                  cx - PAD / 2 + gap, cy - PAD / 2));
    // The margins are measured from the button's 104 pixel circle. Its shadow reaches 2 pixels
    // further right and 4 further down, which leaves 26 and 30 to the stage's edges.
    t->place(4,
             placed("bombButton", touchButton(&bombFace), 5, HostArt::STAGE_WIDTH - BOMB_SIZE - 28,
                    HostArt::STAGE_HEIGHT - BOMB_SIZE - 34));
    return t;
}

// The symbol's function keeps the timeline alive through its shared pointer, and every clip made
// from it shares that timeline. The clip is stopped before it is handed out, so the root's four
// frames do not run on by themselves.
void registerClip(const std::string& name, const std::shared_ptr<const rt::Timeline>& t) {
    rt::Library::registerSymbol(name, [t] {
        auto clip = std::make_shared<rt::MovieClip>(t);
        clip->stop();
        return clip;
    });
}

}  // namespace

// Built on the first call and kept for good, so callers and the "CorvaneMain" symbol share the
// same timeline.
std::shared_ptr<const rt::Timeline> HostArt::rootTimeline() {
    static const std::shared_ptr<const rt::Timeline> t = makeRootTimeline();
    return t;
}

// Call it after the robot art is registered: interstitialTimeline() runs right here and leaves the
// robots out if "_r0_Down" is not yet in the library.
void HostArt::registerSymbols() {
    registerClip("CorvaneMain", rootTimeline());
    registerClip("HouseBanner", bannerTimeline());
    registerClip("HouseInterstitial", interstitialTimeline());
    registerClip("HouseVideo", videoTimeline());
}

}  // namespace art
