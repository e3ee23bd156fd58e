#include "art/weapons/MeleeWeaponArt.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "art/robots/RobotPainter.h"
#include "art/style/SymbolKit.h"
#include "art/weapons/MeleeWeaponPainter.h"
#include "runtime/geom/ColorTransform.h"
#include "runtime/geom/Matrix.h"

namespace art {

namespace {

using Facing = RobotPainter::Facing;
using Matrix = rt::Matrix;
using P = MeleeWeaponPainter;

struct Side {
    std::string suffix;
    Facing facing;
    bool mirrored;      // the left facing is the right one flipped
    rt::Point playPos;  // where the game puts the play clip in the robot's container
};

const std::array<Side, 4> HAMMER_SIDES{{{"_Up", Facing::Up, false, {15, -15}},
                                        {"_Down", Facing::Down, false, {0, 0}},
                                        {"_Left", Facing::Side, true, {10, -15}},
                                        {"_Right", Facing::Side, false, {-10, -15}}}};
const std::array<Side, 4> FIST_SIDES{{{"_Up", Facing::Up, false, {24.4, 14.8}},
                                      {"_Down", Facing::Down, false, {7, 15}},
                                      {"_Left", Facing::Side, true, {15.4, 16.7}},
                                      {"_Right", Facing::Side, false, {15, 17}}}};

const Matrix MIRROR_CELL{-1, 0, 0, 1, 30, 0};

Matrix turned(double degrees) {
    return Matrix::fromTransform(0, 0, 1, 1, degrees);
}

// --- held art: the piece at the hand, moved with the hand through the walk cycle

std::shared_ptr<const rt::Timeline> heldTimeline(const Side& side, const rt::ChildFactory& piece,
                                                 const Matrix& pose) {
    auto tl = std::make_shared<rt::Timeline>(RobotPainter::WALK_FRAMES);
    const Matrix flip = side.mirrored ? Matrix::scaling(-1, 1) : Matrix();
    const auto rest = RobotPainter::walkPose(side.facing, 0).hand;
    for (int frame = 1; frame <= RobotPainter::WALK_FRAMES; ++frame) {
        const auto at = RobotPainter::walkPose(side.facing, frame - 1).hand;
        const double dx = (at.x - rest.x) * (side.mirrored ? -1 : 1);
        tl->place(frame,
                  SymbolKit::placed("", piece, 0,
                                    pose.then(flip).then(Matrix::translation(dx, at.y - rest.y))));
    }
    return tl;
}

const rt::ChildFactory& hammerPiece() {
    static const rt::ChildFactory f = SymbolKit::drawn([](rt::Graphics& g) { P::hammer(g); });
    return f;
}

const rt::ChildFactory& glovePiece(double squash) {
    static std::array<rt::ChildFactory, 3> cache;
    const int i = std::clamp(static_cast<int>(std::lround(squash * 2)), 0, 2);
    if (!cache[static_cast<std::size_t>(i)])
        cache[static_cast<std::size_t>(i)] =
            SymbolKit::drawn([s = i / 2.0](rt::Graphics& g) { P::glove(g, s); });
    return cache[static_cast<std::size_t>(i)];
}

// The hammer stands up from the hand, leaning forward; the glove sits over the hand, pointing
// along the facing (seen from the side) or at the viewer and away.
Matrix heldHammer(Facing facing) {
    const double lean = facing == Facing::Side ? -62 : facing == Facing::Down ? -72 : -108;
    return Matrix::scaling(0.95, 0.95).then(turned(lean)).then(Matrix::translation(0, 1));
}

Matrix heldGlove(Facing facing) {
    const double turn = facing == Facing::Side ? 0 : facing == Facing::Down ? 90 : -90;
    return Matrix::translation(-3.5, 0).then(Matrix::scaling(0.72, 0.72)).then(turned(turn));
}

// --- the swing: the hammer turns about the hand from a wind-up to the cell ahead

struct Swing {
    rt::Point pivot;          // in the cell's coordinates, right-facing for the side view
    double start, wind, end;  // degrees, clockwise from +x; the swing runs from wind to end
    double nearer;            // how much larger the hammer gets at the blow (toward the viewer)
    bool faceDown;            // seen from the side the head's face meets the floor
};

Swing swingOf(Facing facing) {
    switch (facing) {
        case Facing::Up:
            return {{8, 14}, 150, 128, 268, -0.1, false};
        case Facing::Down:
            return {{22, 17}, -80, -118, 92, 0.15, false};
        default:
            return {{20, 16}, -100, -140, -8, 0, true};
    }
}

constexpr double SWING_SCALE = 2.2;

std::shared_ptr<const rt::Timeline> swingTimeline(const Side& side) {
    constexpr int N = MeleeWeaponArt::SWING_FRAMES;
    constexpr int WOUND = 4, BLOW = 9;
    auto tl = std::make_shared<rt::Timeline>(N);
    const Swing s = swingOf(side.facing);
    const Matrix place = (side.mirrored ? MIRROR_CELL : Matrix())
                             .then(Matrix::translation(-side.playPos.x, -side.playPos.y));
    const double reach = P::HAMMER_LENGTH * SWING_SCALE;  // the swoosh runs past the head
    for (int frame = 1; frame <= N; ++frame) {
        double angle, scale = SWING_SCALE;
        if (frame <= WOUND) {
            const double t = (frame - 1) / double(WOUND - 1);
            angle = s.start + (s.wind - s.start) * (1 - (1 - t) * (1 - t));
        } else if (frame <= BLOW) {
            const double t = (frame - WOUND) / double(BLOW - WOUND);
            angle = s.wind + (s.end - s.wind) * t * t;
            scale *= 1 + s.nearer * t;
        } else {
            angle = s.end;
            scale *= 1 + s.nearer;
        }
        const Matrix arm = Matrix::scaling(scale, scale)
                               .then(turned(angle))
                               .then(Matrix::translation(s.pivot.x, s.pivot.y));
        if (frame > WOUND + 1 && frame <= BLOW) {
            const double from = std::max(s.wind, angle - 80), to = angle;
            const double alpha = 0.35 + 0.5 * (frame - WOUND) / double(BLOW - WOUND);
            tl->place(frame,
                      SymbolKit::placed("", SymbolKit::drawn([=](rt::Graphics& g) {
                                            P::swoosh(g, reach * (1 + s.nearer), from, to, alpha);
                                        }),
                                        0, Matrix::translation(s.pivot.x, s.pivot.y).then(place)));
        }
        tl->place(frame, SymbolKit::placed("", hammerPiece(), 1, arm.then(place)));
        if (frame >= BLOW) {
            // the head's leading face, a quarter turn ahead of the handle in the swing; seen
            // from the front or back the head itself lands on the cell
            const double k = SWING_SCALE * (1 + s.nearer), a = s.end * M_PI / 180;
            const double along = P::HEAD_CENTRE * k, ahead = s.faceDown ? P::HEAD_FACE * k : 0;
            const rt::Point hit{s.pivot.x + std::cos(a) * along - std::sin(a) * ahead,
                                s.pivot.y + std::sin(a) * along + std::cos(a) * ahead};
            const double t = (frame - BLOW) / double(N - BLOW);
            tl->place(
                frame,
                SymbolKit::placed(
                    "", SymbolKit::drawn([t](rt::Graphics& g) { P::impact(g, t); }), 2,
                    Matrix::scaling(1.4, 1.4).then(Matrix::translation(hit.x, hit.y)).then(place)));
        }
    }
    tl->action(N, rt::Timeline::FrameAction::stop());
    return tl;
}

// --- the punch: the glove shoots out on its spring from the start point along the facing

constexpr double PUNCH_GLOVE = 1.3;

Matrix punchDirection(const Side& side) {
    if (side.facing == Facing::Up) return turned(-90);
    if (side.facing == Facing::Down) return turned(90);
    return side.mirrored ? Matrix::scaling(-1, 1) : Matrix();
}

std::shared_ptr<const rt::Timeline> punchTimeline(const Side& side, int reach) {
    constexpr int N = MeleeWeaponArt::PUNCH_FRAMES;
    auto tl = std::make_shared<rt::Timeline>(N);
    const double full = MeleeWeaponArt::punchReach(reach);
    const bool stopped = reach < 2;
    const Matrix dir = punchDirection(side);
    // knuckles' distance from the start, frame by frame: a pull back, the shot, the hold
    const std::array<double, N> out{-2, -3, 0.4, 0.75, 0.95, 1, 1, 1, 1, 0.9};
    for (int frame = 1; frame <= N; ++frame) {
        const double k = out[static_cast<std::size_t>(frame - 1)];
        const double tip = k < 0 ? k : k * full;
        const double wrist = tip - (P::GLOVE_LENGTH + 1) * PUNCH_GLOVE;
        const double squash = stopped && frame >= 6 && frame <= 8 ? (frame == 6 ? 1 : 0.5) : 0;
        tl->place(frame, SymbolKit::placed(
                             "", SymbolKit::drawn([len = std::max(0.0, wrist)](rt::Graphics& g) {
                                 P::spring(g, len);
                             }),
                             0, dir));
        tl->place(frame, SymbolKit::placed("", glovePiece(squash), 1,
                                           Matrix::scaling(PUNCH_GLOVE, PUNCH_GLOVE)
                                               .then(Matrix::translation(wrist, 0))
                                               .then(dir)));
        if (stopped && frame >= 6) {
            const double t = (frame - 6) / double(N - 6);
            tl->place(
                frame,
                SymbolKit::placed(
                    "", SymbolKit::drawn([t](rt::Graphics& g) { P::impact(g, t); }), 2,
                    Matrix::scaling(0.8, 0.8).then(Matrix::translation(tip + 1, 0)).then(dir)));
        } else if (!stopped && frame >= 3 && frame <= 6) {
            // speed lines behind the glove
            tl->place(frame,
                      SymbolKit::placed(
                          "", SymbolKit::drawn([a = 0.9 - 0.2 * (frame - 3)](rt::Graphics& g) {
                              P::speedLines(g, a);
                          }),
                          2, Matrix::translation(wrist, 0).then(dir)));
        }
    }
    tl->action(N, rt::Timeline::FrameAction::stop());
    return tl;
}

}  // namespace

double MeleeWeaponArt::punchReach(int reach) {
    // the first cell's far edge lies 15 pixels ahead of the start, the second's 45
    return reach <= 0 ? 14 : reach == 1 ? 42 : 68;
}

void MeleeWeaponArt::registerSymbols() {
    for (const Side& side : HAMMER_SIDES) {
        SymbolKit::registerClip("sinker" + side.suffix, [side] {
            return heldTimeline(side, hammerPiece(), heldHammer(side.facing));
        });
        SymbolKit::registerClip("sinker" + side.suffix + "_Play",
                                [side] { return swingTimeline(side); });
    }
    for (const Side& side : FIST_SIDES) {
        SymbolKit::registerClip("boxing" + side.suffix, [side] {
            return heldTimeline(side, glovePiece(0), heldGlove(side.facing));
        });
        const std::array<const char*, 3> suffixes{"_Play_3", "_Play_2", "_Play"};
        for (int reach = 0; reach < 3; ++reach)
            SymbolKit::registerClip(
                "boxing" + side.suffix + suffixes[static_cast<std::size_t>(reach)],
                [side, reach] { return punchTimeline(side, reach); });
    }
}

}  // namespace art
