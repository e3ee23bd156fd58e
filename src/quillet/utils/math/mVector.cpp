/*
 * Two-dimensional vector arithmetic: the value-returning operations compute a result, and the
 * in-place ones copy that result back through copyFrom. Degree versions convert to radians and
 * hand over to the radian ones. Division passes its divisor through nonZero, and normalize does so
 * too.
 */
#include "quillet/utils/math/mVector.h"

#include <cmath>
#include <numbers>

#include "runtime/utils/Numbers.h"

namespace quillet {

namespace {
constexpr double kTiny = 0.0001;

// Only an exact zero is replaced; a tiny nonzero divisor passes unchanged. Dividing (3, 4) by 0
// therefore multiplies by 10000 and gives (30000, 40000).
double nonZero(double v) {
    return v == 0.0 ? kTiny : v;
}
}  // namespace

const double mVector::PI_OVER_ONE_EIGHTY = std::numbers::pi / 180.0;

mVector mVector::div(double s) const {
    return mult(1.0 / nonZero(s));
}

mVector mVector::normalize() const {
    return div(nonZero(length()));
}

mVector mVector::rotateRadian(double a) const {
    const double c = std::cos(a), s = std::sin(a);
    return {x * c - y * s, y * c + x * s};
}

mVector mVector::rotateAngle(double degrees) const {
    return rotateRadian(degrees * PI_OVER_ONE_EIGHTY);
}

mVector mVector::rotateRadianForTarget(double radians, const mVector& centre) const {
    // The centre is moved to the origin and back: (2, 1) turned 90 degrees about (1, 1) goes
    // through (1, 0) and (0, 1) to (1, 2).
    return minus(centre).rotateRadian(radians).plus(centre);
}

mVector mVector::rotateAngleForTarget(double degrees, const mVector& centre) const {
    return rotateRadianForTarget(degrees * PI_OVER_ONE_EIGHTY, centre);
}

mVector& mVector::plusEquals(const mVector& v) {
    return copyFrom(plus(v));
}
mVector& mVector::minusEquals(const mVector& v) {
    return copyFrom(minus(v));
}
mVector& mVector::multEquals(double s) {
    return copyFrom(mult(s));
}
mVector& mVector::divEquals(double s) {
    return copyFrom(div(s));
}
mVector& mVector::copyFrom(const mVector& v) {
    x = v.x;
    y = v.y;
    return *this;
}
mVector& mVector::rotateAngleEquals(double degrees) {
    return copyFrom(rotateAngle(degrees));
}
mVector& mVector::rotateRadianEquals(double radians) {
    // The rotated copy is complete before x is overwritten, since the new y still needs the old x.
    return copyFrom(rotateRadian(radians));
}
mVector& mVector::rotateAngleForTargetEquals(double degrees, const mVector& centre) {
    return copyFrom(rotateAngleForTarget(degrees, centre));
}
mVector& mVector::rotateRadianForTargetEquals(double radians, const mVector& centre) {
    return copyFrom(rotateRadianForTarget(radians, centre));
}

void mVector::negateEquals() {
    copyFrom(negate());
}

void mVector::setTo(double px, double py) {
    x = px;
    y = py;
}

double mVector::radianBetween(const mVector& v) const {
    // The angle is unsigned, from 0 to pi, so swapping the vectors changes nothing.
    return std::acos(dot(v) / (length() * v.length()));
}

double mVector::angleBetween(const mVector& v) const {
    return radianBetween(v) / PI_OVER_ONE_EIGHTY;
}

double mVector::length() const {
    return std::sqrt(x * x + y * y);
}

void mVector::length(double len) {
    const double now = length();
    if (now == 0.0) {
        setTo(len, 0.0);
        return;
    }
    // A negative length reverses the direction: (3, 4) set to -5 is scaled by -1.
    multEquals(len / now);
}

double mVector::angle() const {
    return std::atan2(y, x) / PI_OVER_ONE_EIGHTY;
}

void mVector::angle(double degrees) {
    const double len = length();
    const double a = degrees * PI_OVER_ONE_EIGHTY;
    setTo(len * std::cos(a), len * std::sin(a));
}

std::string mVector::toString() const {
    // For example, 1.23456 becomes 1234.56, then 1235, then 1.235.
    const auto round3 = [](double v) { return std::round(v * 1000.0) / 1000.0; };
    return "[" + rt::numberToString(round3(x)) + ", " + rt::numberToString(round3(y)) + "]";
}

}  // namespace quillet
