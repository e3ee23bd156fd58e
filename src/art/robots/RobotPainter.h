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
        int cloth = 0;  // 0 base look, 1 hat, 2 cape, 3 crown, 4 helmet, 5 scarf, 6 armour
    };

    static constexpr int CHARACTERS = 6;
    static constexpr int CLOTHES = 7;

    // The character's paint colour.
    static std::uint32_t colour(int robot);

    // Soft ground shadow under the feet.
    static void paintShadow(rt::Graphics& g);
    // One foot centred on (0, 0); `kick` draws the kicking shoe.
    static void paintFoot(rt::Graphics& g, int robot, Facing facing, bool kick);
    // Torso, arms, head and outfit.
    static void paintBody(rt::Graphics& g, const Look& look);
    // A ride under the robot, in two layers: behind the rider and in front of it. Rides:
    // "_Plane" motorcycle, "_Car", "_Dragon", "_Frog". `pose` is the walk pose (0 or 1).
    static void paintRide(rt::Graphics& g, const std::string& ride, Facing facing, int pose,
                          bool front);
    // How far a ride lifts its rider.
    static double riderLift(const std::string& ride);
    // The shield held in the off hand, centred on (0, 0).
    static void paintShield(rt::Graphics& g, Facing facing);

    // The invincibility burst around the robot at phase t in [0, 1]: a rainbow ring that
    // widens and twinkling stars, centred on the robot.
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
};

}  // namespace art
