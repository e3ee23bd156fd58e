/*
 * Builds the robots' clips frame by frame: walking, riding, knocked out, falling, and the shield,
 * burst and portrait that go with them. RobotPainter does most of the drawing; the functions here
 * wrap it in child factories and place these on timelines with a matrix, a depth and at times a
 * colour change. Side views are laid out facing right, and the left view comes from mirroring
 * them. registerSymbols only stores makers: a clip's timeline is built when the clip is first
 * asked for and then shared by its later instances, as are the cached body, ride and debris parts.
 * Children such as "bodyMc", "leftfoot" and "hand2" carry names so that they can be reached from
 * outside.
 */
#include "art/robots/RobotArt.h"

#include <array>
#include <cmath>
#include <functional>
#include <map>

#include "art/robots/RobotPainter.h"
#include "art/style/SymbolKit.h"
#include "runtime/display/Library.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Timeline.h"

namespace art {

namespace {

using Facing = RobotPainter::Facing;
using Placement = rt::Timeline::Placement;
using Action = rt::Timeline::FrameAction;

// Four facings come down to three painted ones plus a flip. The flag takes effect only where a
// placement goes through at() or handles it itself, as placeAnchors and shieldTimeline do.
struct View {
    Facing facing;
    bool mirrored;  // the left facing is the right one flipped about the cell's middle
};

View viewOf(const std::string& facing) {
    if (facing == "_Up") return {Facing::Up, false};
    if (facing == "_Left") return {Facing::Side, true};
    if (facing == "_Right") return {Facing::Side, false};
    // "_Down" ends here, and so does any suffix not listed above.
    return {Facing::Down, false};
}

// Maps x to 30 - x and leaves y alone, so a point at 10 lands on 20.
const rt::Matrix MIRROR{-1, 0, 0, 1, 30, 0};

rt::Matrix at(const View& v, rt::Matrix m) {
    // The flip comes after m, so callers write every offset in right-facing coordinates.
    return v.mirrored ? m.then(MIRROR) : m;
}
rt::Matrix moved(double x, double y) {
    return rt::Matrix::translation(x, y);
}
rt::ChildFactory anchor() {
    return rt::ChildFactory([] { return std::make_shared<rt::Sprite>(); });
}

// The kit's blocks under the short names this file reads best with.
constexpr auto drawn = &SymbolKit::drawn;
constexpr auto clipOf = &SymbolKit::clipOf;
constexpr auto scaledAbout = &SymbolKit::scaledAbout;
// A real function, unlike the pointers above, because default arguments are lost when calling
// through a function pointer and most callers leave out the matrix or the colour.
Placement placed(std::string name, const rt::ChildFactory& f, int depth, rt::Matrix m = {},
                 rt::ColorTransform ct = {}) {
    return SymbolKit::placed(std::move(name), f, depth, m, ct);
}

// --- shared parts, one timeline per character and view, shared by every clip that uses it

std::shared_ptr<const rt::Timeline> clothesTimeline(int robot, Facing facing, bool hands) {
    auto tl = std::make_shared<rt::Timeline>(RobotPainter::CLOTHES);
    for (int cloth = 0; cloth < RobotPainter::CLOTHES; ++cloth) {
        // Cloth n sits on frame n + 1. The stop on frame 1 keeps the clip from running through the
        // clothes; another one is shown by moving the clip to its frame.
        tl->place(cloth + 1, placed("", drawn([robot, facing, cloth, hands](rt::Graphics& g) {
                                        RobotPainter::paintBody(g, {robot, facing, cloth, hands});
                                    }),
                                    0));
    }
    tl->action(1, Action::stop());
    return tl;
}

std::shared_ptr<const rt::Timeline> footTimeline(int robot, Facing facing) {
    auto tl = std::make_shared<rt::Timeline>(2);
    for (int kick = 0; kick < 2; ++kick) {
        // Frame 1 is the resting foot and frame 2 the kicking one; like the clothes, the clip
        // waits on frame 1.
        tl->place(kick + 1, placed("", drawn([robot, facing, kick](rt::Graphics& g) {
                                       RobotPainter::paintFoot(g, robot, facing, kick == 1);
                                   }),
                                   0));
    }
    tl->action(1, Action::stop());
    return tl;
}

const rt::ChildFactory& shadow() {
    static const rt::ChildFactory f = drawn([](rt::Graphics& g) { RobotPainter::paintShadow(g); });
    return f;
}

// The parts of one character seen from one side, made once. The walk swings the hands
// itself, so it dresses a body without them.
struct Parts {
    rt::ChildFactory clothes, bareClothes, foot, hand;
};

const Parts& partsOf(int robot, Facing facing) {
    // Sized once and never resized, so the references handed out stay valid. The index needs a
    // robot below CHARACTERS and a facing value from 0 to 2: robot 2 with facing value 1 uses slot
    // 7.
    static std::vector<Parts> cache(RobotPainter::CHARACTERS * 3);
    Parts& p = cache[static_cast<std::size_t>(robot) * 3 + static_cast<std::size_t>(facing)];
    // An empty clothes factory marks a slot that has not been filled yet.
    if (!p.clothes) {
        p.clothes = clipOf(clothesTimeline(robot, facing, true));
        p.bareClothes = clipOf(clothesTimeline(robot, facing, false));
        p.foot = clipOf(footTimeline(robot, facing));
        p.hand = drawn([robot](rt::Graphics& g) { RobotPainter::paintHand(g, robot); });
    }
    return p;
}

// Depths of the body clips' children.
enum Depth {
    // Lower values lie further back, which puts the rider between the two halves of the ride. The
    // knock-out and the crash also use EFFECT + 1 up to EFFECT + 5, which run into HAND and HAND2
    // and beyond; this works because those frames place no anchors.
    SHADOW,
    RIDE_BACK,
    LEFT_FOOT,
    RIGHT_FOOT,
    BACK_ARM,
    BODY,
    FRONT_ARM,
    OFF_ARM,
    RIDE_FRONT,
    EFFECT,
    HAND,
    HAND2
};

// How far a ride bobs its rider on its second pose.
constexpr double RIDE_BOB = 0.8;

// The "hand" and "hand2" anchors at the given points (right-facing coordinates); a null point
// leaves that anchor out.
void placeAnchors(rt::Timeline& tl, int frame, const View& v, const RobotPainter::Anchor* hand,
                  const RobotPainter::Anchor* offHand, double lift = 0) {
    auto anchorAt = [&](RobotPainter::Anchor a) {
        // Only the point is mirrored, not the anchor itself, so art attached to it is not flipped
        // and has to bring its own left view, as the shield does.
        const double x = v.mirrored ? 30 - a.x : a.x;
        // y grows downwards, so lifting subtracts.
        return moved(x, a.y - lift);
    };
    static const rt::ChildFactory handAnchor = anchor();
    static const rt::ChildFactory offHandAnchor = anchor();
    if (hand) tl.place(frame, placed("hand", handAnchor, HAND, anchorAt(*hand)));
    if (offHand) tl.place(frame, placed("hand2", offHandAnchor, HAND2, anchorAt(*offHand)));
}

// The robot walking: feet, body, the two swinging hands and the two hand anchors. The anchors
// stay where the hands are on the first frame: the art held there moves on its own timeline,
// which plays in step with this one.
void placeWalker(rt::Timeline& tl, int frame, int robot, const View& v) {
    const Parts& parts = partsOf(robot, v.facing);
    // Timeline frames count from 1, walk poses from 0.
    const auto pose = RobotPainter::walkPose(v.facing, frame - 1);
    tl.place(frame, placed("", shadow(), SHADOW, at(v, {})));
    tl.place(frame, placed("leftfoot", parts.foot, LEFT_FOOT,
                           at(v, moved(pose.leftFoot.x, pose.leftFoot.y))));
    tl.place(frame, placed("rightfoot", parts.foot, RIGHT_FOOT,
                           at(v, moved(pose.rightFoot.x, pose.rightFoot.y))));
    // seen from the side the off hand swings behind the body
    const bool side = v.facing == Facing::Side;
    // Seen from the front or the back, the off hand goes over the body instead.
    tl.place(frame, placed("", parts.hand, side ? BACK_ARM : OFF_ARM,
                           at(v, moved(pose.offHand.x, pose.offHand.y))));
    // Only the body bobs; the shadow stays on the floor, and feet and hands follow their own
    // points of the pose.
    tl.place(frame, placed("bodyMc", parts.bareClothes, BODY, at(v, moved(0, -pose.bob))));
    tl.place(frame, placed("", parts.hand, FRONT_ARM, at(v, moved(pose.hand.x, pose.hand.y))));
    const auto rest = RobotPainter::walkPose(v.facing, 0);
    placeAnchors(tl, frame, v, &rest.hand, &rest.offHand);
}

std::shared_ptr<const rt::Timeline> walkTimeline(int robot, const View& v) {
    // This timeline carries no stop, and it must stay as long as the one in shieldTimeline: the
    // two keep step only because both have WALK_FRAMES frames and take their poses by the same
    // frame number.
    auto tl = std::make_shared<rt::Timeline>(RobotPainter::WALK_FRAMES);
    for (int frame = 1; frame <= RobotPainter::WALK_FRAMES; ++frame)
        placeWalker(*tl, frame, robot, v);
    return tl;
}

// --- the knock-out: a flash and a shake, the robot squashed down, stars, then a puff of smoke.

const rt::ChildFactory& stars() {
    static const rt::ChildFactory f = drawn([](rt::Graphics& g) {
        g.lineStyle(1, 0xa07800);
        for (int i = 0; i < 3; ++i) {
            // 2.0944 radians is a third of a turn, so the centres lie at about (7, 0), (-3.5, 2.2)
            // and (-3.5, -2.2) on a flat ellipse. They surround the origin so that a rotation in
            // the placement spins the ring in place.
            const double a = i * 2.0944, cx = std::cos(a) * 7, cy = std::sin(a) * 2.5;
            g.beginFill(0xffe066);
            g.moveTo(cx, cy - 2.2);
            g.lineTo(cx + 0.7, cy - 0.6);
            g.lineTo(cx + 2.2, cy - 0.5);
            g.lineTo(cx + 1, cy + 0.6);
            g.lineTo(cx + 1.4, cy + 2.2);
            g.lineTo(cx, cy + 1.3);
            g.lineTo(cx - 1.4, cy + 2.2);
            g.lineTo(cx - 1, cy + 0.6);
            g.lineTo(cx - 2.2, cy - 0.5);
            g.lineTo(cx - 0.7, cy - 0.6);
            g.lineTo(cx, cy - 2.2);
            g.endFill();
        }
    });
    return f;
}

const rt::ChildFactory& smoke() {
    static const rt::ChildFactory f = drawn([](rt::Graphics& g) {
        // one fill per puff: overlapping shapes in one fill would cut holes
        g.lineStyle(1, 0x8d99ae);
        for (const auto& [x, y, r] :
             {std::array<double, 3>{10, 20, 5}, {20, 20, 5}, {15, 16, 6}, {15, 22, 5}}) {
            g.beginFill(0xedf2f4);
            g.drawCircle(x, y, r);
            g.endFill();
        }
        // Switches the outline off for the highlight.
        g.lineStyle();
        g.beginFill(0xffffff, 0.8);
        g.drawCircle(13, 14.5, 2);
        g.endFill();
    });
    return f;
}

constexpr int DEAD_FRAMES = 24;

std::shared_ptr<const rt::Timeline> deadTimeline(int robot) {
    // The stages overlap: the body shows on frames 1 to 14, the shadow to 16, the stars on 5 to 16
    // and the smoke from 13 on, so the smoke is already there when the body goes.
    auto tl = std::make_shared<rt::Timeline>(DEAD_FRAMES);
    const View v{Facing::Down, false};
    const Parts& parts = partsOf(robot, v.facing);
    const rt::ColorTransform flash(1, 1, 1, 1, 140, 140, 140, 0);
    for (int frame = 1; frame <= 16; ++frame) tl->place(frame, placed("", shadow(), SHADOW));
    for (int frame = 1; frame <= 14; ++frame) {
        for (bool right : {false, true}) {
            const auto f = RobotPainter::foot(v.facing, right, 0);
            tl->place(frame, placed(right ? "rightfoot" : "leftfoot", parts.foot,
                                    right ? RIGHT_FOOT : LEFT_FOOT, moved(f.x, f.y)));
        }
        rt::Matrix m;
        rt::ColorTransform ct;
        if (frame <= 6) {
            // Odd frames jerk left and flash, even ones jerk right in plain colours.
            m = moved(frame % 2 ? -1 : 1, 0);
            if (frame % 2) ct = flash;
        } else {
            // Height falls from 0.925 on frame 7 to 0.4 on frame 14 while the width grows to 1.18.
            // Scaling about (15, 26) keeps the underside in place, so the robot flattens onto the
            // floor.
            const double squash = 1 - 0.6 * (frame - 6) / 8.0;
            m = scaledAbout(1 + (1 - squash) * 0.3, squash, 15, 26);
        }
        tl->place(frame, placed("bodyMc", parts.clothes, BODY, m, ct));
    }
    for (int frame = 5; frame <= 16; ++frame) {
        const double turn = (frame - 5) * 30.0;
        // The ring drops 6 px after frame 6, when the body under it starts to flatten.
        tl->place(frame,
                  placed("", stars(), EFFECT,
                         rt::Matrix::fromTransform(15, 4 + (frame > 6 ? 6 : 0), 1, 1, turn)));
    }
    for (int frame = 13; frame <= DEAD_FRAMES; ++frame) {
        // Runs from 0 to 1, growing the smoke from half to one and a half times its size and
        // fading it to a tenth.
        const double t = (frame - 13) / double(DEAD_FRAMES - 13);
        rt::ColorTransform fade(1, 1, 1, 1 - t * 0.9);
        tl->place(frame,
                  placed("", smoke(), EFFECT + 1, scaledAbout(0.5 + t, 0.5 + t, 15, 20), fade));
    }
    // Holds the last frame; without it the clip would start the knock-out again.
    tl->action(DEAD_FRAMES, Action::stop());
    return tl;
}

// Falling into a hole, seen from the fall direction: the robot teeters over the edge with its
// arms up, then spins down into the hole's middle, smaller and fainter every frame, its
// shadow closing in after it. It ends on its last frame, with nothing left to see.
constexpr int FALL_FRAMES = 20;
constexpr int TEETER_FRAMES = 4;

std::shared_ptr<const rt::Timeline> fallTimeline(int robot, const View& v) {
    auto tl = std::make_shared<rt::Timeline>(FALL_FRAMES);
    const Parts& parts = partsOf(robot, v.facing);
    // Moves the point (15, 18) to the origin and back around the scale and turn, so the robot
    // shrinks and spins about its own middle instead of the cell's corner.
    const auto about = [](double scale, double turn) {
        return moved(-15, -18).then(rt::Matrix::fromTransform(15, 18, scale, scale, turn));
    };
    // Stops one short on purpose: the last frame gets no children and is the empty picture the
    // clip rests on.
    for (int frame = 1; frame < FALL_FRAMES; ++frame) {
        const bool teeter = frame <= TEETER_FRAMES;
        // Stays 0 while teetering, then grows by a sixteenth per frame. Frame 19 has 0.9375, which
        // gives a scale of about 0.16, a turn of about 369 degrees and an alpha of 0.25.
        const double t = teeter ? 0 : (frame - TEETER_FRAMES) / double(FALL_FRAMES - TEETER_FRAMES);
        const double scale = 1 - 0.9 * t;
        // Squaring t makes the spin start slowly and speed up.
        const double turn = teeter ? (frame % 2 ? -8 : 8) : 420 * t * t;
        const rt::ColorTransform fade(1 - 0.5 * t, 1 - 0.5 * t, 1 - 0.4 * t, 1 - 0.8 * t);
        tl->place(frame, placed("", shadow(), SHADOW, scaledAbout(scale, scale, 15, 27)));
        // The feet are separate children that would not spin with the body, so they are left out
        // once the fall begins.
        if (teeter) {
            for (bool right : {false, true}) {
                const auto f = RobotPainter::foot(v.facing, right, 0);
                tl->place(frame, placed(right ? "rightfoot" : "leftfoot", parts.foot,
                                        right ? RIGHT_FOOT : LEFT_FOOT,
                                        at(v, moved(f.x, f.y - (frame % 2)))));
            }
        }
        // The flip follows the spin, so a robot facing left turns the other way round.
        tl->place(frame, placed("bodyMc", parts.clothes, BODY, at(v, about(scale, turn)), fade));
    }
    tl->action(FALL_FRAMES, Action::stop());
    return tl;
}

// --- rides. The rider sits on the ride: no feet; only the motorcycle leaves the shield hand.

const rt::ChildFactory& ridePart(const std::string& ride, Facing facing, int pose, bool front) {
    // A map keeps its elements in place when others are added, so the returned reference stays
    // valid.
    static std::map<std::string, rt::ChildFactory> cache;
    const std::string key = ride + std::to_string(static_cast<int>(facing)) + std::to_string(pose) +
                            (front ? "f" : "b");
    auto it = cache.find(key);
    if (it == cache.end()) {
        // The drawing code may run long after this call, so it captures its own copy of the ride's
        // name.
        it = cache
                 .emplace(key, drawn([=](rt::Graphics& g) {
                              RobotPainter::paintRide(g, ride, facing, pose, front);
                          }))
                 .first;
    }
    return it->second;
}

// One picture of the ride and its rider; `lift` raises the whole group (hops and jumps).
void placeRider(rt::Timeline& tl, int frame, int robot, const std::string& ride, const View& v,
                int pose, double lift, double scale = 1, rt::ColorTransform rideTint = {}) {
    const Parts& parts = partsOf(robot, v.facing);
    // Both halves of the ride and the rider share this matrix and move as one. The shadow is
    // placed without it and stays on the floor during a hop.
    const rt::Matrix group = scaledAbout(scale, scale, 15, 26).then(moved(0, -lift));
    tl.place(frame, placed("", shadow(), SHADOW, at(v, {})));
    tl.place(frame,
             placed("", ridePart(ride, v.facing, pose, false), RIDE_BACK, at(v, group), rideTint));
    // Any pose other than 0 counts as the second one here, the frog's stretched pose 2 included.
    const double seat = RobotPainter::riderLift(ride) + (pose ? RIDE_BOB : 0);
    tl.place(frame, placed("bodyMc", parts.clothes, BODY, at(v, moved(0, -seat).then(group))));
    tl.place(frame,
             placed("", ridePart(ride, v.facing, pose, true), RIDE_FRONT, at(v, group), rideTint));
    const auto offHand = RobotPainter::offHand(v.facing);
    // No ride gets a "hand" anchor. The scale is not applied to "hand2", which does no harm
    // because "_Plane" is placed at scale 1 and without lift.
    placeAnchors(tl, frame, v, nullptr, ride == "_Plane" ? &offHand : nullptr, seat + lift);
}

const rt::ChildFactory& crashBurst() {
    static const rt::ChildFactory f =
        drawn([](rt::Graphics& g) { RobotPainter::paintCrashBurst(g); });
    return f;
}

const rt::ChildFactory& debris(const std::string& ride, int piece) {
    static std::map<std::string, rt::ChildFactory> cache;
    const std::string key = ride + std::to_string(piece);
    auto it = cache.find(key);
    if (it == cache.end())
        it =
            cache
                .emplace(key,
                         drawn([=](rt::Graphics& g) { RobotPainter::paintDebris(g, ride, piece); }))
                .first;
    return it->second;
}

// The crash of a ride: a bang, the ride keels over and pieces fly off, the rider drops to the
// floor dazed and the wreck goes up in smoke.
void placeCrash(rt::Timeline& tl, int first, int robot, const std::string& ride, const View& v) {
    // Fills the frames first to first + 15. By step i: the bang shows on 0 to 4, the wreck on 0 to
    // 11, the debris on 1 to 11, and stars and smoke from 6 to the end.
    constexpr int CRASH_FRAMES = 16;
    const rt::ColorTransform flash(1, 1, 1, 1, 150, 150, 150, 0);
    const Parts& parts = partsOf(robot, v.facing);
    // The label lets the crash be entered by name, since its first frame differs between the frog
    // and the other rides.
    tl.label(first, "dead");
    for (int i = 0; i < CRASH_FRAMES; ++i) {
        const int frame = first + i;
        tl.place(frame, placed("", shadow(), SHADOW, at(v, {})));
        if (i < 5) {
            // The bang grows from 0.6 to 1.6 times its size while its alpha falls from 1 to 0.28.
            const double s = 0.6 + 0.25 * i;
            tl.place(frame, placed("", crashBurst(), EFFECT + 5,
                                   at(v, rt::Matrix::scaling(s, s).then(moved(15, 18))),
                                   rt::ColorTransform(1, 1, 1, 1 - i * 0.18)));
        }
        if (i < 12) {
            // keels over backwards about the rear of the ride, sliding a little
            const double tip = std::min(1.0, i / 6.0);
            const rt::Matrix fall =
                rt::Matrix::fromTransform(0, 0, 1, 1, -28 * tip).then(moved(4 - 2 * tip, 26 - tip));
            // Takes the ride's point (4, 26) to the origin, turns about it and puts it back. With
            // tip at 1, from step 6 on, the ride lies 28 degrees over and that point has slid to
            // (2, 25). The first three steps add a shake.
            const rt::Matrix wreck =
                moved(-4, -26).then(fall).then(moved(i < 3 ? (i % 2 ? 1 : -1) : 0, 0));
            // Flashes on steps 0 and 2, stays solid up to step 7, then fades from 0.8 on step 8 to
            // 0.2 on step 11.
            const rt::ColorTransform ct =
                i < 3 && i % 2 == 0 ? flash
                                    : rt::ColorTransform(1, 1, 1, i < 8 ? 1 : 1 - (i - 7) / 5.0);
            tl.place(frame,
                     placed("", ridePart(ride, v.facing, 0, false), RIDE_BACK, at(v, wreck), ct));
            tl.place(frame,
                     placed("", ridePart(ride, v.facing, 0, true), RIDE_FRONT, at(v, wreck), ct));
        }
        if (i >= 1 && i < 12) {
            for (int piece = 0; piece < 3; ++piece) {
                // Pieces 0 and 2 fly right and piece 1 left, with piece 2 going half as far. Piece
                // 0 travels from x 21 to 37, rising about 3 px from 18 before it falls to 24.
                const double u = (i - 1) / 10.0, dir = piece == 1 ? -1 : 1;
                const double x = 15 + dir * (6 + 16 * u) * (piece == 2 ? 0.5 : 1);
                const double y = 18 - 16 * u + 22 * u * u - piece * 2;
                tl.place(frame, placed("", debris(ride, piece), EFFECT + 2 + piece,
                                       at(v, rt::Matrix::fromTransform(x, y, 1, 1, 140 * u * dir)),
                                       rt::ColorTransform(1, 1, 1, u > 0.8 ? (1 - u) * 5 : 1)));
            }
        }
        // The rider sinks from the seat to the floor in five steps; on step 2 three fifths of the
        // height are left.
        const double seat = RobotPainter::riderLift(ride) * std::max(0.0, 1 - i / 5.0);
        const double shake = i < 5 ? (i % 2 ? 1 : -1) : 0;
        tl.place(frame, placed("bodyMc", parts.clothes, BODY, at(v, moved(shake, -seat))));
        if (i >= 6) {
            const double turn = (i - 6) * 30.0;
            tl.place(frame,
                     placed("", stars(), EFFECT, rt::Matrix::fromTransform(15, 3, 1, 1, turn)));
            // Divides by 9, the number of steps from 6 to 15, so the smoke ends at exactly 1.2
            // times its size and an alpha of 0.2.
            const double puff = (i - 6) / double(CRASH_FRAMES - 7);
            tl.place(frame, placed("", smoke(), EFFECT + 1,
                                   scaledAbout(0.5 + puff * 0.7, 0.5 + puff * 0.7, 15, 24),
                                   rt::ColorTransform(1, 1, 1, 0.9 - puff * 0.7)));
        }
    }
    tl.action(first + CRASH_FRAMES - 1, Action::stop());
}

std::shared_ptr<const rt::Timeline> rideTimeline(int robot, const std::string& ride,
                                                 const View& v) {
    auto tl = std::make_shared<rt::Timeline>(1);
    // All rides but the frog use frames 1 and 2 for the ride, 3 for the jump back and 4 to 19 for
    // the crash.
    if (ride != "_Frog") {
        placeRider(*tl, 1, robot, ride, v, 0, 0);
        placeRider(*tl, 2, robot, ride, v, 1, 0);
        // frame 3 never shows: the ride keeps going round its two poses
        placeRider(*tl, 3, robot, ride, v, 0, 0);
        tl->action(3, Action::code([](rt::MovieClip& c) { c.gotoAndPlay(1); }));
        placeCrash(*tl, 4, robot, ride, v);
        return tl;
    }
    // the hop: crouch, spring up, land
    for (int frame = 1; frame <= RobotArt::FROG_HOP_END; ++frame) {
        const bool crouched = (frame >= 2 && frame <= 4) || frame >= 13;
        // Half a sine over the airborne frames: about 1.7 px on frames 5 and 12 and 4.9 px on 8
        // and 9. The lift is above 1 on all of them, so they show pose 2; frame 1 shows pose 0.
        const double lift = frame >= 5 && frame <= 12 ? 5 * std::sin((frame - 4) / 9.0 * M_PI) : 0;
        placeRider(*tl, frame, robot, ride, v, crouched ? 1 : lift > 1 ? 2 : 0, lift);
    }
    // past the hop the frog hops again: a walk is a row of hops, and a hop in progress when
    // the rider lets go is sent to rest by the game once it reaches HOP_END
    for (int frame = RobotArt::FROG_HOP_END + 1; frame < RobotArt::FROG_JUMP_START; ++frame)
        placeRider(*tl, frame, robot, ride, v, 0, 0);
    // This also keeps a playing hop out of the jump and the crash behind it; those frames are
    // reached only when the clip is sent there.
    tl->action(RobotArt::FROG_HOP_END + 1,
               Action::code([](rt::MovieClip& c) { c.gotoAndPlay(1); }));
    // the jump over a cell: a high arc, bigger at the top as it comes closer to the viewer
    constexpr int JUMP_FRAMES = 12;
    for (int i = 0; i < JUMP_FRAMES; ++i) {
        // Leaves out 0 and 1, so the frog is already about 3 px up on the first frame and still is
        // on the last.
        const double t = (i + 1) / double(JUMP_FRAMES + 1);
        const double arc = std::sin(t * M_PI);
        // The first two and last two frames use the crouched pose, the ones between the stretched
        // one.
        placeRider(*tl, RobotArt::FROG_JUMP_START + i, robot, ride, v, i < 2 || i > 9 ? 1 : 2,
                   14 * arc, 1 + 0.15 * arc);
    }
    // Needed because the crash starts on the very next frame.
    tl->action(RobotArt::FROG_JUMP_START + JUMP_FRAMES - 1, Action::stop());
    placeCrash(*tl, RobotArt::FROG_JUMP_START + JUMP_FRAMES, robot, ride, v);
    return tl;
}

// The shield is put at "hand2" as the first walk frame has it and then follows the off hand.
std::shared_ptr<const rt::Timeline> shieldTimeline(const View& v) {
    auto tl = std::make_shared<rt::Timeline>(RobotPainter::WALK_FRAMES);
    const rt::ChildFactory art =
        drawn([facing = v.facing](rt::Graphics& g) { RobotPainter::paintShield(g, facing); });
    // Flips about the shield's own origin, which sits on the hand, so MIRROR with its shift by the
    // cell's width would be wrong here.
    const rt::Matrix flip = v.mirrored ? rt::Matrix::scaling(-1, 1) : rt::Matrix();
    const auto rest = RobotPainter::walkPose(v.facing, 0).offHand;
    for (int frame = 1; frame <= RobotPainter::WALK_FRAMES; ++frame) {
        const auto at = RobotPainter::walkPose(v.facing, frame - 1).offHand;
        // Only the distance from the resting hand is added, as "hand2" already stands at that
        // point. The left view reverses its x part. The local name at hides the function at() in
        // this loop.
        const double dx = (at.x - rest.x) * (v.mirrored ? -1 : 1);
        tl->place(frame, placed("", art, 0, flip.then(moved(dx, at.y - rest.y))));
    }
    return tl;
}

// The screens' robot: a little hop, then it stands.
std::shared_ptr<const rt::Timeline> portraitTimeline(int robot) {
    constexpr int HOP_FRAMES = 12;
    auto tl = std::make_shared<rt::Timeline>(HOP_FRAMES);
    const View v{Facing::Down, false};
    const Parts& parts = partsOf(robot, v.facing);
    for (int frame = 1; frame <= HOP_FRAMES; ++frame) {
        // Half a sine over frames 1 to 8: on the floor at both ends, nearly 4 px up on frames 4
        // and 5. Frames 9 to 12 stand still. Body and feet share the offset; the shadow does not.
        const double hop = frame <= 8 ? 4 * std::sin((frame - 1) / 7.0 * M_PI) : 0;
        tl->place(frame, placed("", shadow(), SHADOW));
        for (bool right : {false, true}) {
            const auto f = RobotPainter::foot(v.facing, right, 1);
            tl->place(frame, placed(right ? "rightfoot" : "leftfoot", parts.foot,
                                    right ? RIGHT_FOOT : LEFT_FOOT, moved(f.x, f.y - hop)));
        }
        tl->place(frame, placed("bodyMc", parts.clothes, BODY, moved(0, -hop)));
    }
    tl->action(HOP_FRAMES, Action::stop());
    return tl;
}

// The invincibility intro: played once over the robot, then the code takes it away.
std::shared_ptr<const rt::Timeline> invincibilityTimeline() {
    constexpr int FRAMES = 20;
    auto tl = std::make_shared<rt::Timeline>(FRAMES);
    for (int frame = 1; frame <= FRAMES; ++frame) {
        // Dividing by FRAMES - 1 gives the painter exactly 0 on the first frame and 1 on the last.
        const double t = (frame - 1) / double(FRAMES - 1);
        tl->place(
            frame,
            placed("", drawn([t](rt::Graphics& g) { RobotPainter::paintInvincibilityBurst(g, t); }),
                   0));
    }
    tl->action(FRAMES, Action::stop());
    return tl;
}

template <class MakeTimeline>
void registerClip(const std::string& name, MakeTimeline make) {
    // The timeline lives inside the lambda, which is why it is mutable. A copy of the lambda taken
    // before the first call would build and keep a timeline of its own.
    rt::Library::registerSymbol(name,
                                [make, timeline = std::shared_ptr<const rt::Timeline>()]() mutable {
                                    if (!timeline) timeline = make();
                                    return std::make_shared<rt::MovieClip>(timeline);
                                });
}

}  // namespace

const std::vector<std::string>& RobotArt::facings() {
    static const std::vector<std::string> f{"_Up", "_Down", "_Left", "_Right"};
    return f;
}

const std::vector<std::string>& RobotArt::rides() {
    static const std::vector<std::string> r{"",        "_Plane", "_Car",
                                            "_Dragon", "_Frog",  "_Hoovercraft"};
    return r;
}

void RobotArt::registerSymbols() {
    for (int robot = 0; robot < RobotPainter::CHARACTERS; ++robot) {
        // Names are put together from suffixes: "_r0_Left" walks, "_r0_Car_Left" rides, "_r0_Dead"
        // is the knock-out and "_r0_Dead_Left" the fall to the left. The makers capture by value
        // because they run after these loops have ended.
        const std::string base = "_r" + std::to_string(robot);
        for (const auto& ride : rides()) {
            for (const auto& facing : facings()) {
                const View v = viewOf(facing);
                if (ride.empty())
                    registerClip(base + facing, [=] { return walkTimeline(robot, v); });
                else
                    registerClip(base + ride + facing,
                                 [=] { return rideTimeline(robot, ride, v); });
            }
        }
        registerClip(base + "_Dead", [=] { return deadTimeline(robot); });
        for (const auto& direction : facings())
            registerClip(base + "_Dead" + direction,
                         [=] { return fallTimeline(robot, viewOf(direction)); });
    }
    // The shield does not depend on the character, so four clips serve them all.
    for (const auto& facing : facings()) {
        const View v = viewOf(facing);
        registerClip("nombril" + facing, [=] { return shieldTimeline(v); });
    }
    registerClip("invincibityPlay", [] { return invincibilityTimeline(); });
}

std::shared_ptr<rt::MovieClip> RobotArt::makeRobotPicture() {
    // Built once, on the first call, with the portraits of all characters; each call then returns
    // a new clip on the same timeline.
    static const std::shared_ptr<const rt::Timeline> timeline = [] {
        auto tl = std::make_shared<rt::Timeline>(RobotPainter::CHARACTERS);
        for (int robot = 0; robot < RobotPainter::CHARACTERS; ++robot) {
            tl->place(robot + 1,
                      placed("robot" + std::to_string(robot), clipOf(portraitTimeline(robot)), 0));
            // Every frame stops, so the clip stays on the chosen robot, frame n + 1 for robot n,
            // while the portrait inside plays its hop on its own timeline.
            tl->action(robot + 1, Action::stop());
        }
        return tl;
    }();
    return std::make_shared<rt::MovieClip>(timeline);
}

}  // namespace art
