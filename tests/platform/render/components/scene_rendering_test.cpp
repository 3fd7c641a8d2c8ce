// Renderers drawn through the scene renderer and checked pixel by pixel, and mesh material
// sharing.
#include <gtest/gtest.h>

#include "offscreen_fixture.h"
#include "platform/render/components/camera_component.h"
#include "platform/render/components/line_renderer.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/render/components/sprite_renderer.h"
#include "platform/render/components/world_text.h"
#include "platform/render/components/scene_renderer.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace platform::testing {
namespace {

// The green and blue bytes here are 48 and 64, both over the limit of 30 in IsRed, so bare sky
// cannot pass as red.
constexpr Color kSky = Color::FromRgb(0x203040);

// Takes a range instead of exact bytes, so a red surface darkened by shading still counts while
// its red stays above 120.
bool IsRed(Pixel p) { return p.r > 120 && p.g < 30 && p.b < 30; }

// Each test gets a new world, while the device comes from the base class and outlives the test.
// When the base SetUp skips, it returns only from itself, so the registration after it still runs;
// gtest then leaves out the test body.
class SceneRendering : public OffscreenTest {
protected:
    void SetUp() override {
        OffscreenTest::SetUp();
        // Has to come before the first component is added; the world and scene members exist by
        // now, but the tests fill them later.
        RegisterRenderComponentTypes();
    }

    // The camera keeps its identity rotation and looks along +Z, so from z -5 the world origin
    // lands in the middle of the picture.
    CameraComponent& AddCamera(Vector3 position) {
        SceneObject& object = scene.CreateObject("Camera");
        object.SetTag(CameraComponent::kMainCameraTag);
        object.GetTransform().SetPosition(position);
        CameraComponent& camera = object.Add<CameraComponent>();
        camera.clearColor = kSky;
        return camera;
    }

    MeshRenderer& AddCube(Color color, Vector3 position = Vector3::zero) {
        SceneObject& object = scene.CreateObject("Cube");
        object.GetTransform().SetPosition(position);
        MeshRenderer& renderer = object.Add<MeshRenderer>();
        renderer.color = color;
        return renderer;
    }

    // Builds a new SceneRenderer for each picture, so nothing it keeps carries over between two
    // calls in one test. Read takes whatever target is current.
    Image Render() {
        SceneRenderer(world, Device()).RenderFrame();
        return Read();
    }

    World world;
    // Must stay below world, because members initialise in declaration order and this one is bound
    // through it.
    Scene& scene = world.Scenes().CreateScene("Main");
};

TEST_F(SceneRendering, RedCubeInFrontOfTheMainCameraIsRedInTheMiddleOnly) {
    AddCamera({0, 0, -5});
    AddCube(Color::red);
    const Image image = Render();
    EXPECT_TRUE(IsRed(image.At(kWidth / 2, kHeight / 2)));
    const Pixel sky = ToPixel(kSky);
    for (auto [x, y] : {std::pair{0, 0}, {kWidth - 1, 0}, {0, kHeight - 1}, {kWidth - 1, kHeight - 1}})
        EXPECT_TRUE(PixelNear(image, x, y, sky)) << x << ", " << y;
}

TEST_F(SceneRendering, NothingIsDrawnByADisabledCameraOrRenderer) {
    CameraComponent& back = AddCamera({0, 0, -5});
    back.clearColor = Color::green;
    // Puts this camera behind the other: with both enabled the front camera's sky covers the
    // green, which shows only once front is switched off.
    back.depth = -1;
    CameraComponent& front = AddCamera({0, 0, -5});
    MeshRenderer& cube = AddCube(Color::red);

    cube.SetEnabled(false);
    EXPECT_TRUE(PixelNear(Render(), kWidth / 2, kHeight / 2, ToPixel(kSky)));

    front.SetEnabled(false);
    EXPECT_TRUE(PixelNear(Render(), 0, 0, ToPixel(Color::green)));
}

TEST_F(SceneRendering, ViewOverrideMovesWhatIsDrawn) {
    CameraComponent& camera = AddCamera({0, 0, -5});
    AddCube(Color::red);
    // Looking from three units to the right puts the cube out of the middle.
    camera.SetViewMatrix(Matrix4x4::TRS({3, 0, -5}, Quaternion::identity, Vector3::one).InverseAffine());
    // The middle of the picture now looks along x = 3, while the cube reaches only from x -0.5 to
    // 0.5.
    EXPECT_FALSE(IsRed(Render().At(kWidth / 2, kHeight / 2)));
    // Hands the view back to the object's transform, which the override never moved, so the cube
    // returns to the middle.
    camera.ResetViewMatrix();
    EXPECT_TRUE(IsRed(Render().At(kWidth / 2, kHeight / 2)));
}

TEST_F(SceneRendering, LineInLocalSpaceDrawsThroughItsObject) {
    CameraComponent& camera = AddCamera({0, 0, -5});
    camera.projection = Projection::Orthographic;
    SceneObject& object = scene.CreateObject("Line");
    object.GetTransform().SetPosition({0, 2, 0});  // up a fifth of the view height
    LineRenderer& line = object.Add<LineRenderer>();
    // Runs 10 units to each side, past the edges of a view 10 units high as long as it is less
    // than twice as wide, so column 2 is covered too.
    line.points = {{-10, 0, 0}, {10, 0, 0}};
    line.widths = {0.4f};
    line.colors = {Color::red};
    // The points then go through the object's transform and the line lies at y 2. Taken as world
    // points they would lie at y 0, across the middle pixel that must stay sky.
    line.worldSpace = false;

    const Image image = Render();
    const int lineRow = kHeight / 2 + kHeight / 5;
    EXPECT_TRUE(IsRed(image.At(kWidth / 2, lineRow)));
    EXPECT_TRUE(IsRed(image.At(2, lineRow)));
    EXPECT_TRUE(PixelNear(image, kWidth / 2, kHeight / 2, ToPixel(kSky)));
}

TEST_F(SceneRendering, SpriteIsAFlatColouredRectangle) {
    AddCamera({0, 0, -5});
    SpriteRenderer& sprite = scene.CreateObject("Sprite").Add<SpriteRenderer>();
    sprite.color = Color::green;
    sprite.size = {0.5f, 0.5f};
    const Image image = Render();
    // Compares with plain green instead of a range, so any shading beyond the tolerance of
    // PixelNear would fail.
    EXPECT_TRUE(PixelNear(image, kWidth / 2, kHeight / 2, ToPixel(Color::green)));
    // A quarter of the picture below the middle is about 5.77 / 4 = 1.44 units, well outside the
    // sprite's half height of 0.25.
    EXPECT_TRUE(PixelNear(image, kWidth / 2, kHeight / 4, ToPixel(kSky)));
}

TEST_F(SceneRendering, WorldTextMarksOnlyItsBox) {
    AddCamera({0, 0, -5});
    SceneObject& object = scene.CreateObject("Label");
    object.GetTransform().SetPosition({0, 1.5f, 0});
    WorldText& label = object.Add<WorldText>();
    label.text = "HI";
    label.size = 1.0f;
    label.boxSize = {2.0f, 1.0f};

    const Image image = Render();
    const Pixel sky = ToPixel(kSky);
    int inside = 0;
    int outside = 0;
    // The box spans x -1..1 and y 1..2 in world units; at 5 units from a 60 degree camera the
    // view is about 5.77 units high.
    const float pixelsPerUnit = kHeight / 5.7735f;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // An exact match, so even a faintly blended edge pixel of a letter is counted as
            // drawn.
            if (image.At(x, y) == sky) continue;
            // Goes from the pixel's centre to world units measured from the middle of the view.
            // One scale serves both axes, and since row 0 is the bottom, larger y means higher up.
            const float wx = (x + 0.5f - kWidth / 2.0f) / pixelsPerUnit;
            const float wy = (y + 0.5f - kHeight / 2.0f) / pixelsPerUnit;
            // The box with a margin of 0.2 units on each side, which leaves room for soft edges
            // and rounding.
            const bool inBox = wx > -1.2f && wx < 1.2f && wy > 0.8f && wy < 2.2f;
            ++(inBox ? inside : outside);
        }
    }
    // Without this check a blank picture would pass, since it has nothing outside the box either.
    EXPECT_GT(inside, 10);
    EXPECT_EQ(outside, 0);
}

TEST_F(SceneRendering, CameraWithItsOwnTargetRendersIntoIt) {
    CameraComponent& camera = AddCamera({0, 0, -5});
    AddCube(Color::red);
    const RenderTargetHandle texture = Device().CreateRenderTarget(16, 16);
    camera.SetTarget(texture);
    camera.SetEnabled(false);  // rendered on request only

    SceneRenderer renderer(world, Device());
    // Draws although the camera is disabled: the enabled flag keeps a camera out of RenderFrame,
    // not out of a direct call.
    renderer.RenderCamera(camera);
    const RenderTargetHandle screen = Device().CurrentTarget();
    // Read works on the current target, so the texture is bound for the reading and the screen put
    // back before the texture is destroyed.
    Device().SetRenderTarget(texture);
    const Image image = Read();
    Device().SetRenderTarget(screen);
    Device().DestroyRenderTarget(texture);

    // The fatal check waits until after the clean-up, because a failing ASSERT returns at once and
    // would leave the texture behind on the shared device.
    ASSERT_EQ(image.width, 16);
    EXPECT_TRUE(IsRed(image.At(8, 8)));
    EXPECT_TRUE(PixelNear(image, 0, 0, ToPixel(kSky)));
}

// Needs no pixels and so does not use the fixture: it runs without a graphics context, but has to
// register the component types itself.
TEST(MeshMaterial, OwnCopyOnFirstAccessSharedOnAssignment) {
    RegisterRenderComponentTypes();
    World world;
    Scene& scene = world.Scenes().CreateScene("Main");
    MeshRenderer& a = scene.CreateObject("A").Add<MeshRenderer>();
    MeshRenderer& b = scene.CreateObject("B").Add<MeshRenderer>();
    a.color = Color{0.25f, 0.5f, 0.75f, 1.0f};

    auto shared = std::make_shared<Material>();
    a.SetMaterial(shared);
    b.SetMaterial(shared);
    // Written after both assignments, so seeing it through b proves that the renderer holds the
    // same material and not a copy.
    shared->color = Color::blue;
    EXPECT_EQ(b.SharedMaterial()->color, Color::blue);

    // Tinting through the accessor copies first: the other renderer keeps the shared colour.
    a.GetMaterial().color = Color::red;
    EXPECT_TRUE(a.HasOwnMaterial());
    EXPECT_EQ(a.SharedMaterial()->color, Color::red);
    EXPECT_EQ(b.SharedMaterial()->color, Color::blue);
    EXPECT_EQ(shared->color, Color::blue);
    // Later accesses keep the same copy.
    EXPECT_EQ(&a.GetMaterial(), &a.GetMaterial());

    // Assigning again drops the private copy with its red tint; the last check compares pointers,
    // not colours.
    a.SetSharedMaterial(shared);
    EXPECT_FALSE(a.HasOwnMaterial());
    EXPECT_EQ(a.SharedMaterial(), shared);
}

TEST(MeshMaterial, StartsFromTheAuthoredColours) {
    RegisterRenderComponentTypes();
    World world;
    MeshRenderer& renderer = world.Scenes().CreateScene("Main").CreateObject("A").Add<MeshRenderer>();
    // Both fields are set before the first GetMaterial, because that call makes the material from
    // them.
    renderer.color = Color{0.1f, 0.2f, 0.3f, 1.0f};
    renderer.emission = Color{0.0f, 0.5f, 0.0f, 1.0f};
    EXPECT_EQ(renderer.GetMaterial().color, renderer.color);
    EXPECT_EQ(renderer.GetMaterial().emission, renderer.emission);
    // Exact per channel: a step in the last bit of one channel is a different colour.
    Color nearly = renderer.color;
    nearly.b = std::nextafter(nearly.b, 1.0f);
    EXPECT_NE(renderer.GetMaterial().color, nearly);
}

} // namespace
} // namespace platform::testing
