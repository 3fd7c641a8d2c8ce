// The level registry: what it collects, in which order, and when Current is set and cleared.
#include <gtest/gtest.h>

#include <memory>

#include "level/active/active_object.h"
#include "level/active/active_types.h"
#include "level/active/manager_controllers.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/type_registry.h"
#include "platform/scene/world.h"

namespace Corvane {
namespace {

class Probe : public ActiveObject {};
class SpecialProbe : public Probe {};
class OtherProbe : public ActiveObject {
public:
    // Looks itself up in its first frame: the registry must be complete by then.
    Probe* seenInFirstFrame = nullptr;

protected:
    void OnFirstFrame() override { seenInFirstFrame = ManagerControllers::GetController<Probe>(); }
};

void RegisterProbes() {
    static const bool done = [] {
        RegisterActiveTypes();
        auto& types = platform::TypeRegistry::Global();
        types.AddComponentType<Probe, ActiveObject>("RegistryProbe");
        types.AddComponentType<SpecialProbe, Probe>("RegistrySpecialProbe");
        types.AddComponentType<OtherProbe, ActiveObject>("RegistryOtherProbe");
        return true;
    }();
    (void)done;
}

class RegistryTest : public ::testing::Test {
protected:
    RegistryTest() { RegisterProbes(); }

    platform::World world;
    platform::Scene& scene = world.Scenes().CreateScene("Level");
};

// Builds root(registry) > [a(Other), hidden(inactive) > h(Probe), b > [b1(Special, Probe)]]
// detached, then adds it, as a loaded level arrives whole.
TEST_F(RegistryTest, CollectsActiveEntriesInHierarchyOrderBeforeAnyFirstFrame) {
    auto root = platform::SceneObject::CreateDetached("Root");
    auto& registry = root->Add<ManagerControllers>();
    auto& a = root->CreateChild("A").Add<OtherProbe>();
    platform::SceneObject& hidden = root->CreateChild("Hidden");
    hidden.SetActive(false);
    auto& h = hidden.Add<Probe>();
    platform::SceneObject& b = root->CreateChild("B");
    auto& b1special = b.CreateChild("B1").Add<SpecialProbe>();
    auto& b1plain = b.Child(0).Add<Probe>();
    scene.AddRoot(std::move(root));

    ASSERT_EQ(ManagerControllers::Current(), &registry);
    const std::vector<IActiveObject*> expected{&a, &b1special, &b1plain};
    EXPECT_EQ(registry.Controllers(), expected);

    // A subclass counts as its base; a base class asks for the first entry of all.
    EXPECT_EQ(ManagerControllers::GetController<Probe>(), &b1special);
    EXPECT_EQ(ManagerControllers::GetController<ActiveObject>(), &a);
    EXPECT_EQ(ManagerControllers::GetController<SpecialProbe>(), &b1special);

    // Activated later: still never registered.
    hidden.SetActive(true);
    EXPECT_EQ(registry.FindController<Probe>(), &b1special);
    EXPECT_EQ(registry.Controllers().size(), 3u);
    (void)h;

    world.RunFrame();
    EXPECT_EQ(a.seenInFirstFrame, &b1special);
}

TEST_F(RegistryTest, CurrentIsClearedWhenAnyRegistryIsDestroyed) {
    EXPECT_EQ(ManagerControllers::GetController<Probe>(), nullptr);
    platform::SceneObject& oldLevel = scene.CreateObject("Old");
    oldLevel.Add<Probe>();
    oldLevel.Add<ManagerControllers>();
    platform::SceneObject& newLevel = scene.CreateObject("New");
    auto& newRegistry = newLevel.Add<ManagerControllers>();
    EXPECT_EQ(ManagerControllers::Current(), &newRegistry);

    oldLevel.DestroyImmediate();
    EXPECT_EQ(ManagerControllers::Current(), nullptr);
    EXPECT_EQ(ManagerControllers::GetController<Probe>(), nullptr);
}

// Entries destroy themselves mid-level (a fallen hostage, a dead zombie); a later lookup that
// scans past one must neither touch it nor return it.
TEST_F(RegistryTest, LookupsSkipEntriesDestroyedDuringTheLevel) {
    struct Case {
        const char* name;
        void (*destroy)(platform::SceneObject&);
    };
    const Case cases[] = {
        {"at once", [](platform::SceneObject& o) { o.DestroyImmediate(); }},
        {"at the end of the frame", [](platform::SceneObject& o) { o.Destroy(); }},
        {"its component only", [](platform::SceneObject& o) { o.Get<Probe>()->Destroy(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::SceneObject& level = scene.CreateObject("Level");
        platform::SceneObject& fallen = level.CreateChild("Fallen");
        fallen.Add<Probe>();
        auto& other = level.CreateChild("Other").Add<OtherProbe>();
        auto& registry = level.Add<ManagerControllers>();
        ASSERT_EQ(registry.Controllers().size(), 2u);

        c.destroy(fallen);
        EXPECT_EQ(ManagerControllers::GetController<OtherProbe>(), &other);
        EXPECT_EQ(ManagerControllers::GetController<Probe>(), nullptr);
        EXPECT_EQ(registry.Controllers(), std::vector<IActiveObject*>{&other});
        world.RunFrame();
        EXPECT_EQ(ManagerControllers::GetController<OtherProbe>(), &other);
        level.DestroyImmediate();
    }
}

TEST_F(RegistryTest, ActivateWithoutInitializeLeavesItUninitialized) {
    auto& probe = scene.CreateObject("P").Add<Probe>();
    probe.Activate();
    EXPECT_TRUE(probe.IsActive);
    EXPECT_FALSE(probe.IsInitialized);
    probe.Initialize();
    probe.Deactivate();
    EXPECT_FALSE(probe.IsActive);
    EXPECT_TRUE(probe.IsInitialized);
}

} // namespace
} // namespace Corvane
