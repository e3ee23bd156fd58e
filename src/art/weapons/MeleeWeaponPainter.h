#pragma once

namespace rt {
class Graphics;
}

namespace art {

// Vector drawing of the melee weapons. Each piece is drawn pointing right (+x) from its grip
// at (0, 0); the clips turn or mirror it for the other facings.
class MeleeWeaponPainter {
public:
    // The hammer's length from the grip to the far face of its head at scale 1.
    static constexpr double HAMMER_LENGTH = 13;
    // The head's centre along the handle, and how far its faces stand off the handle's line.
    static constexpr double HEAD_CENTRE = HAMMER_LENGTH - 3.5;
    static constexpr double HEAD_FACE = 7;
    // The glove's length from the wrist to the knuckles.
    static constexpr double GLOVE_LENGTH = 10;

    // A mallet: wooden handle along +x, the steel head with red faces across its end.
    static void hammer(rt::Graphics& g);
    // A boxing glove with its cuff at (0, 0) and knuckles to the right; `squash` in [0, 1]
    // flattens it against what it hits.
    static void glove(rt::Graphics& g, double squash = 0);
    // The coiled arm of the power fist from x = 0 to x = `length` along y = 0.
    static void spring(rt::Graphics& g, double length);
    // A swoosh of a swing: an arc of radius r about (0, 0) from `from` to `to` degrees.
    static void swoosh(rt::Graphics& g, double r, double from, double to, double alpha);
    // Three speed lines trailing left from x = 0 behind something shooting right.
    static void speedLines(rt::Graphics& g, double alpha);
    // The bang of a blow at (0, 0), t in [0, 1]: a star burst, dust and little stars.
    static void impact(rt::Graphics& g, double t);
};

}  // namespace art
