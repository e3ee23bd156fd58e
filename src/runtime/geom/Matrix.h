#pragma once
#include <cmath>

#include "runtime/geom/Point.h"
#include "runtime/geom/Rectangle.h"

namespace rt {

// A 2D affine transform: x' = a·x + c·y + tx, y' = b·x + d·y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Matrix() = default;
    Matrix(double a_, double b_, double c_, double d_, double tx_, double ty_)
        : a(a_), b(b_), c(c_), d(d_), tx(tx_), ty(ty_) {}

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Scale, then rotate (degrees), then translate: the transform of a display object.
    static Matrix fromTransform(double x, double y, double sx, double sy, double rotationDeg) {
        if (rotationDeg == 0) return {sx, 0, 0, sy, x, y};
        double r = rotationDeg * M_PI / 180.0;
        double cs = std::cos(r), sn = std::sin(r);
        return {cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
    }

    // Sets this to the gradient box of the original drawing API: the gradient square
    // (-819.2..819.2 on both axes) scaled to width x height, rotated (radians) and moved so that
    // it covers (tx, ty, width, height).
    void createGradientBox(double width, double height, double rotationRad = 0, double tx_ = 0,
                           double ty_ = 0) {
        double cs = std::cos(rotationRad), sn = std::sin(rotationRad);
        a = cs * width / 1638.4;
        b = sn * height / 1638.4;
        c = -sn * width / 1638.4;
        d = cs * height / 1638.4;
        tx = tx_ + width / 2;
        ty = ty_ + height / 2;
    }

    Point apply(const Point& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Point applyDelta(const Point& p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }

    // this, then `o` (points go through this first).
    Matrix then(const Matrix& o) const {
        return {a * o.a + b * o.c, a * o.b + b * o.d,          c * o.a + d * o.c,
                c * o.b + d * o.d, tx * o.a + ty * o.c + o.tx, tx * o.b + ty * o.d + o.ty};
    }
    Matrix inverted() const {
        double det = a * d - b * c;
        if (det == 0) return {0, 0, 0, 0, -tx, -ty};
        return {
            d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }
    // Bounds of a rectangle after this transform.
    Rectangle transformRect(const Rectangle& r) const {
        if (r.isEmpty()) return {};
        Point p[4] = {apply({r.x, r.y}), apply({r.right(), r.y}), apply({r.x, r.bottom()}),
                      apply({r.right(), r.bottom()})};
        double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
        for (auto& q : p) {
            l = std::fmin(l, q.x), t = std::fmin(t, q.y);
            rr = std::fmax(rr, q.x), bb = std::fmax(bb, q.y);
        }
        return {l, t, rr - l, bb - t};
    }
    bool isIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }
    bool operator==(const Matrix&) const = default;
};

}  // namespace rt
