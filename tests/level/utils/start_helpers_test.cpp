// The components that drive or hide their object before its first frame.
#include <gtest/gtest.h>

#include "level/active/active_object.h"
#include "level/utils/execute_on_enable.h"
#include "level/utils/start_helpers.h"
#include "level/utils/utils_types.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/render/components/scene_renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/type_registry.h"
#include "platform/scene/world.h"

namespace Corvane {
namespace {

// Counts the lifecycle calls that reach an active object. Each override calls its base version
// first, because the base keeps state such as IsInitialized, which the tests read next to the
// counters.
class Driven : public ActiveObject {
public:
    int initializes = 0, activates = 0, deactivates = 0;
    void Initialize() override { ActiveObject::Initialize(); ++initializes; }
    void Activate() override { ActiveObject::Activate(); ++activates; }
    void Deactivate() override { ActiveObject::Deactivate(); ++deactivates; }
};

class StartHelpersTest : public ::testing::Test {
protected:
    // The type registry is global while the fixture is built anew for each test, so registration
    // sits in a static initialiser that runs once per process. It must be done before a test body
    // adds a component.
    StartHelpersTest() {
        static const bool registered = [] {
            platform::RegisterRenderComponentTypes();
            RegisterUtilsTypes();
            platform::TypeRegistry::Global().AddComponentType<Driven, ActiveObject>("HelpersDriven");
            return true;
        }();
        (void)registered;
    }
    platform::World world;
    platform::Scene& scene = world.Scenes().CreateScene("Level");
};

TEST_F(StartHelpersTest, ExecuteOnEnableDrivesTheActiveObjectAsFlagged) {
    struct Case {
        bool init, activate;
        int initializes, activates;
    };
    // The four flag pairs show that the two flags work apart: {true, false} gives one Initialize
    // and no Activate, {false, true} the reverse.
    for (const Case& c : {Case{false, false, 0, 0}, Case{true, false, 1, 0}, Case{false, true, 0, 1},
                          Case{true, true, 1, 1}}) {
        platform::SceneObject& object = scene.CreateObject("Driven");
        auto& driven = object.Add<Driven>();
        auto& execute = object.Add<ExecuteOnEnable>();
        // The flags are set after Add, which works because the component acts on them no sooner
        // than the first frame.
        execute.InitOnStart = c.init;
        execute.ActivateOnStart = c.activate;
        EXPECT_EQ(driven.initializes + driven.activates, 0) << "nothing before the first frame";
        // A second frame would show a start that repeats: the counts would reach 2 instead of 1.
        world.RunFrames(2);
        EXPECT_EQ(driven.initializes, c.initializes);
        EXPECT_EQ(driven.activates, c.activates);
        EXPECT_EQ(driven.IsInitialized, c.init);

        // The visibility callbacks are called by hand, so no camera is needed. With its flag on,
        // becoming visible adds one Activate, so {true, true} goes from 1 to 2; with its flag off,
        // becoming invisible leaves deactivates at 0.
        execute.ActivateOnBecameVisible = true;
        execute.OnBecameVisible();
        execute.DeactivateOnBecameInvisible = false;
        execute.OnBecameInvisible();
        EXPECT_EQ(driven.activates, c.activates + 1);
        EXPECT_EQ(driven.deactivates, 0);
        // Removed at once, so the frames of the next case run without this object.
        object.DestroyImmediate();
    }
}

TEST_F(StartHelpersTest, HelpersHideOrSwitchOffTheirObject) {
    platform::SceneObject& meshKept = scene.CreateObject("MeshKept");
    auto& mesh1 = meshKept.Add<platform::MeshRenderer>();
    meshKept.Add<HideMeshOnStart>();

    platform::SceneObject& meshOff = scene.CreateObject("MeshOff");
    auto& mesh2 = meshOff.Add<platform::MeshRenderer>();
    // SetActive is the state given to the whole object, while the mesh is disabled either way: the
    // default above leaves the object active, false switches it off as well.
    meshOff.Add<HideMeshOnStart>().SetActive = false;

    platform::SceneObject& rendererHidden = scene.CreateObject("RendererHidden");
    auto& mesh3 = rendererHidden.Add<platform::MeshRenderer>();
    rendererHidden.Add<HideRendererOnStart>();

    platform::SceneObject& rendererShown = scene.CreateObject("RendererShown");
    auto& mesh4 = rendererShown.Add<platform::MeshRenderer>();
    rendererShown.Add<HideRendererOnStart>().Hide = false;

    platform::SceneObject& off = scene.CreateObject("Off");
    off.Add<DeactivateOnStart>();
    platform::SceneObject& on = scene.CreateObject("On");
    on.Add<DeactivateOnStart>().Deactivate = false;

    world.RunFrame();
    EXPECT_FALSE(mesh1.Enabled());
    EXPECT_TRUE(meshKept.ActiveSelf());
    EXPECT_FALSE(mesh2.Enabled());
    EXPECT_FALSE(meshOff.ActiveSelf());
    EXPECT_FALSE(mesh3.Enabled());
    EXPECT_TRUE(mesh4.Enabled());
    EXPECT_FALSE(off.ActiveSelf());
    EXPECT_TRUE(on.ActiveSelf());
}

} // namespace
} // namespace Corvane
