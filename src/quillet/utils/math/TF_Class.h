#pragma once
#include "quillet/utils/QuilletUtilsVersion.h"
#include "quillet/utils/math/mVector.h"

namespace quillet {

// Trigonometry in degrees and a few angle and distance helpers.
class TF_Class {
public:
    static constexpr const char* VERSION = quillet_utils_internal::VERSION;

    struct Polar {
        double r;  // length
        double t;  // angle in degrees
    };

    static double sinD(double degrees);
    static double cosD(double degrees);
    static double tanD(double degrees);
    static double asinD(double ratio);
    static double acosD(double ratio);
    static double atanD(double ratio);
    static double atan2D(double y, double x);
    static double degreesToRadians(double degrees);
    static double radiansToDegrees(double radians);
    static double distance(double x1, double y1, double x2, double y2);
    static double angleOfLine(double x1, double y1, double x2, double y2);
    static Polar cartesianToPolar(const mVector& v);
    // 0 up to 360.
    static double fixAngle(double degrees);
    // -180 to 180.
    static double FormatAngle(double degrees);
    // -90 to 90: a direction and its opposite give the same angle.
    static double FormatAngle90(double degrees);
};

}  // namespace quillet
