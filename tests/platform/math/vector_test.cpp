/*
 * Checks the vector types: handedness, lengths, angles, interpolation, projection, arithmetic and
 * conversions between them. Results that come out exact in floats are compared with ==, and those
 * that pass through a square root or division mostly with Approximately or a tolerance. Degenerate
 * input such as a zero vector must give a defined result, not NaN.
 */
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/math/vector4.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Vector3, CrossIsLeftHanded) {
    // With x right, y up and z forward, swapping the operands flips the sign, so up x right is
    // back. The 2D version returns a single number.
    EXPECT_EQ(Cross(Vector3::right, Vector3::up), Vector3::forward);
    EXPECT_EQ(Cross(Vector3::up, Vector3::forward), Vector3::right);
    EXPECT_EQ(Cross(Vector3::forward, Vector3::right), Vector3::up);
    EXPECT_EQ(Cross(Vector3::up, Vector3::right), Vector3::back);
    EXPECT_EQ(Cross(Vector2::right, Vector2::up), 1.0f);
}

TEST(Vector3, LengthsAndDirections) {
    const Vector3 v{3, 0, 4};
    EXPECT_FLOAT_EQ(v.Magnitude(), 5.0f);
    EXPECT_FLOAT_EQ(v.SqrMagnitude(), 25.0f);
    EXPECT_TRUE(Approximately(v.Normalized(), {0.6f, 0, 0.8f}));
    EXPECT_EQ(Vector3::zero.Normalized(), Vector3::zero);
    // Not just the exact zero vector: a length of 1e-6 is already too short to give a direction
    // and normalises to zero.
    EXPECT_EQ((Vector3{1e-6f, 0, 0}).Normalized(), Vector3::zero);
    EXPECT_EQ(Vector2::zero.Normalized(), Vector2::zero);
    EXPECT_FLOAT_EQ(Distance(Vector3{1, 1, 1}, Vector3{1, 4, 5}), 5.0f);
    EXPECT_FLOAT_EQ(Distance(Vector2{1, 1}, Vector2{4, 5}), 5.0f);
}

TEST(Vector3, Angles) {
    struct Case {
        Vector3 from, to;
        float degrees;
    };
    // A zero vector has no direction and reports 0 degrees. In the last case 0.001 radians is
    // 0.0572958 degrees; its cosine is about 1 - 5e-7, only a few float steps from 1, so an arc
    // cosine of a float dot product would lose most digits.
    const Case cases[] = {
        {Vector3::right, Vector3::up, 90.0f},
        {Vector3::right, Vector3::left, 180.0f},
        {Vector3::right, Vector3{2, 0, 0}, 0.0f},
        {Vector3::right, Vector3{1, 1, 0}, 45.0f},
        {Vector3::zero, Vector3::up, 0.0f},
        // Small angles keep their digits.
        {Vector3::forward, Vector3{0.001f, 0, 1}, 0.0572958f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Angle(c.from, c.to), c.degrees, 1e-4f) << c.to.x << " " << c.to.y << " " << c.to.z;
    }
    EXPECT_NEAR(Angle(Vector2::right, Vector2{-1, -1}), 135.0f, 1e-4f);
    EXPECT_EQ(Angle(Vector2::zero, Vector2::up), 0.0f);
}

TEST(Vector3, LerpAndMoveTowards) {
    const Vector3 a{0, 0, 0}, b{10, 20, 30};
    EXPECT_EQ(Lerp(a, b, 0.5f), (Vector3{5, 10, 15}));
    EXPECT_EQ(Lerp(a, b, 2.0f), b);
    EXPECT_EQ(Lerp(a, b, -1.0f), a);
    EXPECT_EQ(LerpUnclamped(a, b, 2.0f), (Vector3{20, 40, 60}));
    EXPECT_EQ(Lerp(Vector2{0, 0}, Vector2{2, 4}, 3.0f), (Vector2{2, 4}));

    EXPECT_TRUE(Approximately(MoveTowards(a, Vector3{0, 0, 10}, 3.0f), {0, 0, 3}));
    EXPECT_EQ(MoveTowards(a, Vector3{0, 0, 1}, 3.0f), (Vector3{0, 0, 1}));
    // Start and target coincide, so there is no direction to step along and the distance to divide
    // by is zero.
    EXPECT_EQ(MoveTowards(a, a, 1.0f), a);
    EXPECT_TRUE(Approximately(MoveTowards(Vector2{0, 0}, Vector2{0, 10}, 4.0f), {0, 4}));
}

TEST(Vector3, ClampingAndProjecting) {
    EXPECT_TRUE(Approximately(ClampMagnitude(Vector3{0, 10, 0}, 2.0f), {0, 2, 0}));
    EXPECT_EQ(ClampMagnitude(Vector3{0, 1, 0}, 2.0f), (Vector3{0, 1, 0}));
    EXPECT_TRUE(Approximately(ClampMagnitude(Vector2{6, 8}, 5.0f), {3, 4}));

    // The axis need not be unit length: the dot product 8 over the squared length 4 gives 2, and 2
    // * (0, 2, 0) is (0, 4, 0).
    EXPECT_TRUE(Approximately(Project(Vector3{3, 4, 5}, Vector3{0, 2, 0}), {0, 4, 0}));
    EXPECT_EQ(Project(Vector3{3, 4, 5}, Vector3::zero), Vector3::zero);
    EXPECT_TRUE(Approximately(ProjectOnPlane(Vector3{3, 4, 5}, Vector3::up), {3, 0, 5}));
    EXPECT_TRUE(Approximately(Project(Vector2{3, 4}, Vector2{1, 1}), {3.5f, 3.5f}));
    // v - 2 * dot(v, n) * n with a dot product of -1 turns y from -1 to 1 and leaves x alone.
    EXPECT_TRUE(Approximately(Reflect(Vector3{1, -1, 0}, Vector3::up), {1, 1, 0}));
}

TEST(Vector3, ArithmeticAndConversions) {
    Vector3 v{1, 2, 3};
    v += Vector3{1, 1, 1};
    v *= 2.0f;
    // (1, 2, 3) plus one is (2, 3, 4), doubled is (4, 6, 8). The checks below, down to the sum of
    // 18, reuse this v.
    EXPECT_EQ(v, (Vector3{4, 6, 8}));
    EXPECT_EQ(v / 2.0f - Vector3::one, (Vector3{1, 2, 3}));
    EXPECT_EQ(-v, (Vector3{-4, -6, -8}));
    EXPECT_EQ(Scale(v, Vector3{0.5f, 2, -1}), (Vector3{2, 12, -8}));
    EXPECT_EQ(Dot(Vector3{1, 2, 3}, Vector3{4, 5, 6}), 32.0f);
    EXPECT_EQ(Min(Vector3{1, 5, 3}, Vector3{2, 4, 3}), (Vector3{1, 4, 3}));
    EXPECT_EQ(Max(Vector3{1, 5, 3}, Vector3{2, 4, 3}), (Vector3{2, 5, 3}));
    // Equality has no tolerance; a difference of 0.0001 counts. Approximately is the tolerant
    // comparison.
    EXPECT_NE(v, (Vector3{4, 6, 8.0001f}));

    EXPECT_EQ(Vector3(Vector2{1, 2}, 3), (Vector3{1, 2, 3}));
    EXPECT_EQ((Vector3{1, 2, 3}).XY(), (Vector2{1, 2}));
    EXPECT_EQ(Vector4(Vector3{1, 2, 3}, 1), (Vector4{1, 2, 3, 1}));
    EXPECT_EQ((Vector4{1, 2, 3, 4}).XYZ(), (Vector3{1, 2, 3}));
    EXPECT_EQ(Dot(Vector4{1, 2, 3, 4}, Vector4::one), 10.0f);
    EXPECT_EQ(v[0] + v[1] + v[2], 18.0f);
}

} // namespace
} // namespace platform
