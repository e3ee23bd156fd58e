// The vector and degree helpers of the utility library.
#include <gtest/gtest.h>

#include <cmath>

#include "quillet/utils/math/TF_Class.h"
#include "quillet/utils/math/mVector.h"

namespace quillet {
namespace {

TEST(mVector, LengthAngleAndRotation) {
    mVector v(3, 4);
    EXPECT_DOUBLE_EQ(v.length(), 5.0);
    // The setter keeps the direction and scales both parts: from length 5 to 10 is a factor of 2,
    // so (3, 4) becomes (6, 8).
    v.length(10);
    EXPECT_DOUBLE_EQ(v.x, 6.0);
    EXPECT_DOUBLE_EQ(v.y, 8.0);

    mVector zero;
    // A zero vector has no direction to keep, so the new length is laid along the positive x axis.
    zero.length(2);
    EXPECT_TRUE(zero.compare(mVector(2, 0)));

    // A positive angle turns +x towards +y. The results are compared with a tolerance because the
    // sine and cosine of converted degrees are not exact.
    const mVector turned = mVector(1, 0).rotateAngle(90);
    EXPECT_NEAR(turned.x, 0.0, 1e-12);
    EXPECT_NEAR(turned.y, 1.0, 1e-12);
    // Around a centre: (2, 0) about (1, 0) by 180 degrees lands on (0, 0).
    const mVector around = mVector(2, 0).rotateAngleForTarget(180, mVector(1, 0));
    EXPECT_NEAR(around.x, 0.0, 1e-12);
    EXPECT_NEAR(around.y, 0.0, 1e-12);

    mVector pointed(0, 5);
    // Setting the angle keeps the length of 5 and changes only the direction.
    pointed.angle(0);
    EXPECT_NEAR(pointed.x, 5.0, 1e-12);
    EXPECT_NEAR(pointed.y, 0.0, 1e-12);
    EXPECT_NEAR(mVector(0, 1).angle(), 90.0, 1e-12);
}

// New-vector operations leave the vector alone; the Equals forms change it and chain.
TEST(mVector, NewAndInPlaceOperations) {
    const mVector a(1, 2);
    const mVector sum = a.plus(mVector(3, 4));
    EXPECT_TRUE(a.compare(mVector(1, 2)));
    EXPECT_TRUE(sum.compare(mVector(4, 6)));
    // Multiplies part by part: 1 * 2 and 2 * 3.
    EXPECT_TRUE(a.times(mVector(2, 3)).compare(mVector(2, 6)));
    // The normal of (x, y) is (-y, x); its dot product with the original is 1 * -2 + 2 * 1 = 0.
    EXPECT_TRUE(a.getNormal().compare(mVector(-2, 1)));
    EXPECT_TRUE(a.isNormalTo(a.getNormal()));

    mVector b(2, 2);
    // The chain works on b itself: (2 + 1) * 2 = 6 in each part.
    b.plusEquals(mVector(1, 1)).multEquals(2);
    EXPECT_TRUE(b.compare(mVector(6, 6)));
    b.negateEquals();
    EXPECT_TRUE(b.compare(mVector(-6, -6)));

    // A zero divisor and a zero length count as 0.0001 instead of making infinities.
    EXPECT_TRUE(std::isfinite(mVector(1, 1).div(0).x));
    // 1 / 0.0001 = 10000.
    EXPECT_DOUBLE_EQ(mVector(1, 1).div(0).x, 10000.0);
    // Both parts are 0 / 0.0001, so a zero vector stays zero.
    EXPECT_TRUE(mVector().normalize().compare(mVector()));

    EXPECT_DOUBLE_EQ(mVector(1, 0).dot(mVector(0, 1)), 0.0);
    // x1 * y2 - y1 * x2 = 1 * 1 - 0 * 0; swapping the two vectors would flip the sign.
    EXPECT_DOUBLE_EQ(mVector(1, 0).cross(mVector(0, 1)), 1.0);
    EXPECT_NEAR(mVector(1, 0).angleBetween(mVector(0, 1)), 90.0, 1e-9);
    EXPECT_DOUBLE_EQ(mVector(0, 0).distance(mVector(3, 4)), 5.0);
}

TEST(mVector, TextRoundsToThreeDecimals) {
    // Rounding leaves no trailing zeros, so 2 prints as "2" and not "2.000".
    EXPECT_EQ(mVector(1.0 / 3.0, 2).toString(), "[0.333, 2]");
    EXPECT_EQ(mVector(-1.5, 0).toString(), "[-1.5, 0]");
}

TEST(TF_Class, AnglesAndLines) {
    // fixAngle brings an angle into one positive turn (-90 + 360 = 270), FormatAngle into a signed
    // half turn (270 - 360 = -90), and FormatAngle90 folds it to at most 90 without a sign (180 -
    // 135 = 45). The sine takes degrees and the inverse functions return them.
    const struct {
        double (*fn)(double);
        double in, out;
    } cases[] = {
        {&TF_Class::fixAngle, -90, 270},     {&TF_Class::fixAngle, 720, 0},
        {&TF_Class::FormatAngle, 270, -90},  {&TF_Class::FormatAngle, -270, 90},
        {&TF_Class::FormatAngle90, 135, 45}, {&TF_Class::FormatAngle90, -135, 45},
        {&TF_Class::FormatAngle90, 60, 60},  {&TF_Class::sinD, 30, 0.5},
        {&TF_Class::acosD, 0.5, 60},         {&TF_Class::atanD, 1, 45},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.fn(c.in), c.out, 1e-9) << c.in;

    // The first two numbers are the start point and the last two the end point, so this line runs
    // straight along +y.
    EXPECT_NEAR(TF_Class::angleOfLine(0, 0, 0, 5), 90.0, 1e-12);
    EXPECT_DOUBLE_EQ(TF_Class::distance(1, 1, 4, 5), 5.0);
    const auto polar = TF_Class::cartesianToPolar(mVector(0, -2));
    EXPECT_DOUBLE_EQ(polar.r, 2.0);
    // The polar angle is signed: (0, -2) gives -90, not 270.
    EXPECT_NEAR(polar.t, -90.0, 1e-12);
}

}  // namespace
}  // namespace quillet
