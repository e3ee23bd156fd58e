/*
 * Holds an axis-aligned rectangle as a corner and a size, with the right and bottom edges derived
 * on demand. A width or height of zero or less counts as empty, and united() and intersection()
 * both build on that.
 */
#pragma once
#include <algorithm>

#include "runtime/geom/Point.h"

namespace rt {

struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    Rectangle() = default;
    Rectangle(double x_, double y_, double w, double h) : x(x_), y(y_), width(w), height(h) {}

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    // The left and top edges belong to the rectangle, the right and bottom do not: from x 0 with
    // width 10, 0 is inside and 10 is outside.
    bool contains(double px, double py) const {
        return px >= x && px < x + width && py >= y && py < y + height;
    }
    // The smallest rectangle holding both; an empty rectangle adds nothing.
    Rectangle united(const Rectangle& o) const {
        // Without this, an empty rectangle at (0, 0) would stretch the result to the origin.
        if (isEmpty()) return o;
        if (o.isEmpty()) return *this;
        double l = std::min(x, o.x), t = std::min(y, o.y);
        double r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
        return {l, t, r - l, b - t};
    }
    Rectangle intersection(const Rectangle& o) const {
        double l = std::max(x, o.x), t = std::max(y, o.y);
        double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        // Rectangles that only touch do not intersect: spans 0..10 and 10..20 give l = r = 10. The
        // empty result sits at (0, 0), not at the shared edge.
        if (r <= l || b <= t) return {};
        return {l, t, r - l, b - t};
    }
    bool operator==(const Rectangle&) const = default;
};

}  // namespace rt
