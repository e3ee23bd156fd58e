/*
 * Holds an x and y pair, zero by default, with its length and exact comparison.
 */
#pragma once
#include <cmath>

namespace rt {

struct Point {
    double x = 0;
    double y = 0;
    Point() = default;
    Point(double x_, double y_) : x(x_), y(y_) {}
    double length() const { return std::hypot(x, y); }
    bool operator==(const Point&) const = default;
};

}  // namespace rt
