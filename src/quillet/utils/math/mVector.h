#pragma once
#include <string>

#include "quillet/utils/QuilletUtilsVersion.h"

namespace quillet {

// A 2-D vector. Angles are in degrees unless the name says radians. Operations without "Equals"
// return a new vector and leave this one as it is; the "Equals" ones change this vector and
// return it.
class mVector {
public:
    static constexpr const char* VERSION = quillet_utils_internal::VERSION;
    static const double PI_OVER_ONE_EIGHTY;

    double x = 0.0;
    double y = 0.0;

    mVector() = default;
    mVector(double px, double py) : x(px), y(py) {}

    mVector plus(const mVector& v) const { return {x + v.x, y + v.y}; }
    mVector minus(const mVector& v) const { return {x - v.x, y - v.y}; }
    mVector times(const mVector& v) const { return {x * v.x, y * v.y}; }
    mVector mult(double s) const { return {x * s, y * s}; }
    // A divisor of 0 counts as 0.0001, so the result stays finite.
    mVector div(double s) const;
    mVector negate() const { return {-x, -y}; }
    mVector getNormal() const { return {-y, x}; }
    // A zero vector's length counts as 0.0001.
    mVector normalize() const;
    mVector clone() const { return *this; }
    mVector rotateAngle(double degrees) const;
    mVector rotateRadian(double radians) const;
    mVector rotateAngleForTarget(double degrees, const mVector& centre) const;
    mVector rotateRadianForTarget(double radians, const mVector& centre) const;

    mVector& plusEquals(const mVector& v);
    mVector& minusEquals(const mVector& v);
    mVector& multEquals(double s);
    mVector& divEquals(double s);
    mVector& copyFrom(const mVector& v);
    mVector& rotateAngleEquals(double degrees);
    mVector& rotateRadianEquals(double radians);
    mVector& rotateAngleForTargetEquals(double degrees, const mVector& centre);
    mVector& rotateRadianForTargetEquals(double radians, const mVector& centre);
    void negateEquals();
    void setTo(double px, double py);

    double dot(const mVector& v) const { return x * v.x + y * v.y; }
    double cross(const mVector& v) const { return x * v.y - y * v.x; }
    double distance(const mVector& v) const { return minus(v).length(); }
    double radianBetween(const mVector& v) const;
    double angleBetween(const mVector& v) const;

    double length() const;
    // Scales to `len`; a zero vector becomes (len, 0).
    void length(double len);
    double angle() const;
    // Keeps the length and points the vector at `degrees`.
    void angle(double degrees);

    bool compare(const mVector& v) const { return x == v.x && y == v.y; }
    bool isNormalTo(const mVector& v) const { return dot(v) == 0.0; }
    // "[x, y]", each rounded to three decimals.
    std::string toString() const;
};

}  // namespace quillet
