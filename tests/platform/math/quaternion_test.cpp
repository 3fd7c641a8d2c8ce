#include "platform/math/quaternion.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace platform {
namespace {

// Each component compared as an angle, so 359.9999 and 0 count as equal.
void ExpectSameAngles(Vector3 expected, Vector3 actual, float tolerance) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(DeltaAngle(expected[i], actual[i]), 0.0f, tolerance) << "component " << i;
    }
}

TEST(Quaternion, RotatesTheBasisLeftHanded) {
    struct Case {
        const char* name;
        Quaternion rotation;
        Vector3 input;
        Vector3 expected;
    };
    const Case cases[] = {
        {"yaw right", Quaternion::AngleAxis(90, Vector3::up), Vector3::forward, Vector3::right},
        {"pitch down", Quaternion::AngleAxis(90, Vector3::right), Vector3::forward, Vector3::down},
        {"roll left", Quaternion::AngleAxis(90, Vector3::forward), Vector3::right, Vector3::up},
        {"euler yaw", Quaternion::FromEuler(0, 90, 0), Vector3::forward, Vector3::right},
        {"euler pitch", Quaternion::FromEuler(90, 0, 0), Vector3::forward, Vector3::down},
        {"euler roll", Quaternion::FromEuler(0, 0, 90), Vector3::right, Vector3::up},
        // z first, then x, then y.
        {"roll then pitch", Quaternion::FromEuler(90, 0, 90), Vector3::right, Vector3::forward},
        {"pitch then yaw", Quaternion::FromEuler(90, 90, 0), Vector3::up, Vector3::right},
        {"identity", Quaternion::identity, Vector3{1, 2, 3}, Vector3{1, 2, 3}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Approximately(c.rotation * c.input, c.expected)) << c.name;
    }
}

TEST(Quaternion, EulerRoundTripsIntoZeroTo360) {
    struct Case {
        Vector3 in;
        Vector3 out;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{0, 0, -10}, {0, 0, 350}},
        {{-30, -45, -60}, {330, 315, 300}},
        {{0, 360, 0}, {0, 0, 0}},
        {{0, 720 + 15, 0}, {0, 15, 0}},
        {{89, 40, 20}, {89, 40, 20}},
        {{89.9f, 40, 20}, {89.9f, 40, 20}},
        {{-89.9f, 40, 20}, {270.1f, 40, 20}},
        {{271, 10, 5}, {271, 10, 5}},
        // Beyond 90 pitch the same rotation reads with yaw and roll turned half way round.
        {{100, 0, 0}, {80, 180, 180}},
        {{180, 0, 0}, {0, 180, 180}},
    };
    for (const Case& c : cases) {
        const Vector3 e = Quaternion::FromEuler(c.in).EulerAngles();
        SCOPED_TRACE(testing::Message() << "in " << c.in.x << " " << c.in.y << " " << c.in.z << " got " << e.x
                                        << " " << e.y << " " << e.z);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.0f);
            EXPECT_LT(e[i], 360.0f);
        }
        ExpectSameAngles(c.out, e, 0.01f);
    }
}

TEST(Quaternion, EulerAtGimbalLockKeepsTheRotation) {
    // At pitch +-90 yaw and roll share an axis: the reading may differ but the rotation must not.
    // Just off the lock the angles are poorly conditioned; the rotation must still survive.
    const Vector3 inputs[] = {{90, 30, 20}, {-90, 30, 20}, {90, 0, 45}, {270, 200, 10}, {90.0001f, 10, 10},
                              {89.999f, 70, 30}};
    for (Vector3 in : inputs) {
        const Quaternion q = Quaternion::FromEuler(in);
        const Vector3 e = q.EulerAngles();
        SCOPED_TRACE(testing::Message() << "in " << in.x << " " << in.y << " " << in.z << " got " << e.x << " "
                                        << e.y << " " << e.z);
        EXPECT_TRUE(Approximately(Quaternion::FromEuler(e), q, 0.01f));
    }
    // Rotations composed in float carry rounding noise, which near the lock swamps the small
    // terms the yaw and roll are read from.
    for (float pitch : {89.99f, 90.0f, 90.001f, -90.0f, 270.0f}) {
        for (int yaw = 0; yaw < 360; yaw += 37) {
            for (int roll = 0; roll < 360; roll += 41) {
                const Quaternion q = Quaternion::AngleAxis(static_cast<float>(yaw), Vector3::up) *
                                     Quaternion::AngleAxis(pitch, Vector3::right) *
                                     Quaternion::AngleAxis(static_cast<float>(roll), Vector3::forward);
                ASSERT_TRUE(Approximately(Quaternion::FromEuler(q.EulerAngles()), q, 0.01f))
                    << pitch << " " << yaw << " " << roll;
            }
        }
    }
    // Exactly at the lock the roll reads 0 and the yaw carries the combined turn.
    EXPECT_NEAR(DeltaAngle(Quaternion::FromEuler(90, 30, 20).EulerAngles().z, 0), 0.0f, 0.01f);
    ExpectSameAngles({90, 10, 0}, Quaternion::FromEuler(90, 30, 20).EulerAngles(), 0.01f);
    ExpectSameAngles({270, 50, 0}, Quaternion::FromEuler(-90, 30, 20).EulerAngles(), 0.01f);
}

TEST(Quaternion, CompositionAppliesTheRightFactorFirst) {
    const Quaternion yaw = Quaternion::AngleAxis(90, Vector3::up);
    const Quaternion pitch = Quaternion::AngleAxis(90, Vector3::right);
    // Pitch forward down, then yaw: down stays down. Yaw first, then pitch: right stays right.
    EXPECT_TRUE(Approximately((yaw * pitch) * Vector3::forward, Vector3::down));
    EXPECT_TRUE(Approximately((pitch * yaw) * Vector3::forward, Vector3::right));
    EXPECT_TRUE(Approximately(Quaternion::FromEuler(90, 90, 0), yaw * pitch));
    Quaternion q = yaw;
    q *= pitch;
    EXPECT_EQ(q, yaw * pitch);
}

TEST(Quaternion, InverseUndoesTheRotation) {
    const Quaternion q = Quaternion::FromEuler(30, 70, -20);
    const Vector3 v{1, 2, 3};
    EXPECT_TRUE(Approximately(q.Inverse() * (q * v), v));
    EXPECT_TRUE(Approximately(q * q.Inverse(), Quaternion::identity));
    // A non-unit quaternion still inverts to the inverse rotation.
    const Quaternion doubled{q.x * 2, q.y * 2, q.z * 2, q.w * 2};
    EXPECT_TRUE(Approximately((doubled * doubled.Inverse()), Quaternion::identity));
    EXPECT_FLOAT_EQ(Dot(doubled.Normalized(), doubled.Normalized()), 1.0f);
    EXPECT_EQ((Quaternion{0, 0, 0, 0}).Normalized(), Quaternion::identity);
}

TEST(Quaternion, AnglesBetweenRotations) {
    const Quaternion a = Quaternion::FromEuler(0, 10, 0);
    EXPECT_NEAR(Angle(a, Quaternion::FromEuler(0, 50, 0)), 40.0f, 1e-3f);
    EXPECT_NEAR(Angle(Quaternion::identity, Quaternion::FromEuler(0, 0, 180)), 180.0f, 1e-3f);
    // q and -q are the same rotation.
    EXPECT_NEAR(Angle(a, Quaternion{-a.x, -a.y, -a.z, -a.w}), 0.0f, 1e-3f);
    // Tiny differences are measured, not rounded to a few hundredths of a degree.
    EXPECT_NEAR(Angle(a, a), 0.0f, 1e-5f);
    EXPECT_NEAR(Angle(a, Quaternion::FromEuler(0, 10.001f, 0)), 0.001f, 2e-4f);

    float degrees = 0;
    Vector3 axis;
    Quaternion::AngleAxis(-60, Vector3{0, 2, 0}).ToAngleAxis(degrees, axis);
    EXPECT_NEAR(degrees, 60.0f, 1e-3f);
    EXPECT_TRUE(Approximately(axis, Vector3::down));
    Quaternion::identity.ToAngleAxis(degrees, axis);
    EXPECT_EQ(degrees, 0.0f);
    EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::zero), Quaternion::identity);
}

TEST(Quaternion, LookRotation) {
    struct Case {
        const char* name;
        Vector3 forward, up;
    };
    const Case cases[] = {
        {"ahead", Vector3::forward, Vector3::up},
        {"behind", Vector3::back, Vector3::up},
        {"diagonal", Vector3{1, 1, 1}, Vector3::up},
        {"tilted up", Vector3{0, 0, 1}, Vector3{1, 1, 0}},
        {"straight down", Vector3::down, Vector3::up},
        {"straight up", Vector3::up, Vector3::up},
    };
    for (const Case& c : cases) {
        const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        const Vector3 f = q * Vector3::forward;
        const Vector3 u = q * Vector3::up;
        EXPECT_TRUE(Approximately(f, c.forward.Normalized())) << c.name;
        EXPECT_NEAR(Dot(q, q), 1.0f, 1e-5f) << c.name;
        // Up leans towards the requested up whenever that is possible.
        if (Cross(c.forward, c.up).SqrMagnitude() > 0) {
            EXPECT_TRUE(Approximately(u, ProjectOnPlane(c.up, f).Normalized())) << c.name;
        }
    }
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);
    // Looking right from the default pose is a 90 degree yaw.
    ExpectSameAngles({0, 90, 0}, Quaternion::LookRotation(Vector3::right).EulerAngles(), 1e-3f);
    // Looking up and ahead: pitch of -45 reads as 315.
    ExpectSameAngles({315, 0, 0}, Quaternion::LookRotation(Vector3{0, 1, 1}).EulerAngles(), 1e-3f);
}

TEST(Quaternion, FromToRotation) {
    struct Case {
        Vector3 from, to;
    };
    const Case cases[] = {
        {Vector3::forward, Vector3::right},
        {Vector3{1, 2, 3}, Vector3{-3, 0.5f, 2}},
        {Vector3::up, Vector3::up},
        {Vector3::up, Vector3::down},
        {Vector3::right, Vector3{-2, 0, 0}},
        {Vector3::forward, Vector3{0, 0, -1}},
    };
    for (const Case& c : cases) {
        const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        EXPECT_TRUE(Approximately(q * c.from.Normalized(), c.to.Normalized()))
            << c.to.x << " " << c.to.y << " " << c.to.z;
        EXPECT_NEAR(Angle(Quaternion::identity, q), Angle(c.from, c.to), 1e-3f);
    }
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero, Vector3::up), Quaternion::identity);
}

TEST(Quaternion, InterpolationTakesTheShortArc) {
    const Quaternion a = Quaternion::FromEuler(0, 10, 0);
    const Quaternion b = Quaternion::FromEuler(0, 90, 0);
    EXPECT_TRUE(Approximately(Slerp(a, b, 0.5f), Quaternion::FromEuler(0, 50, 0)));
    EXPECT_TRUE(Approximately(Slerp(a, b, 0.25f), Quaternion::FromEuler(0, 30, 0)));
    EXPECT_TRUE(Approximately(Slerp(a, b, 2.0f), b));
    EXPECT_TRUE(Approximately(SlerpUnclamped(a, b, 2.0f), Quaternion::FromEuler(0, 170, 0)));
    EXPECT_TRUE(Approximately(Lerp(a, b, 1.0f), b));
    // Going from 350 to 10 passes through 0, not through 180, even when b comes negated.
    const Quaternion c = Quaternion::FromEuler(0, 350, 0);
    const Quaternion d = Quaternion::FromEuler(0, 10, 0);
    const Quaternion negatedD{-d.x, -d.y, -d.z, -d.w};
    EXPECT_TRUE(Approximately(Slerp(c, d, 0.5f), Quaternion::identity));
    EXPECT_TRUE(Approximately(Slerp(c, negatedD, 0.5f), Quaternion::identity));
    EXPECT_TRUE(Approximately(Lerp(c, negatedD, 0.5f), Quaternion::identity));
    // Nearly equal rotations do not divide by a vanishing sine.
    const Quaternion e = Quaternion::FromEuler(0, 10.0001f, 0);
    EXPECT_TRUE(Approximately(Slerp(a, e, 0.5f), a));

    EXPECT_TRUE(Approximately(RotateTowards(a, b, 20.0f), Quaternion::FromEuler(0, 30, 0)));
    EXPECT_EQ(RotateTowards(a, b, 100.0f), b);
}

} // namespace
} // namespace platform
