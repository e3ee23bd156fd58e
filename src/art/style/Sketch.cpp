/*
 * Builds paths and gradient fills on a Graphics. The path methods issue only moves, lines and
 * curves, and the two fill methods only begin a fill, so the caller sets styles before a path and
 * ends the fill after it; glow() alone runs the whole sequence. blob() passes hashed points to
 * smoothLoop(), and star() passes its points to polygon().
 */
#include "art/style/Sketch.h"

#include <cmath>

#include "runtime/display/Graphics.h"
#include "runtime/geom/Matrix.h"

namespace art {

double Sketch::hash(int a, int b, int salt) {
    std::uint32_t h = static_cast<std::uint32_t>(a) * 0x9E3779B1u ^
                      static_cast<std::uint32_t>(b) * 0x85EBCA77u ^
                      static_cast<std::uint32_t>(salt) * 0xC2B2AE3Du;
    // Folding high bits down between the multiplications lets them reach the low 24 bits kept at
    // the end.
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    // The largest result is 16777215 / 16777216, so 1 is never reached.
    return (h & 0xFFFFFF) / double(0x1000000);
}

double Sketch::spread(int a, int b, int salt, double lo, double hi) {
    return lo + (hi - lo) * hash(a, b, salt);
}

void Sketch::polygon(rt::Graphics& g, const std::vector<rt::Point>& points) {
    if (points.size() < 2) return;
    g.moveTo(points[0].x, points[0].y);
    for (std::size_t i = 1; i < points.size(); ++i) g.lineTo(points[i].x, points[i].y);
    g.lineTo(points[0].x, points[0].y);
}

void Sketch::smoothLoop(rt::Graphics& g, const std::vector<rt::Point>& points) {
    const std::size_t n = points.size();
    if (n < 3) return;
    auto mid = [&](std::size_t i) {
        const rt::Point& a = points[i % n];
        const rt::Point& b = points[(i + 1) % n];
        return rt::Point{(a.x + b.x) / 2, (a.y + b.y) / 2};
    };
    const rt::Point start = mid(0);
    g.moveTo(start.x, start.y);
    // Each point is the control of a curve between the midpoints of its two edges, so neighbouring
    // curves meet along an edge without a corner. The last round, i = n, wraps to point 0 and ends
    // on the starting midpoint.
    for (std::size_t i = 1; i <= n; ++i) {
        const rt::Point& c = points[i % n];
        const rt::Point m = mid(i);
        g.curveTo(c.x, c.y, m.x, m.y);
    }
}

void Sketch::blob(rt::Graphics& g, double cx, double cy, double rx, double ry, int seed,
                  double roughness) {
    constexpr int LUMPS = 9;
    std::vector<rt::Point> pts;
    for (int i = 0; i < LUMPS; ++i) {
        // Lumps stand about 0.698 rad apart and the shift stays below 0.4, so the points keep
        // their order round the centre. The differing salts make angle and radius vary
        // independently.
        const double a = i * 2 * M_PI / LUMPS + hash(seed, i, 7) * 0.4;
        // A roughness of 0.25 gives factors from 0.75 up to 1.25.
        const double k = 1 - roughness + 2 * roughness * hash(seed, i, 11);
        pts.push_back({cx + std::cos(a) * rx * k, cy + std::sin(a) * ry * k});
    }
    smoothLoop(g, pts);
}

void Sketch::polyline(rt::Graphics& g, const std::vector<rt::Point>& points) {
    if (points.empty()) return;
    g.moveTo(points[0].x, points[0].y);
    for (std::size_t i = 1; i < points.size(); ++i) g.lineTo(points[i].x, points[i].y);
}

void Sketch::verticalFill(rt::Graphics& g, double y0, double y1, Palette::Rgb top,
                          Palette::Rgb bottom, double alpha) {
    rt::Matrix m;
    // After the quarter turn the colour varies only with y, so an x origin of 0 suits shapes
    // anywhere across.
    m.createGradientBox(y1 - y0, y1 - y0, M_PI / 2, 0, y0);
    g.beginGradientFill(rt::GradientType::Linear, {top, bottom}, {alpha, alpha}, {0, 255}, m);
}

void Sketch::radialFill(rt::Graphics& g, double cx, double cy, double r, Palette::Rgb inner,
                        Palette::Rgb outer, double innerAlpha, double outerAlpha) {
    rt::Matrix m;
    m.createGradientBox(2 * r, 2 * r, 0, cx - r, cy - r);
    g.beginGradientFill(rt::GradientType::Radial, {inner, outer}, {innerAlpha, outerAlpha},
                        {0, 255}, m);
}

void Sketch::glow(rt::Graphics& g, double cx, double cy, double r, Palette::Rgb colour,
                  double alpha) {
    // Clears any line style left by earlier drawing, which would put a rim on the faded edge.
    g.lineStyle();
    radialFill(g, cx, cy, r, colour, colour, alpha, 0);
    g.drawCircle(cx, cy, r);
    g.endFill();
}

void Sketch::star(rt::Graphics& g, double cx, double cy, double outer, double inner) {
    std::vector<rt::Point> pts;
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        // Even steps are tips and odd ones notches, 36 degrees apart, with the first tip at cy -
        // outer.
        const double r = i % 2 ? inner : outer;
        pts.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
    }
    polygon(g, pts);
}

}  // namespace art
