/*
 * Wraps the standard radian functions for callers that work in degrees, converting angles on the
 * way in or out. The closing functions fold an angle into a range with fmod, whose result keeps
 * the sign of its input, so negative angles need their own step.
 */
#include "quillet/utils/math/TF_Class.h"

#include <cmath>
#include <numbers>

namespace quillet {

double TF_Class::degreesToRadians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}
double TF_Class::radiansToDegrees(double radians) {
    return radians * 180.0 / std::numbers::pi;
}
double TF_Class::sinD(double degrees) {
    return std::sin(degreesToRadians(degrees));
}
double TF_Class::cosD(double degrees) {
    return std::cos(degreesToRadians(degrees));
}
double TF_Class::tanD(double degrees) {
    return std::tan(degreesToRadians(degrees));
}
// A ratio outside -1 to 1 gives NaN, here and in acosD.
double TF_Class::asinD(double ratio) {
    return radiansToDegrees(std::asin(ratio));
}
double TF_Class::acosD(double ratio) {
    return radiansToDegrees(std::acos(ratio));
}
double TF_Class::atanD(double ratio) {
    return radiansToDegrees(std::atan(ratio));
}
// Takes y first and covers the full circle, -180 to 180: (1, -1) gives 135, where atanD of the
// quotient gives -45.
double TF_Class::atan2D(double y, double x) {
    return radiansToDegrees(std::atan2(y, x));
}
double TF_Class::distance(double x1, double y1, double x2, double y2) {
    return std::hypot(x2 - x1, y2 - y1);
}
double TF_Class::angleOfLine(double x1, double y1, double x2, double y2) {
    return atan2D(y2 - y1, x2 - x1);
}
TF_Class::Polar TF_Class::cartesianToPolar(const mVector& v) {
    return {v.length(), atan2D(v.y, v.x)};
}
// -90 stays -90 after fmod and becomes 270; 720 becomes 0.
double TF_Class::fixAngle(double degrees) {
    const double a = std::fmod(degrees, 360.0);
    return a < 0.0 ? a + 360.0 : a;
}
// 270 becomes -90 and -270 becomes 90, while 180 and -180 both stay as they are.
double TF_Class::FormatAngle(double degrees) {
    double a = std::fmod(degrees, 360.0);
    if (a > 180.0) a -= 360.0;
    if (a < -180.0) a += 360.0;
    return a;
}
double TF_Class::FormatAngle90(double degrees) {
    double a = std::fmod(degrees, 180.0);
    if (a > 90.0) a = 180.0 - a;
    if (a < -90.0) a += 180.0;
    return a;
}

}  // namespace quillet
