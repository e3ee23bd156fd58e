/*
 * Registers the clips of the water gun and the bowling ball under their linkage names. The held
 * pieces and the water jet go through the shared builders of RangedWeaponArt, which are given a
 * drawing function and sizes. The ball's throw and its rolling shot are built here, frame by
 * frame, from drawings placed on timelines whose frames count from 1. Facing strings tie it
 * together: they end the linkage names and choose the direction of each movement.
 */
#include "art/weapons/ToyWeaponArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "art/style/Style.h"
#include "art/style/SymbolKit.h"
#include "art/weapons/RangedWeaponArt.h"
#include "art/weapons/RangedWeaponPainter.h"
#include "art/weapons/ToyWeaponPainter.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Timeline.h"

namespace art {

namespace {

using P = ToyWeaponPainter;
using Action = rt::Timeline::FrameAction;

// The same spellings are compared in stepOf and throwPlayPos, where an unknown one would silently
// count as right.
const char* const FACINGS[] = {"_Up", "_Down", "_Left", "_Right"};

// A unit step with y growing downwards, so up is -1.
rt::Point stepOf(const std::string& facing) {
    if (facing == "_Up") return {0, -1};
    if (facing == "_Down") return {0, 1};
    if (facing == "_Left") return {-1, 0};
    return {1, 0};
}

// Where the code puts the throw clip in the robot's container, so the art starts at the hand.
rt::Point throwPlayPos(const std::string& facing) {
    if (facing == "_Up") return {20, 3};
    if (facing == "_Down") return {0, 3};
    return {-5, -5};
}

// The throw: a short dip back from the hand, then the underarm swing that sets the ball on the
// floor just ahead of the feet, where the rolling ball takes over; its shadow on the floor.
std::shared_ptr<const rt::Timeline> throwTimeline(const std::string& facing) {
    constexpr int N = ToyWeaponArt::THROW_FRAMES, BACK = 4;
    const rt::Point origin = throwPlayPos(facing);
    const rt::Point hand = RangedWeaponArt::handOf(facing);
    const rt::Point step = stepOf(facing);
    // Hand and landing place are in the cell's coordinates; taking off the origin turns them into
    // the clip's own.
    const rt::Point from{hand.x - origin.x, hand.y - origin.y};
    // Three pixels against the throw and 2 down, with 2 more taken off along y. Facing right the
    // ball moves by (-3, 2) and facing up by (0, 4); facing down the terms cancel and it waits at
    // the hand.
    const rt::Point back{from.x - 3 * step.x, from.y + 2 - 2 * step.y};
    // The height is counted from the cell, not the hand, so the ball lands at floor level wherever
    // the hand was: at y = 23 sideways, 20 up and 26 down.
    const rt::Point to{hand.x + 5 * step.x - origin.x, 23 + 3 * step.y - origin.y};
    auto tl = std::make_shared<rt::Timeline>(N);
    for (int frame = 1; frame <= N; ++frame) {
        rt::Point at;
        if (frame <= BACK) {
            // Runs 0, 1/3, 2/3, 1 over frames 1 to 4, so the swing starts exactly where the dip
            // ends.
            const double u = (frame - 1) / double(BACK - 1);
            at = {from.x + (back.x - from.x) * u, from.y + (back.y - from.y) * u};
        } else {
            // The swing takes six frames, 5 to 10, and the clamp holds the ball in place on 11 and
            // 12. The easing below starts fast: frame 7 is halfway in time but 75% of the way
            // there.
            const double u = std::min(1.0, (frame - BACK) / double(N - BACK - 2));
            const double e = 1 - (1 - u) * (1 - u);
            at = {back.x + (to.x - back.x) * e, back.y + (to.y - back.y) * e};
        }
        const double turn = frame > BACK ? (frame - BACK) * 0.5 : 0;
        const int dx = int(step.x), dy = int(step.y);
        // The shadow follows the ball's x only; its height is fixed at y = 27 of the cell, so it
        // stays on the floor while the ball comes down.
        const double groundY = 27 - origin.y;
        tl->place(frame, SymbolKit::placed("", SymbolKit::drawn([at, groundY](rt::Graphics& g) {
                                               Style::shadow(g, at.x, groundY, 6, 2);
                                           }),
                                           0));
        tl->place(frame, SymbolKit::placed("", SymbolKit::drawn([turn, dx, dy](rt::Graphics& g) {
                                               P::bowlingBall(g, 6.5, turn, dx, dy);
                                           }),
                                           1, rt::Matrix::translation(at.x, at.y)));
    }
    return tl;
}

// The ball in its cell, rolling along the frame's direction with a streak behind it.
std::shared_ptr<const rt::Timeline> ballTimeline() {
    // The index plus one is the frame number the shot is shown by, so this order must not be
    // swapped for that of FACINGS.
    const char* const order[] = {"_Right", "_Up", "_Left", "_Down"};
    constexpr int SPIN = 8;
    auto tl = std::make_shared<rt::Timeline>(4);
    for (int i = 0; i < 4; ++i) {
        const rt::Point step = stepOf(order[i]);
        const int dx = int(step.x), dy = int(step.y);
        auto spin = std::make_shared<rt::Timeline>(SPIN);
        for (int frame = 1; frame <= SPIN; ++frame)
            spin->place(frame,
                        SymbolKit::placed("", SymbolKit::drawn([frame, dx, dy](rt::Graphics& g) {
                                              // Frame 8 is a full turn and frame 1 an eighth, so
                                              // going from the last frame back to the first is one
                                              // more equal step.
                                              P::bowlingBall(g, P::BALL_RADIUS,
                                                             frame * 2 * M_PI / SPIN, dx, dy);
                                          }),
                                          0));
        const rt::Matrix centre = rt::Matrix::translation(15, 15);
        // Drawn in cell coordinates and left out of the turn, so the shadow lies below the ball in
        // all four directions.
        tl->place(i + 1, SymbolKit::placed("", SymbolKit::drawn([](rt::Graphics& g) {
                                               Style::shadow(g, 15, 23.5, 8, 2.6);
                                           }),
                                           0));
        // The order of the moves matters: the streak is first pushed back to the ball's rear rim,
        // then turned about the ball's centre, then carried to the middle of the cell.
        tl->place(i + 1, SymbolKit::placed("", SymbolKit::drawn([](rt::Graphics& g) {
                                               RangedWeaponPainter::streak(g, 14, 0.7);
                                           }),
                                           1,
                                           rt::Matrix::translation(-P::BALL_RADIUS, 0)
                                               .then(RangedWeaponArt::turnOf(order[i]))
                                               .then(centre)));
        tl->place(i + 1, SymbolKit::placed("", SymbolKit::clipOf(spin), 2, centre));
    }
    return tl;
}

}  // namespace

void ToyWeaponArt::registerSymbols() {
    // Static because the held clip's builder passes its address and may run after this method has
    // returned.
    static const rt::Point muzzle{P::WATER_MUZZLE_X, P::WATER_MUZZLE_Y};
    // The jet grows quickly to its full reach, then sprays on; the code holds its last two
    // frames.
    RangedWeaponArt::registerJetPlay("watergun", {JET_FRAMES, 10, P::JET_REACH, 0.8, &P::waterJet});
    for (const char* f : FACINGS) {
        const std::string facing = f;
        SymbolKit::registerClip("watergun" + facing, [facing] {
            return RangedWeaponArt::heldClip(facing, &P::waterGun, &muzzle);
        });
        // No muzzle is passed, as nothing is fired from the held ball.
        SymbolKit::registerClip("BowlingBall" + facing, [facing] {
            return RangedWeaponArt::heldClip(
                facing, [](rt::Graphics& g) { P::bowlingBall(g, 5.5, 0.4); }, nullptr);
        });
        SymbolKit::registerClip("BowlingBall" + facing + "_Play",
                                [facing] { return throwTimeline(facing); });
    }
    // Registered once, outside the loop, since its four frames already hold the directions.
    SymbolKit::registerClip("BowlingBomb_fire", &ballTimeline);
}

}  // namespace art
