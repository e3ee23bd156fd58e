#pragma once
#include <cstdint>
#include <string>

namespace rt {
class Graphics;
}

namespace art {

// Vector drawing of the robot characters, in the coordinates of a 30 x 30 board cell with its
// registration at the top-left. Every character, facing, outfit and walk pose comes out of the
// same few functions, parameterised by the look; the left facing is the right one mirrored by
// the clip that places it.
class RobotPainter {
public:
    enum class Facing { Up, Down, Side };

    struct Look {
        int robot = 0;  // character 0..5: colour and head shape
        Facing facing = Facing::Down;
        int cloth = 0;      // 0 base look, 1 hat, 2 cape, 3 crown, 4 helmet, 5 scarf, 6 armour
        bool hands = true;  // false when the clip draws the swinging hands itself
    };

    static constexpr int CHARACTERS = 6;
    static constexpr int CLOTHES = 7;
    // Frames of one walk cycle: two steps of four frames.
    static constexpr int WALK_FRAMES = 8;

    // The character's paint colour.
    static std::uint32_t colour(int robot);

    // Soft ground shadow under the feet.
    static void paintShadow(rt::Graphics& g);
    // One foot centred on (0, 0); `kick` draws the kicking shoe.
    static void paintFoot(rt::Graphics& g, int robot, Facing facing, bool kick);
    // Torso, arms, head and outfit.
    static void paintBody(rt::Graphics& g, const Look& look);
    // One hand centred on (0, 0).
    static void paintHand(rt::Graphics& g, int robot);
    // A ride under the robot, in two layers: behind the rider and in front of it. Rides:
    // "_Plane" motorcycle, "_Car", "_Dragon", "_Frog". `pose` is the walk pose (0 or 1; the frog
    // also has 2, the leap).
    static void paintRide(rt::Graphics& g, const std::string& ride, Facing facing, int pose,
                          bool front);
    // The crash of a ride: a bang centred on (0, 0), and piece 0..2 of what flies off.
    static void paintCrashBurst(rt::Graphics& g);
    static void paintDebris(rt::Graphics& g, const std::string& ride, int piece);
    // How far a ride lifts its rider.
    static double riderLift(const std::string& ride);
    // The shield held in the off hand, centred on (0, 0).
    static void paintShield(rt::Graphics& g, Facing facing);

    // The invincibility burst around the robot at phase t in [0, 1]: a see-through ring of
    // light that opens out, with sparkles on it.
    static void paintInvincibilityBurst(rt::Graphics& g, double t);

    // Where the hands are (cell coordinates), for the held-art anchors.
    struct Anchor {
        double x, y;
    };
    static Anchor hand(Facing facing);
    static Anchor offHand(Facing facing);
    // Where the feet stand for a walk pose (0 or 1); `front` is the foot nearer the viewer in
    // the side view.
    static Anchor foot(Facing facing, bool right, int pose);

    // Where feet and hands are on frame `frame` (0 .. WALK_FRAMES - 1) of the walk, and how far
    // the body rises. Frame 0 is a stance with both feet down; each hand swings against the foot
    // of its side; the body is highest while one foot passes the other.
    struct WalkPose {
        Anchor leftFoot, rightFoot, hand, offHand;
        double bob;
    };
    static WalkPose walkPose(Facing facing, int frame);
};

}  // namespace art
