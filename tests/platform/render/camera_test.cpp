// World, viewport and screen conversions of cameras, without a device.
#include <gtest/gtest.h>

#include "platform/render/camera.h"

namespace platform {
namespace {

// Being constexpr lets these ints stand inside braces for float components, where a non-constant
// int would be a narrowing error.
constexpr int kWidth = 414;
constexpr int kHeight = 896;

struct CameraCase {
    const char* name;
    Camera camera;
};

// The later cameras are copies of the first, so they share its position and rotation and differ
// only in the fields set after the copy. Changing the first one changes all four cases.
std::vector<CameraCase> Cameras() {
    Camera perspective;
    perspective.position = {1, 2, -10};
    perspective.rotation = Quaternion::FromEuler(15, 30, 5);

    Camera orthographic = perspective;
    orthographic.projection = Projection::Orthographic;
    orthographic.orthographicSize = 7;

    Camera inset = perspective;
    // Fractions of the screen as x, y, width, height. On 414 x 896 this is 207 x 224 pixels, an
    // aspect of about 0.92 against 0.46 for the full screen, so code that uses the wrong aspect
    // shows up.
    inset.viewport = {0.25f, 0.5f, 0.5f, 0.25f};
    inset.fieldOfView = 40;

    Camera shaken = perspective;
    // The inverse of the pose takes world to view space and is applied first; the small offset and
    // 3 degree roll then act in view space, as a shake of the picture.
    shaken.viewOverride = Matrix4x4::TRS({0.3f, -0.2f, 0}, Quaternion::FromEuler(0, 0, 3), Vector3::one) *
                          Matrix4x4::TRS(perspective.position, perspective.rotation, Vector3::one).InverseAffine();
    return {{"perspective", perspective}, {"orthographic", orthographic}, {"inset viewport", inset},
            {"view override", shaken}};
}

TEST(CameraConversions, WorldToScreenToWorldRoundTrips) {
    // The last point is one unit from the shared camera position, the others lie further away.
    const Vector3 points[] = {{0, 0, 0}, {3, -1, 4}, {-2, 5, 20}, {1, 2, -9}};
    for (const CameraCase& c : Cameras()) {
        const CameraView view(c.camera, kWidth, kHeight);
        for (Vector3 p : points) {
            const Vector3 screen = view.WorldToScreenPoint(p);
            EXPECT_TRUE(Approximately(view.ScreenToWorldPoint(screen), p, 1e-3f)) << c.name << " " << p;
            const Vector3 viewport = view.WorldToViewportPoint(p);
            EXPECT_TRUE(Approximately(view.ViewportToWorldPoint(viewport), p, 1e-3f)) << c.name << " " << p;
        }
    }
}

TEST(CameraConversions, ScreenZIsDistanceAlongForward) {
    for (const CameraCase& c : Cameras()) {
        const CameraView view(c.camera, kWidth, kHeight);
        // Built from the view's own eye and forward, not from the camera's fields, so the case
        // with a view override is measured against its override.
        const Vector3 p = view.Eye() + view.Forward() * 12.0f;
        const Vector3 screen = view.WorldToScreenPoint(p);
        EXPECT_NEAR(screen.z, 12.0f, 1e-3f) << c.name;
        // A point straight ahead lands at the centre of the camera's pixel rectangle.
        EXPECT_NEAR(screen.x, view.PixelRect().Center().x, 1e-2f) << c.name;
        EXPECT_NEAR(screen.y, view.PixelRect().Center().y, 1e-2f) << c.name;
    }
}

TEST(CameraConversions, PixelOriginIsBottomLeft) {
    Camera camera;  // at the origin looking along +Z
    const CameraView view(camera, kWidth, kHeight);
    const Vector3 upRight = view.WorldToScreenPoint({1, 1, 10});
    EXPECT_GT(upRight.x, kWidth / 2.0f);
    EXPECT_GT(upRight.y, kHeight / 2.0f);
    // Only x and y are scaled between pixels and viewport fractions; z is a depth in world units
    // and passes through unchanged.
    EXPECT_TRUE(Approximately(view.ScreenToViewportPoint({0, 0, 3}), {0, 0, 3}));
    EXPECT_TRUE(Approximately(view.ViewportToScreenPoint({1, 1, 3}), {kWidth, kHeight, 3}));
}

TEST(CameraConversions, ScreenToWorldAtDepthZeroIsThePerspectiveCameraItself) {
    for (const CameraCase& c : Cameras()) {
        // Orthographic pixels each have their own point at depth 0, so only perspective cameras
        // meet in the eye.
        if (c.camera.projection != Projection::Perspective) continue;
        const CameraView view(c.camera, kWidth, kHeight);
        for (Vector2 pixel : {Vector2{0, 0}, Vector2{200, 700}, Vector2{kWidth, kHeight}}) {
            // In a perspective projection the clip-space w follows the view depth and is 0 here,
            // so undoing the projection by a plain divide cannot give this result.
            EXPECT_TRUE(Approximately(view.ScreenToWorldPoint(Vector3{pixel, 0}), view.Eye(), 1e-4f)) << c.name;
        }
    }
    Camera plain;
    plain.position = {4, 5, 6};
    EXPECT_TRUE(Approximately(CameraView(plain, kWidth, kHeight).ScreenToWorldPoint({10, 20, 0}), plain.position));
}

TEST(CameraConversions, RayFromAPixelPassesThroughWhatThePixelShows) {
    for (const CameraCase& c : Cameras()) {
        const CameraView view(c.camera, kWidth, kHeight);
        const Vector3 target{2, -1, 6};
        const Vector3 screen = view.WorldToScreenPoint(target);
        // The depth is dropped here: the ray has to find the target from the pixel alone.
        const Ray ray = view.ScreenPointToRay(screen.XY());
        EXPECT_NEAR(ray.direction.Magnitude(), 1.0f, 1e-5f) << c.name;
        // The ray starts on the near plane and heads away from the camera.
        EXPECT_NEAR(view.View().MultiplyPoint3x4(ray.origin).z, c.camera.nearClip, 1e-3f) << c.name;
        EXPECT_GT(Dot(ray.direction, view.Forward()), 0.0f) << c.name;
        // Projects the target onto the ray, which gives a distance because the direction has unit
        // length. GetPoint(along) is then the ray's closest point to the target, so the two agree
        // only if the ray passes through it.
        const float along = Dot(target - ray.origin, ray.direction);
        EXPECT_TRUE(Approximately(ray.GetPoint(along), target, 1e-3f)) << c.name;
    }
}

TEST(CameraConversions, OrthographicRaysAreParallel) {
    Camera camera;
    camera.projection = Projection::Orthographic;
    const CameraView view(camera, kWidth, kHeight);
    // Opposite corners, bottom left and top right, so the origins differ by the full height of the
    // view.
    const Ray a = view.ScreenPointToRay({0, 0}), b = view.ScreenPointToRay({kWidth, kHeight});
    EXPECT_TRUE(Approximately(a.direction, Vector3::forward));
    EXPECT_TRUE(Approximately(b.direction, Vector3::forward));
    // Half the height is the orthographic size.
    EXPECT_NEAR(b.origin.y - a.origin.y, 2 * camera.orthographicSize, 1e-4f);
}

TEST(CameraConversions, ViewOverrideWinsOverThePose) {
    Camera camera;
    camera.position = {0, 0, -5};
    const Vector3 before = CameraView(camera, kWidth, kHeight).WorldToScreenPoint(Vector3::zero);
    // Together these map p to p + (-1, 0, 5). The eye is the point that lands on zero, (1, 0, -5),
    // and the world origin lands at x = -1, left of the centre.
    camera.viewOverride = Matrix4x4::Translate({0, 0, 5}) * Matrix4x4::Translate({-1, 0, 0});
    const CameraView shaken(camera, kWidth, kHeight);
    EXPECT_TRUE(Approximately(shaken.Eye(), {1, 0, -5}));
    EXPECT_LT(shaken.WorldToScreenPoint(Vector3::zero).x, before.x);
    camera.viewOverride.reset();
    EXPECT_TRUE(Approximately(CameraView(camera, kWidth, kHeight).WorldToScreenPoint(Vector3::zero), before));
}

TEST(CameraConversions, PixelsPerUnitMatchTheProjection) {
    for (const CameraCase& c : Cameras()) {
        const CameraView view(c.camera, kWidth, kHeight);
        // A unit step across the view at depth 8 covers what the conversions say it does.
        const Vector3 a = view.Eye() + view.Forward() * 8.0f;
        // The view's own up, because world up would be foreshortened for a pitched or rolled
        // camera. MultiplyVector leaves out the translation.
        const Vector3 up = view.ViewToWorld().MultiplyVector(Vector3::up).Normalized();
        const float measured = view.WorldToScreenPoint(a + up).y - view.WorldToScreenPoint(a).y;
        // For the orthographic case 896 pixels cover 2 * 7 units, so 64 pixels per unit at
        // whatever depth.
        EXPECT_NEAR(view.PixelsPerUnitAt(8.0f), std::fabs(measured), 0.5f) << c.name;
    }
}

TEST(CameraConversions, CullingMaskSelectsLayers) {
    Camera camera;
    // The unsigned literal matters: bit 31 does not fit a signed 32-bit int.
    camera.cullingMask = (1u << 0) | (1u << 31);
    EXPECT_TRUE(camera.DrawsLayer(0));
    EXPECT_TRUE(camera.DrawsLayer(31));
    EXPECT_FALSE(camera.DrawsLayer(5));
    // Shifting by 32 or by -1 is undefined, so the range has to be checked before the shift.
    // Hardware that keeps only the low five bits of the count would turn these into layers 0 and
    // 31, both of which are set here.
    EXPECT_FALSE(camera.DrawsLayer(32));
    EXPECT_FALSE(camera.DrawsLayer(-1));
}

} // namespace
} // namespace platform
