// The main camera lookup and the view-matrix override of camera components.
#include <gtest/gtest.h>

#include "platform/render/components/camera_component.h"
#include "platform/render/components/scene_renderer.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/storage/screen.h"

namespace platform {
namespace {

class MainCamera : public ::testing::Test {
protected:
    // Runs before each test, so the registration has to bear being repeated within one process.
    // The world and scene already exist by then.
    void SetUp() override { RegisterRenderComponentTypes(); }

    // The default tag makes a candidate for the main camera; passing another makes one the lookup
    // must ignore.
    CameraComponent& Tagged(const char* name, std::string tag = CameraComponent::kMainCameraTag) {
        SceneObject& object = scene.CreateObject(name);
        object.SetTag(std::move(tag));
        return object.Add<CameraComponent>();
    }

    World world;
    // Initialised from the world, which must therefore be declared first.
    Scene& scene = world.Scenes().CreateScene("Main");
};

TEST_F(MainCamera, NoneWithoutATaggedCamera) {
    scene.CreateObject("Plain").Add<CameraComponent>();
    Tagged("Other", "Player");
    EXPECT_EQ(CameraComponent::Main(world), nullptr);
}

// The two unusable cameras are made before the live one, so they would win a tie on depth if the
// lookup did not skip them.
TEST_F(MainCamera, SkipsDisabledCamerasAndInactiveObjects) {
    CameraComponent& disabled = Tagged("Disabled");
    CameraComponent& inactive = Tagged("Inactive");
    CameraComponent& live = Tagged("Live");
    disabled.SetEnabled(false);
    inactive.Object().SetActive(false);
    EXPECT_EQ(CameraComponent::Main(world), &live);

    // With none usable the answer is null, not a fallback to a disabled or inactive one.
    live.SetEnabled(false);
    EXPECT_EQ(CameraComponent::Main(world), nullptr);
    inactive.Object().SetActive(true);
    EXPECT_EQ(CameraComponent::Main(world), &inactive);
}

// A level's camera drawn over the boot scene's is the one taps on colliders must go through.
TEST_F(MainCamera, TheOneDrawnLastAmongSeveral) {
    CameraComponent& boot = Tagged("Boot");
    CameraComponent& level = Tagged("Level");
    EXPECT_EQ(CameraComponent::Main(world), &boot) << "ties go to the first";
    level.depth = 1.0f;
    EXPECT_EQ(CameraComponent::Main(world), &level);
    // Level still has the greater depth, so this shows that disabled cameras drop out before
    // depths are compared.
    level.SetEnabled(false);
    EXPECT_EQ(CameraComponent::Main(world), &boot);
}

TEST_F(MainCamera, SecondCameraOnTheObjectWhenTheFirstIsDisabled) {
    CameraComponent& first = Tagged("Rig");
    // Both cameras share one tagged object, so the lookup must go past the first camera it finds
    // there.
    CameraComponent& second = first.Object().Add<CameraComponent>();
    first.SetEnabled(false);
    EXPECT_EQ(CameraComponent::Main(world), &second);
}

TEST_F(MainCamera, ViewOverrideDrivesConversionsUntilReset) {
    CameraComponent& camera = Tagged("Cam");
    camera.GetTransform().SetPosition({0, 0, -10});
    const Vector3 origin = camera.WorldToScreenPoint(Vector3::zero);

    // The same camera moved 2 to the right, as a shake would.
    const Matrix4x4 shifted = Matrix4x4::TRS({2, 0, -10}, Quaternion::identity, Vector3::one).InverseAffine();
    // A view matrix maps world to camera space, hence the inverse of the shifted pose. The
    // transform itself stays at x = 0.
    camera.SetViewMatrix(shifted);
    const Vector3 shaken = camera.WorldToScreenPoint(Vector3::zero);
    // Moving the camera right shifts the picture left.
    EXPECT_LT(shaken.x, origin.x - 1.0f);
    EXPECT_NEAR(shaken.z, 10.0f, 1e-4f);
    const Ray ray = camera.ScreenPointToRay({shaken.x, shaken.y});
    // Follows the ray to the plane z = 0, where it must meet the point that was projected. From
    // (2, 0, -10), a slope of -0.2 in x per unit of z over 10 units gives 2 - 2 = 0.
    EXPECT_NEAR(ray.origin.x + ray.direction.x * -ray.origin.z / ray.direction.z, 0.0f, 1e-3f);

    camera.ResetViewMatrix();
    EXPECT_FALSE(camera.HasViewOverride());
    EXPECT_NEAR(camera.WorldToScreenPoint(Vector3::zero).x, origin.x, 1e-3f);
}

TEST_F(MainCamera, ConversionsUseTheScreenSizeAndRoundTrip) {
    Screen::SetSize(200, 400);
    CameraComponent& camera = Tagged("Cam");
    camera.GetTransform().SetPosition({0, 0, -10});
    camera.viewport = {0.5f, 0.0f, 0.5f, 1.0f};  // the right half

    // Half of 200 pixels is 100, starting at x = 100, so the centre of the view falls at x = 150,
    // y = 200.
    EXPECT_EQ(camera.PixelWidth(), 100);
    EXPECT_EQ(camera.PixelHeight(), 400);
    const Vector3 centre = camera.WorldToScreenPoint(Vector3::zero);
    EXPECT_NEAR(centre.x, 150.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 200.0f, 1e-3f);
    EXPECT_NEAR(centre.z, 10.0f, 1e-4f);

    // This point hides the fixture's world of the same name. It lies off centre at depth 13, so a
    // mistake in either axis or in depth would spoil the round trip.
    const Vector3 world{1.5f, -2.0f, 3.0f};
    const Vector3 back = camera.ScreenToWorldPoint(camera.WorldToScreenPoint(world));
    EXPECT_NEAR(Distance(back, world), 0.0f, 1e-3f);
    const Vector3 viewport = camera.WorldToViewportPoint(world);
    EXPECT_NEAR(Distance(camera.ViewportToWorldPoint(viewport), world), 0.0f, 1e-3f);
    // The screen size is shared by the whole process, so it is put back for later tests. The
    // checks above do not return on failure, so this line is still reached.
    Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

TEST_F(MainCamera, ScreenToWorldAtDepthZeroIsTheCameraPosition) {
    CameraComponent& camera = Tagged("Cam");
    camera.GetTransform().SetPosition({1, 2, 3});
    // In a perspective view the offset from the axis shrinks with depth, so at depth 0 any pixel
    // gives the camera's own position.
    const Vector3 p = camera.ScreenToWorldPoint({100, 200, 0});
    EXPECT_NEAR(p.x, 1.0f, 1e-4f);
    EXPECT_NEAR(p.y, 2.0f, 1e-4f);
    EXPECT_NEAR(p.z, 3.0f, 1e-4f);
}

} // namespace
} // namespace platform
