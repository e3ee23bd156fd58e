#pragma once
#include <cstdint>
#include <vector>

#include "art/style/Palette.h"
#include "runtime/geom/Point.h"

namespace rt {
class Graphics;
}

namespace art {

// Lower-level drawing steps the painters of floors, walls and hazards share: polygons, soft
// blobs, gradients and a repeatable scatter. The scatter is a hash of its arguments, so a
// pattern comes out the same at every draw (it is art, not the game's random source).
class Sketch {
public:
    // A value in [0, 1) fixed by the three numbers.
    static double hash(int a, int b, int salt = 0);
    // hash() mapped to lo .. hi.
    static double spread(int a, int b, int salt, double lo, double hi);

    // A closed polygon in the current fill and line style.
    static void polygon(rt::Graphics& g, const std::vector<rt::Point>& points);
    // A closed smooth loop through the midpoints of `points` (a rounded polygon).
    static void smoothLoop(rt::Graphics& g, const std::vector<rt::Point>& points);
    // A rounded irregular blob round (cx, cy), its lumps fixed by `seed`.
    static void blob(rt::Graphics& g, double cx, double cy, double rx, double ry, int seed,
                     double roughness = 0.25);
    // An open polyline in the current line style.
    static void polyline(rt::Graphics& g, const std::vector<rt::Point>& points);

    // Starts a fill that runs from `top` at y0 to `bottom` at y1.
    static void verticalFill(rt::Graphics& g, double y0, double y1, Palette::Rgb top,
                             Palette::Rgb bottom, double alpha = 1);
    // Starts a radial fill centred on (cx, cy) from `inner` to `outer` (alphas at each end).
    static void radialFill(rt::Graphics& g, double cx, double cy, double r, Palette::Rgb inner,
                           Palette::Rgb outer, double innerAlpha = 1, double outerAlpha = 1);
    // A soft glow disc: `colour` at `alpha` in the middle fading to nothing at r.
    static void glow(rt::Graphics& g, double cx, double cy, double r, Palette::Rgb colour,
                     double alpha);
    // A five-pointed star.
    static void star(rt::Graphics& g, double cx, double cy, double outer, double inner);
};

}  // namespace art
