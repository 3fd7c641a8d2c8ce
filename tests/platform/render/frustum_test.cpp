/*
 * Tests which boxes and points a camera's view volume accepts, and how bounds behave under a
 * transform. Boxes that only touch the volume must count as visible, and transformed bounds must
 * hold the turned box without being larger than needed.
 */
#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/frustum.h"

namespace platform {
namespace {

TEST(Frustum, BoundsAgainstAPerspectiveCamera) {
    Camera camera;  // at the origin, 60 degrees, near 0.3, far 1000
    camera.farClip = 100;
    const Frustum frustum = CameraView(camera, 400, 400).GetFrustum();
    struct Case {
        const char* name;
        Bounds box;
        bool visible;
    };
    // The view is square, so at z 10 it reaches 10 * tan 30 = 5.77 units to each side. The
    // straddling box spans x -7 to -5 and crosses that edge; the one across far spans z 99 to 101.
    const Case cases[] = {
        {"ahead", {{0, 0, 10}, {1, 1, 1}}, true},
        {"behind", {{0, 0, -10}, {1, 1, 1}}, false},
        {"around the eye", {{0, 0, 0}, {1, 1, 1}}, true},
        {"far to the left", {{-20, 0, 10}, {1, 1, 1}}, false},
        {"straddling the left edge", {{-6, 0, 10}, {1, 1, 1}}, true},
        {"above", {{0, 20, 10}, {1, 1, 1}}, false},
        {"beyond far", {{0, 0, 150}, {1, 1, 1}}, false},
        {"across far", {{0, 0, 100}, {1, 1, 1}}, true},
        {"in front of near", {{0, 0, 0.1f}, {0.05f, 0.05f, 0.05f}}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(frustum.Intersects(c.box), c.visible) << c.name;
    EXPECT_TRUE(frustum.Contains({0, 0, 50}));
    EXPECT_FALSE(frustum.Contains({0, 0, -1}));
}

TEST(Frustum, TransformedBoundsHoldTheTurnedBox) {
    const Bounds unit{{0, 0, 0}, {0.5f, 0.5f, 0.5f}};
    const Matrix4x4 m = Matrix4x4::TRS({3, 0, 0}, Quaternion::FromEuler(0, 45, 0), {2, 1, 1});
    const Bounds world = TransformBounds(unit, m);
    EXPECT_TRUE(Approximately(world.center, {3, 0, 0}));
    // Every corner of the turned box lies inside, and the box is no bigger than it must be.
    float maxX = 0;
    for (float x : {-0.5f, 0.5f}) {
        for (float y : {-0.5f, 0.5f}) {
            for (float z : {-0.5f, 0.5f}) {
                const Vector3 corner = m.MultiplyPoint3x4({x, y, z});
                Bounds grown = world;
                // Allows for float rounding at corners that lie exactly on a face.
                grown.Expand(1e-4f);
                EXPECT_TRUE(grown.Contains(corner));
                maxX = std::max(maxX, corner.x);
            }
        }
    }
    // Guards against bounds that are too large, which the corner checks would accept. Half sizes 1
    // and 0.5 turned by 45 degrees reach 1.5 * 0.707 = 1.06, so the largest x is about 4.06.
    EXPECT_NEAR(world.Max().x, maxX, 1e-4f);
}

} // namespace
} // namespace platform
