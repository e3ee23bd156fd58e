/*
 * Builds the held, firing and projectile clips of the ranged weapons as timelines and registers
 * their builders under linkage names. A builder turns its facing suffix into an Aim, draws the art
 * pointing right, and composes the Aim's matrix with an offset to the hand or the cell's centre.
 * Clips played in the robot's container first subtract the position at which the game places them,
 * so their coordinates start from the robot's cell. The builders keep no common state except the
 * jet timeline that the four facings of one jet weapon share.
 */
#include "art/weapons/RangedWeaponArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "art/robots/RobotPainter.h"
#include "art/style/Palette.h"
#include "art/style/SymbolKit.h"
#include "art/weapons/RangedWeaponPainter.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Timeline.h"

namespace art {

namespace {

using P = RangedWeaponPainter;
using Action = rt::Timeline::FrameAction;
using Facing = RobotPainter::Facing;

// These suffixes end the registered names and are also what aimOf compares against, so a spelling
// changed here must change there too.
const char* const FACINGS[] = {"_Up", "_Down", "_Left", "_Right"};

// How a facing turns the art drawn pointing right, and where the robot's hand is for it.
struct Aim {
    // Left and right both use the Side pose; `mirrored` tells them apart.
    Facing body;
    bool mirrored;
    rt::Matrix turn;
    rt::Point step;  // one cell along the facing
};

// The up and down matrices are quarter turns: up sends (1, 0) to (0, -1), with y growing downward.
// Left is a flip and not a half turn, so the top of a gun stays on top. A suffix that matches none
// of the three is treated as right.
Aim aimOf(const std::string& facing) {
    if (facing == "_Up") return {Facing::Up, false, {0, -1, 1, 0, 0, 0}, {0, -1}};
    if (facing == "_Down") return {Facing::Down, false, {0, 1, -1, 0, 0, 0}, {0, 1}};
    if (facing == "_Left") return {Facing::Side, true, rt::Matrix::scaling(-1, 1), {-1, 0}};
    return {Facing::Side, false, {}, {1, 0}};
}

// The hand on the first walk frame, in the robot's cell.
rt::Point handOf(const Aim& aim) {
    const auto h = RobotPainter::hand(aim.body);
    // The side pose faces right, so for left the hand is reflected across the 30 pixel cell: x =
    // 20 would become 10.
    return {aim.mirrored ? 30 - h.x : h.x, h.y};
}

// How far the hand has swung from its first-frame place on walk frame `frame` (1-based).
rt::Point swingOf(const Aim& aim, int frame) {
    // Walk poses count from 0 and timeline frames from 1, so frame 1 compares the rest pose with
    // itself and gives no offset. Only x changes sign for left, as a flip leaves the vertical bob
    // alone.
    const auto rest = RobotPainter::walkPose(aim.body, 0).hand;
    const auto at = RobotPainter::walkPose(aim.body, frame - 1).hand;
    return {(at.x - rest.x) * (aim.mirrored ? -1 : 1), at.y - rest.y};
}

rt::ChildFactory anchor() {
    // An empty sprite draws nothing; it only marks a position under the name it is placed with.
    return rt::ChildFactory([] { return std::make_shared<rt::Sprite>(); });
}

// --- held art: the piece follows the hand through the walk; a gun's muzzle is "gunpoint".

std::shared_ptr<const rt::Timeline> heldTimeline(const std::string& facing,
                                                 const SymbolKit::Paint& paint,
                                                 const rt::Point* muzzle) {
    const Aim aim = aimOf(facing);
    auto tl = std::make_shared<rt::Timeline>(RobotPainter::WALK_FRAMES);
    // One drawing serves all the walk frames, as only its matrix differs from frame to frame.
    const auto art = SymbolKit::drawn(paint);
    for (int frame = 1; frame <= RobotPainter::WALK_FRAMES; ++frame) {
        const rt::Point d = swingOf(aim, frame);
        // The turn comes first because the swing is measured in the cell's axes and is already
        // mirrored; translating first would rotate or flip the swing as well.
        tl->place(frame,
                  SymbolKit::placed("", art, 0, aim.turn.then(rt::Matrix::translation(d.x, d.y))));
    }
    // A null muzzle means the clip gets no "gunpoint" child, as for the thrown weapons, the
    // launcher and the speedgun.
    if (muzzle) {
        // Where the shot leaves while the gun stands still (the code sends it to frame 1).
        const rt::Point at = aim.turn.apply(*muzzle);
        // The anchor spans the whole walk at one place and takes no swing offset, unlike the gun
        // drawn below it.
        tl->placeSpan(
            1, RobotPainter::WALK_FRAMES,
            SymbolKit::placed("gunpoint", anchor(), 1, rt::Matrix::translation(at.x, at.y)));
    }
    return tl;
}

void registerHeld() {
    // The builders hand out the addresses of these points and can run after registerHeld has
    // returned, so the points must be static.
    static const rt::Point laserMuzzle{P::LASER_MUZZLE_X, P::LASER_MUZZLE_Y};
    static const rt::Point flamerMuzzle{P::FLAMER_MUZZLE_X, P::FLAMER_MUZZLE_Y};
    for (const char* f : FACINGS) {
        // The suffix is copied into each closure, which then does not depend on the loop variable.
        const std::string facing = f;
        SymbolKit::registerClip("Grenade" + facing, [facing] {
            return heldTimeline(
                facing, [](rt::Graphics& g) { P::grenade(g, 3.4); }, nullptr);
        });
        SymbolKit::registerClip("ninjial" + facing, [facing] {
            return heldTimeline(
                facing, [](rt::Graphics& g) { P::shuriken(g, 4.6, 12); }, nullptr);
        });
        SymbolKit::registerClip("launcher" + facing, [facing] {
            return heldTimeline(
                facing, [](rt::Graphics& g) { P::launcherTube(g, 0); }, nullptr);
        });
        SymbolKit::registerClip("lasergun" + facing, [facing] {
            return heldTimeline(facing, &P::laserGun, &laserMuzzle);
        });
        SymbolKit::registerClip("thrower" + facing, [facing] {
            return heldTimeline(facing, &P::flameGun, &flamerMuzzle);
        });
        SymbolKit::registerClip("speedgun" + facing,
                                [facing] { return heldTimeline(facing, &P::speedGun, nullptr); });
    }
}

// --- the play clips, placed by the code at the weapon's play position in the robot's
// container; these are those positions, so the art starts at the hand.

rt::Point grenadePlayPos(const std::string& facing) {
    // These are subtracted from cell coordinates, so a change to the game's position must be
    // matched here or the throw starts beside the hand. The last return serves down.
    if (facing == "_Left") return {10, -15};
    if (facing == "_Right") return {-10, -15};
    if (facing == "_Up") return {15, -15};
    return {15, 0};
}

rt::Point launcherPlayPos(const std::string& facing) {
    if (facing == "_Up") return {20, 3};
    if (facing == "_Down") return {0, 3};
    // Left and right share this position.
    return {-5, -5};
}

// The lob: from the hand up in an arc and down on the middle of the cell two ahead, spinning,
// its shadow sliding along the floor below it.
std::shared_ptr<const rt::Timeline> grenadeThrowTimeline(const std::string& facing) {
    const Aim aim = aimOf(facing);
    const rt::Point origin = grenadePlayPos(facing);
    const rt::Point hand = handOf(aim);
    // Subtracting the origin moves a point from the robot's cell into the clip's own coordinates.
    const rt::Point from{hand.x - origin.x, hand.y - origin.y};
    // Cells are 30 pixels wide with their middle at 15, so two cells ahead is 60 further. Facing
    // right this gives (15 + 60 + 10, 15 + 15) = (85, 30).
    const rt::Point to{15 + 60 * aim.step.x - origin.x, 15 + 60 * aim.step.y - origin.y};
    constexpr int FLIGHT = RangedWeaponArt::GRENADE_GONE_FRAME - 1;
    auto tl = std::make_shared<rt::Timeline>(RangedWeaponArt::GRENADE_THROW_FRAMES);
    for (int frame = 1; frame <= FLIGHT; ++frame) {
        // u runs from 0 on the first frame to exactly 1 on the last flight frame, which needs a
        // flight of at least two frames.
        const double u = (frame - 1) / double(FLIGHT - 1);
        const double x = from.x + (to.x - from.x) * u, y = from.y + (to.y - from.y) * u;
        // The sine is 0 at both ends, so the lob leaves from the hand and lands on the target,
        // rising 22 pixels halfway.
        const double lift = 22 * std::sin(u * M_PI);
        const double size = 1 + 0.35 * std::sin(u * M_PI);
        // The shadow follows the straight path without the lift, from 8 pixels below the hand to 6
        // below the landing point.
        const double groundY = y + 8 - 2 * u;
        tl->place(frame,
                  SymbolKit::placed("", SymbolKit::drawn([x, groundY, size](rt::Graphics& g) {
                                        // The shadow spreads and pales as the grenade rises: at
                                        // the top it is 1.35 times as wide and its opacity falls
                                        // from 0.22 to about 0.16.
                                        g.beginFill(0x000000, 0.22 / size);
                                        g.drawEllipse(x - 4.5 * size, groundY - 1.6, 9 * size, 3.2);
                                        g.endFill();
                                    }),
                                    0));
        // Growth and spin, 38 degrees a frame, act about the grenade's own centre because the move
        // along the path is applied after them.
        const rt::Matrix spin = rt::Matrix::fromTransform(0, 0, size, size, frame * 38.0);
        tl->place(frame, SymbolKit::placed(
                             "", SymbolKit::drawn([](rt::Graphics& g) { P::grenade(g, 4.6); }), 1,
                             spin.then(rt::Matrix::translation(x, y - lift))));
    }
    // The clip removes itself on the frame right after the landing; no art is placed from that
    // frame on.
    tl->action(RangedWeaponArt::GRENADE_GONE_FRAME, Action::removeFromParent());
    return tl;
}

// The launch: the tube levelled at the hand, then the kick and the blast at its muzzle.
std::shared_ptr<const rt::Timeline> launchTimeline(const std::string& facing) {
    const Aim aim = aimOf(facing);
    const rt::Point origin = launcherPlayPos(facing);
    const rt::Point hand = handOf(aim);
    // Turning about the grip and then moving to the hand keeps the grip in the hand for each
    // facing.
    const rt::Matrix atHand =
        aim.turn.then(rt::Matrix::translation(hand.x - origin.x, hand.y - origin.y));
    constexpr int N = RangedWeaponArt::LAUNCH_FRAMES, KICK = 7;
    auto tl = std::make_shared<rt::Timeline>(N);
    for (int frame = 1; frame <= N; ++frame) {
        // The kick is 3 on frame 7 and then decays by a factor of about 0.55 a frame: 1.65 on
        // frame 8, 0.9 on frame 9.
        const double recoil = frame < KICK ? 0 : 3 * std::exp(-(frame - KICK) * 0.6);
        // The tube settles over the first four frames; its offset of 2 * (1 - raise) goes 1.5, 1,
        // 0.5, 0. It is applied before the turn, so it runs across the barrel, which is sideways
        // when aiming up or down.
        const double raise = frame < KICK ? std::min(1.0, frame / 4.0) : 1;
        tl->place(frame,
                  SymbolKit::placed("", SymbolKit::drawn([recoil](rt::Graphics& g) {
                                        P::launcherTube(g, recoil);
                                    }),
                                    0, rt::Matrix::translation(0, 2 * (1 - raise)).then(atHand)));
        // The blast opens on frame 6, one frame ahead of the kick, and its t reaches 1 on the last
        // frame. It sits 15 units along the barrel from the hand.
        if (frame >= KICK - 1) {
            const double t = (frame - (KICK - 1)) / double(N - KICK + 1);
            tl->place(frame, SymbolKit::placed("", SymbolKit::drawn([t](rt::Graphics& g) {
                                                   P::muzzleBlast(g, t);
                                               }),
                                               1, rt::Matrix::translation(15, 0).then(atHand)));
        }
    }
    return tl;
}

std::shared_ptr<const rt::Timeline> chargeTimeline() {
    constexpr int N = RangedWeaponArt::CHARGE_FRAMES;
    auto tl = std::make_shared<rt::Timeline>(N);
    for (int frame = 1; frame <= N; ++frame) {
        // The charge is full from frame N - 2, so the last three frames hold it at 1. The frame
        // number is passed separately and keeps advancing during that hold.
        const double t = std::min(1.0, (frame - 1) / double(N - 3));
        tl->place(frame, SymbolKit::placed("", SymbolKit::drawn([t, frame](rt::Graphics& g) {
                                               P::laserCharge(g, t, frame);
                                           }),
                                           0));
    }
    return tl;
}

// The beam pieces, one per frame: right 1-3, down 6-4, up 9-7, left 10-12 (start, middle,
// end). Right and down run the positive way from their registration, left and up the negative.
std::shared_ptr<const rt::Timeline> beamTimeline() {
    auto tl = std::make_shared<rt::Timeline>(12);
    const SymbolKit::Paint start = &P::beamStart, middle = &P::beamMiddle, end = &P::beamEnd;
    // Down and up list their frames in reverse, so frame 4 is down's end piece and frame 6 its
    // start. Together the rows fill each of the 12 frames once.
    const struct {
        const char* facing;
        int start, middle, end;
    } sets[] = {{"_Right", 1, 2, 3}, {"_Down", 6, 5, 4}, {"_Up", 9, 8, 7}, {"_Left", 10, 11, 12}};
    for (const auto& s : sets) {
        // The pieces are turned about the registration point without an offset, which is why up
        // and left extend into negative coordinates.
        const rt::Matrix turn = aimOf(s.facing).turn;
        tl->place(s.start, SymbolKit::placed("", SymbolKit::drawn(start), 0, turn));
        tl->place(s.middle, SymbolKit::placed("", SymbolKit::drawn(middle), 0, turn));
        tl->place(s.end, SymbolKit::placed("", SymbolKit::drawn(end), 0, turn));
    }
    return tl;
}

std::shared_ptr<const rt::Timeline> jetTimeline(const RangedWeaponArt::Jet& jet) {
    auto tl = std::make_shared<rt::Timeline>(jet.frames);
    for (int frame = 1; frame <= jet.frames; ++frame) {
        // The length rises as a power of the growth and stays at `reach` once frame reaches
        // `grow`. An ease below 1 makes the start quicker: with grow 9 and ease 0.85, frame 3
        // already has about 0.39 of the reach, not a third. The frame number goes to the paint
        // too, so frames of equal length can still differ.
        const double length =
            jet.reach * std::pow(std::min(1.0, frame / double(jet.grow)), jet.ease);
        tl->place(frame,
                  SymbolKit::placed(
                      "", SymbolKit::drawn([paint = jet.paint, length, frame](rt::Graphics& g) {
                          paint(g, length, frame);
                      }),
                      0));
    }
    return tl;
}

// --- shots, drawn in their 30 x 30 cell: frames 1 right, 2 up, 3 left, 4 down.

const char* const SHOT_FACINGS[] = {"_Right", "_Up", "_Left", "_Down"};

std::shared_ptr<const rt::Timeline> starTimeline() {
    // Four steps of 22.5 degrees make a quarter turn per loop.
    constexpr int SPIN = 4;
    auto spin = std::make_shared<rt::Timeline>(SPIN);
    for (int frame = 1; frame <= SPIN; ++frame)
        spin->place(frame, SymbolKit::placed("", SymbolKit::drawn([frame](rt::Graphics& g) {
                                                 P::shuriken(g, 8.5, frame * 22.5);
                                             }),
                                             0));
    // The outer frame selects the direction, while the nested clip runs its own frames and keeps
    // spinning whichever outer frame is shown.
    auto tl = std::make_shared<rt::Timeline>(4);
    const rt::Matrix centre = rt::Matrix::translation(15, 15);
    for (int i = 0; i < 4; ++i) {
        const rt::Matrix turn = aimOf(SHOT_FACINGS[i]).turn.then(centre);
        // The streak is moved 5 back before the turn, so it trails the flight: its origin is (10,
        // 15) flying right and (15, 20) flying up. The star above it is only centred, not turned.
        tl->place(i + 1, SymbolKit::placed(
                             "", SymbolKit::drawn([](rt::Graphics& g) { P::streak(g, 16, 0.8); }),
                             0, rt::Matrix::translation(-5, 0).then(turn)));
        tl->place(i + 1, SymbolKit::placed("", SymbolKit::clipOf(spin), 1, centre));
    }
    return tl;
}

std::shared_ptr<const rt::Timeline> rocketTimeline() {
    constexpr int FLICKER = 3;
    auto fire = std::make_shared<rt::Timeline>(FLICKER);
    for (int frame = 1; frame <= FLICKER; ++frame)
        fire->place(
            frame,
            SymbolKit::placed(
                "", SymbolKit::drawn([frame](rt::Graphics& g) { P::exhaust(g, frame * 2.0); }), 0));
    auto tl = std::make_shared<rt::Timeline>(4);
    for (int i = 0; i < 4; ++i) {
        const rt::Matrix turn = aimOf(SHOT_FACINGS[i]).turn.then(rt::Matrix::translation(15, 15));
        const rt::Matrix big = rt::Matrix::scaling(1.3, 1.3);
        // The offset comes before the scaling, so the flame sits 9 * 1.3 = 11.7 pixels behind the
        // rocket's centre and keeps its place on the hull if the scale changes. Its lower depth
        // puts it beneath the rocket.
        tl->place(i + 1, SymbolKit::placed("", SymbolKit::clipOf(fire), 0,
                                           rt::Matrix::translation(-9, 0).then(big).then(turn)));
        tl->place(i + 1, SymbolKit::placed("", SymbolKit::drawn(&P::rocket), 1, big.then(turn)));
    }
    return tl;
}

}  // namespace

rt::Matrix RangedWeaponArt::turnOf(const std::string& facing) {
    return aimOf(facing).turn;
}

rt::Point RangedWeaponArt::handOf(const std::string& facing) {
    // The qualification is needed: inside the class the plain name finds this member, which takes
    // a string, and hides the function that takes an Aim.
    return art::handOf(aimOf(facing));
}

void RangedWeaponArt::registerJetPlay(const std::string& name, const Jet& jet) {
    // Built once, on the first use of any facing's clip.
    auto shared = std::make_shared<std::shared_ptr<const rt::Timeline>>();
    // Each closure copies `jet` and the outer pointer, so the four facings see the same inner
    // timeline and the caller's Jet need not outlive the call.
    for (const char* f : FACINGS) {
        const std::string facing = f;
        SymbolKit::registerClip(name + facing + "_Play", [facing, jet, shared] {
            // Whichever facing is built first fills the holder; the others reuse its frames, since
            // only the turn differs.
            if (!*shared) *shared = jetTimeline(jet);
            auto tl = std::make_shared<rt::Timeline>(1);
            // The flame plays in a nested clip named "fire_Play", so stopping the one-frame
            // wrapper does not fix the flame on a frame.
            tl->place(1, SymbolKit::placed("fire_Play", SymbolKit::clipOf(*shared), 0,
                                           aimOf(facing).turn));
            tl->action(1, Action::stop());
            return tl;
        });
    }
}

std::shared_ptr<const rt::Timeline> RangedWeaponArt::heldClip(const std::string& facing,
                                                              const SymbolKit::Paint& paint,
                                                              const rt::Point* muzzle) {
    // The muzzle is read before this returns and its pointer is not kept, so it has to be valid
    // only during the call.
    return heldTimeline(facing, paint, muzzle);
}

void RangedWeaponArt::registerSymbols() {
    registerHeld();
    // The flame grows over its first frames to its full reach and burns on there.
    registerJetPlay("thrower", {FLAME_FRAMES, 9, P::FLAME_REACH, 0.85, &P::flameJet});
    for (const char* f : FACINGS) {
        const std::string facing = f;
        SymbolKit::registerClip("Grenade" + facing + "_Play",
                                [facing] { return grenadeThrowTimeline(facing); });
        SymbolKit::registerClip("launcher" + facing + "_Play",
                                [facing] { return launchTimeline(facing); });
    }
    // These four are registered once, without a facing suffix: the beam and the two shots hold
    // their directions as frames, and the charge is drawn unturned.
    SymbolKit::registerClip("lasergun_Play", &chargeTimeline);
    SymbolKit::registerClip("laserCartoon", &beamTimeline);
    SymbolKit::registerClip("ninjialBomb_fire", &starTimeline);
    SymbolKit::registerClip("launcherBomb", &rocketTimeline);
}

}  // namespace art
