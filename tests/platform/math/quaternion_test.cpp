#include "platform/math/quaternion.h"

#include <gtest/gtest.h>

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
    // Exactly at the lock the roll reads 0 and the yaw carries the combined turn.
    EXPECT_NEAR(DeltaAngle(Quaternion::FromEuler(90, 30, 20).EulerAngles().z, 0), 0.0f, 0.01f);
    ExpectSameAngles({90, 10, 0}, Quaternion::FromEuler(90, 30, 20).EulerAngles(), 0.01f);
    ExpectSameAngles({270, 50, 0}, Quaternion::FromEuler(-90, 30, 20).EulerAngles(), 0.01f);
}

} // namespace
} // namespace platform
