// Became-visible and became-invisible calls: once per change, after drawing, from any enabled
// camera that draws the renderer's layer; none when the renderer is switched off.
#include <gtest/gtest.h>

#include <memory>

#include "platform/render/components/camera_component.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/render/components/scene_renderer.h"
#include "platform/render/components/visibility_listener.h"
#include "platform/render/null_device.h"
#include "platform/scene/transform.h"
#include "platform/scene/type_registry.h"
#include "platform/scene/world.h"

namespace platform {
namespace {

class VisibilityCounter : public Component, public VisibilityListener {
public:
    int shown = 0;
    int hidden = 0;
    void OnBecameVisible() override { ++shown; }
    void OnBecameInvisible() override { ++hidden; }
};

// Counts the draw lists it is asked to fill.
class CountedMesh : public MeshRenderer {
public:
    mutable int collected = 0;
    void Collect(RenderDevice& device, DrawList& draws) const override {
        ++collected;
        MeshRenderer::Collect(device, draws);
    }
};

class Visibility : public ::testing::Test {
protected:
    // Runs before the members below add components.
    static bool RegisterTypes() {
        RegisterRenderComponentTypes();
        static const bool registered = [] {
            TypeRegistry::Global().AddComponentType<VisibilityCounter>("VisibilityCounter");
            TypeRegistry::Global().AddComponentType<CountedMesh, MeshRenderer>("CountedMesh");
            return true;
        }();
        return registered;
    }

    void SetUp() override { camera.GetTransform().SetPosition({0, 0, -5}); }

    void Frame() { renderer.RenderFrame(); }
    void Expect(int shown, int hidden) {
        EXPECT_EQ(counter.shown, shown);
        EXPECT_EQ(counter.hidden, hidden);
    }

    bool registered_ = RegisterTypes();
    World world;
    Scene& scene = world.Scenes().CreateScene("Main");
    std::unique_ptr<RenderDevice> device = CreateNullDevice(100, 200);
    SceneRenderer renderer{world, *device};
    CameraComponent& camera = scene.CreateObject("Camera").Add<CameraComponent>();
    SceneObject& cube = scene.CreateObject("Cube");
    MeshRenderer& mesh = cube.Add<MeshRenderer>();
    VisibilityCounter& counter = cube.Add<VisibilityCounter>();
};

TEST_F(Visibility, EachChangeIsReportedOnce) {
    EXPECT_FALSE(mesh.IsVisible());
    Frame();
    Frame();
    Expect(1, 0);
    EXPECT_TRUE(mesh.IsVisible());

    cube.GetTransform().SetPosition({0, 0, -20});  // behind the camera
    Frame();
    Frame();
    Expect(1, 1);
    EXPECT_FALSE(mesh.IsVisible());

    cube.GetTransform().SetPosition({0, 0, 0});
    Frame();
    Expect(2, 1);
}

TEST_F(Visibility, ANullDeviceGetsNoDrawListsYetVisibilityFollows) {
    SceneObject& counted = scene.CreateObject("Counted");
    const CountedMesh& draws = counted.Add<CountedMesh>();
    VisibilityCounter& seen = counted.Add<VisibilityCounter>();
    Frame();
    EXPECT_EQ(draws.collected, 0);
    EXPECT_EQ(seen.shown, 1);
    counted.GetTransform().SetPosition({0, 0, -20});
    Frame();
    EXPECT_EQ(draws.collected, 0);
    EXPECT_EQ(seen.hidden, 1);
}

TEST_F(Visibility, OnlyCamerasThatAreEnabledAndDrawTheLayerCount) {
    cube.SetLayer(5);
    camera.cullingMask = LayerMask::Of({0, 4});
    Frame();
    Expect(0, 0);

    // A second camera that draws layer 5, but switched off.
    CameraComponent& other = scene.CreateObject("Other").Add<CameraComponent>();
    other.GetTransform().SetPosition({0, 0, -5});
    other.SetEnabled(false);
    Frame();
    Expect(0, 0);

    other.SetEnabled(true);
    Frame();
    Expect(1, 0);
}

TEST_F(Visibility, SwitchingTheRendererOffDropsItSilently) {
    struct Case {
        const char* name;
        void (*off)(SceneObject&, MeshRenderer&);
        void (*on)(SceneObject&, MeshRenderer&);
    };
    const Case cases[] = {
        {"deactivated", [](SceneObject& o, MeshRenderer&) { o.SetActive(false); },
         [](SceneObject& o, MeshRenderer&) { o.SetActive(true); }},
        {"disabled", [](SceneObject&, MeshRenderer& m) { m.SetEnabled(false); },
         [](SceneObject&, MeshRenderer& m) { m.SetEnabled(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        counter.shown = counter.hidden = 0;
        Frame();
        Expect(1, 0);
        c.off(cube, mesh);
        EXPECT_FALSE(mesh.IsVisible());
        Frame();
        Expect(1, 0);
        // Back on, it starts from not visible and reports coming into view again.
        c.on(cube, mesh);
        Frame();
        Expect(2, 0);
        // Leave it on and not yet seen, for the next case.
        c.off(cube, mesh);
        c.on(cube, mesh);
    }
}

TEST_F(Visibility, EveryListenerOnTheRenderersObjectHearsAndNoOtherObject) {
    VisibilityCounter& second = cube.Add<VisibilityCounter>();
    VisibilityCounter& elsewhere = scene.CreateObject("Elsewhere").Add<VisibilityCounter>();
    Frame();
    Expect(1, 0);
    EXPECT_EQ(second.shown, 1);
    EXPECT_EQ(elsewhere.shown, 0);
}

TEST_F(Visibility, ACameraWithItsOwnTargetSeesWithThatTargetsShape) {
    // Off to the side: outside the tall 100 x 200 screen's view, inside a wide texture's.
    cube.GetTransform().SetPosition({4, 0, 0});
    Frame();
    Expect(0, 0);
    camera.SetTarget(device->CreateRenderTarget(400, 100));
    Frame();
    Expect(1, 0);
}

TEST_F(Visibility, FollowsTheViewOverride) {
    Frame();
    Expect(1, 0);
    // Looking from far to the side, along +Z: the cube is out of view.
    camera.SetViewMatrix(Matrix4x4::TRS({50, 0, -5}, Quaternion::identity, Vector3::one).InverseAffine());
    Frame();
    Expect(1, 1);
}

} // namespace
} // namespace platform
