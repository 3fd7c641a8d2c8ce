// Cores: the generator's order, trails, the one-time fall report and the metal core's rule.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "level/active/manager_controllers.h"
#include "level/cores/base_core.h"
#include "level/cores/core_kinds.h"
#include "level/cores/cores_generator.h"
#include "level/cores/miss_reaction.h"
#include "level/utils/audio_player.h"
#include "platform/audio/components/audio_clip_asset.h"
#include "platform/audio/components/audio_source_component.h"
#include "level/outcome/level_fail_controller.h"
#include "platform/log/capture.h"
#include "platform/data/prefab.h"
#include "platform/data/resources.h"
#include "platform/physics/components/colliders.h"
#include "platform/physics/components/joint_types.h"
#include "platform/physics/components/rigid_body.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/render/components/particle_system.h"
#include "platform/scene/type_info.h"
#include "platform/scene/world.h"
#include "game/game_types.h"
#include "support/shipped_assets.h"

namespace Corvane {
namespace {

using platform::Vector3;

const std::filesystem::path kShipped = test_support::ShippedAssets();

// The members are built in the order they are declared: the scene is a reference into the world,
// so it must stay below it. The constructor body runs after them but before any test loads a
// prefab, which needs the game types registered to create its components.
class CoresTest : public ::testing::Test {
protected:
    CoresTest() { RegisterGameTypes(); }

    // Builds one entry for a generator's list, with each prefab reference holding the loaded asset
    // and its path. Without shotTrack that reference stays empty, which is how a kind goes without
    // a track. The colour is one that a test later looks for on the finished core.
    CoreItem Kind(const std::string& name, bool shotTrack = false) {
        CoreItem item;
        item.corePrefab = {resources.Load<platform::Prefab>("prefabs/cores/" + name), "prefabs/cores/" + name};
        if (shotTrack) item.coreShotTrack = {resources.Load<platform::Prefab>("prefabs/cores/ShotTrack"), "prefabs/cores/ShotTrack"};
        item.coreMaterial.color = platform::Color{0.1f, 0.2f, 0.3f};
        return item;
    }
    // Makes a new generator on each call, so a test that loops over cases starts each one from the
    // first kind in the list.
    CoresGenerator& Generator(std::vector<CoreItem> kinds, bool single = false) {
        auto& generator = scene.CreateObject("Generator").Add<CoresGenerator>();
        generator.ListCores = std::move(kinds);
        generator.SingleCore = single;
        return generator;
    }
    // A core hanging from a kinematic pivot 2 m to its left, swinging.
    BaseCore& Hung(BaseCore& core) {
        auto& pivot = scene.CreateObject("Pivot");
        pivot.GetTransform().SetPosition(core.GetTransform().Position() + Vector3{-2, 0, 0});
        pivot.Add<platform::SphereCollider>().radius = 0.1f;
        auto& body = pivot.Add<platform::RigidBody>();
        body.SetKinematic(true);
        // The order matters: Initialize provides the hinge when the template has none, the hinge
        // is then tied to the pivot, and the body is freed last, so gravity acts on a core that is
        // already held.
        core.Initialize();
        core.SetHingeJointWith(&body);
        core.Rigidbody()->SetKinematic(false);
        return core;
    }

    platform::Resources resources{kShipped};
    platform::World world{true};
    platform::Scene& scene = world.Scenes().CreateScene("Level");
};

TEST_F(CoresTest, GeneratorHandsOutKindsInListOrderOrAlwaysTheFirst) {
    struct Case {
        bool single;
        std::vector<std::string> expected;
    };
    // Five requests over three kinds show the wrap: after the third kind come the first and second
    // again. In single mode the other two kinds in the list are never handed out.
    for (const Case& c : {Case{false, {"CoreBomb", "CoreFire", "CoreMetall", "CoreBomb", "CoreFire"}},
                          Case{true, {"CoreBomb", "CoreBomb", "CoreBomb"}}}) {
        CoresGenerator& generator = Generator({Kind("CoreBomb"), Kind("CoreFire"), Kind("CoreMetall")}, c.single);
        std::vector<std::string> got;
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            BaseCore* core = generator.GetCore();
            ASSERT_NE(core, nullptr);
            EXPECT_FALSE(core->IsInitialized) << "the caller initializes it";
            EXPECT_EQ(core->Object().Parent(), nullptr) << "at the scene's top level";
            // The kind is told by the core component's type name, not by the object's name.
            got.push_back(core->Type().Name());
        }
        EXPECT_EQ(got, c.expected);
    }
}

TEST_F(CoresTest, EachCoreOwnsItsMaterialAndItsOptionalShotTrack) {
    CoresGenerator& generator = Generator({Kind("CoreBomb", true), Kind("CoreFire")});
    // Asking for the next material must not use up a turn. If it did, the next core would be
    // CoreFire, which has no track, and the lookup of the track below would fail.
    ASSERT_NE(generator.GetNextCoreMaterial(), nullptr);
    BaseCore& tracked = platform::Must(generator.GetCore());
    BaseCore& plain = platform::Must(generator.GetCore());

    auto* look = tracked.Object().FindInChildren<platform::MeshRenderer>(true);
    EXPECT_TRUE(look->HasOwnMaterial());
    EXPECT_EQ(look->GetMaterial().color, (platform::Color{0.1f, 0.2f, 0.3f}));

    // Instantiated copies carry the "(Clone)" suffix, so the lookup needs it.
    platform::SceneObject* track = tracked.Object().FindChild("ShotTrack(Clone)");
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->GetTransform().LocalPosition(), (Vector3{0, 0, 0.5f}));
    EXPECT_FALSE(track->ActiveSelf()) << "hidden until the core flies";
    tracked.Initialize();
    // Breaking the joint is what turns a hanging core into a flying one, and the same call shows
    // the track: no frame runs before the checks.
    tracked.BreakJoint();
    EXPECT_TRUE(track->ActiveSelf());
    EXPECT_TRUE(tracked.IsFlying());

    // Counted before Initialize, so a child added by either of the two calls below would be
    // noticed.
    const std::size_t children = plain.Object().ChildCount();
    plain.Initialize();
    plain.BreakJoint();  // no track: nothing to show
    EXPECT_EQ(plain.Object().ChildCount(), children);
}

TEST_F(CoresTest, InitializeAddsAHingeAboutZWhenTheTemplateHasNone) {
    BaseCore& core = platform::Must(Generator({Kind("CoreBomb")}).GetCore());
    // Shows that the template really lacks a hinge; otherwise the one found below would prove
    // nothing about Initialize.
    ASSERT_EQ(core.Object().Get<platform::HingeJoint>(), nullptr);
    core.Initialize();
    auto* hinge = core.Object().Get<platform::HingeJoint>();
    ASSERT_NE(hinge, nullptr);
    // A hinge about z keeps the swing in the x-y plane.
    EXPECT_EQ(hinge->axis, (Vector3{0, 0, 1}));
    EXPECT_EQ(core.Rigidbody(), core.Object().Get<platform::RigidBody>());
}

TEST_F(CoresTest, FallBelowTheEdgeIsReportedOnceAndOnlyWhenFlying) {
    auto& edge = scene.CreateObject("DownScreen").GetTransform();
    edge.SetPosition({0, 4, 0});
    BaseCore& core = platform::Must(Generator({Kind("CoreBomb")}).GetCore());
    // Hung puts the pivot at (-2, 5, 0), so the core swings on a circle of radius 2 whose lowest
    // point is y = 3. That takes it past the edge at y = 4 while it is still held.
    core.GetTransform().SetPosition({0, 5, 0});
    Hung(core);
    core.AllowTestDownTarget(&edge);
    int reports = 0;
    core.EventTargetDownReached.Add([&] { ++reports; });
    world.RunFrames(60);  // swings 2 m below the edge, still on the rope
    // Makes sure the core really went below the edge; without this, zero reports could just mean
    // that it never got there.
    EXPECT_LT(core.GetTransform().Position().y, 4.0f);
    EXPECT_EQ(reports, 0);

    core.BreakJoint();
    world.RunFrames(60);
    // The core stays below the edge for the rest of these frames, so a check that fired on each
    // frame would count far more than one.
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(core.EventTargetDownReached.Empty()) << "subscribers are dropped after the report";
}

// Every shipped kind shows where it left play: a puff that outlives it, the miss sound and a
// red flash that fades back to its own colour.
TEST_F(CoresTest, AShotCoreFallingOutOfPlayShowsItsMiss) {
    // The loaders have to be added before the clip is loaded a few lines down.
    platform::AddAudioLoaders(resources);
    auto& managers = scene.CreateObject("Managers");
    auto& sounds = managers.CreateChild("AudioPlayer");
    auto& miss = sounds.CreateChild("Miss").Add<platform::AudioSourceComponent>();
    // A source that played on activation would already be sounding, and the later check that the
    // miss started it would mean nothing.
    miss.playOnActivate = false;
    miss.clip = {resources.Load<platform::AudioClipAsset>("sounds/Pop"), "sounds/Pop"};
    sounds.Add<AudioPlayer>();
    managers.Add<ManagerControllers>();
    auto& edge = scene.CreateObject("DownScreen").GetTransform();
    edge.SetPosition({0, 4, 0});

    for (const char* kind : {"CoreBomb", "CoreFire", "CoreMetall"}) {
        BaseCore& core = platform::Must(Generator({Kind(kind)}).GetCore());
        core.GetTransform().SetPosition({0, 5, 0});
        Hung(core);
        core.AllowTestDownTarget(&edge);
        auto& reaction = platform::Must(core.Object().Get<MissReaction>());
        platform::ParticleSystem& puff = platform::Must(reaction.MissEffect.Get());
        auto& look = platform::Must(core.Object().FindInChildren<platform::MeshRenderer>(true));
        // A copy, not a reference, so it keeps the colour from before the flash while the material
        // changes.
        const platform::Color color = look.GetMaterial().color;
        bool reported = false;
        // The subscriber captures this pass's locals by reference. That holds because the report
        // comes inside RunFrames below and the core is destroyed before the pass ends.
        core.EventTargetDownReached.Add([&] {
            // Seen when it is reported, before the level moves on or fails.
            reported = true;
            EXPECT_TRUE(puff.IsPlaying()) << kind;
            EXPECT_NE(puff.Object().Parent(), &core.Object()) << kind << ": the puff outlives the core";
            EXPECT_TRUE(miss.IsPlaying()) << kind;
            EXPECT_NE(look.GetMaterial().color, color) << kind << ": it flashes";
        });
        world.RunFrames(60);
        EXPECT_FALSE(reaction.Played()) << kind << ": below the edge on its rope is no miss";

        core.BreakJoint();
        // Two frames are enough because the core already hangs below the edge when its joint
        // breaks.
        world.RunFrames(2);
        ASSERT_TRUE(reported) << kind;
        // The source is shared by the three kinds. If it were left playing, the sound of one kind
        // could satisfy the check for the next.
        miss.Stop();
        world.RunFrames(40);
        EXPECT_EQ(look.GetMaterial().color, color) << kind << ": the flash is over";
        core.Object().Destroy();
    }
}

// The metal core on its rope touching static scenery loses its joint and fails the level;
// touching a moving body does not.
TEST_F(CoresTest, MetalCoreLosesItsJointOnlyOnSolidScenery) {
    struct Case {
        const char* what;
        bool dynamicObstacle;
        bool jointKept;
    };
    for (const Case& c : {Case{"static floor", false, false}, Case{"dynamic crate", true, true}}) {
        // Each case gets its own world, so a level failed by the static floor cannot show up in
        // the crate's case.
        platform::World local(true);
        platform::Scene& level = local.Scenes().CreateScene("Level");
        auto& managers = level.CreateObject("Managers");
        auto& fail = managers.Add<LevelFailController>();
        managers.Add<ManagerControllers>();
        auto& obstacle = level.CreateObject("Obstacle");
        // The core starts at (0, 5, 0) on a 2 m radius around (-2, 5, 0), so the lowest point of
        // its swing is (-2, 3, 0), the centre of this box. It meets the box on the way down.
        obstacle.GetTransform().SetPosition({-2, 3, 0});  // under the pivot, in the swing's path
        obstacle.Add<platform::BoxCollider>().size = {0.6f, 0.6f, 2.0f};
        // A collider without a rigid body is static scenery. The crate gets a body but no gravity,
        // so it waits in the path until it is hit.
        if (c.dynamicObstacle) obstacle.Add<platform::RigidBody>().SetUseGravity(false);

        // Built by hand because the Generator helper puts its objects in the fixture's scene, not
        // in this case's own world.
        auto prefab = resources.Load<platform::Prefab>("prefabs/cores/CoreMetall");
        auto& object = local.Instantiate(prefab->Root(), Vector3{0, 5, 0}, platform::Quaternion::identity);
        auto& pivot = level.CreateObject("Pivot");
        pivot.GetTransform().SetPosition({-2, 5, 0});
        pivot.Add<platform::SphereCollider>().radius = 0.1f;
        auto& body = pivot.Add<platform::RigidBody>();
        body.SetKinematic(true);
        auto& core = *object.Get<CoreMetall>();
        core.Initialize();
        core.SetHingeJointWith(&body);
        core.Rigidbody()->SetKinematic(false);

        platform::console::LogCapture log;
        local.RunFrames(90);
        // Expected in both cases, so a kept joint means that the crate was touched and tolerated,
        // not that the core missed it.
        EXPECT_TRUE(core.HasCollision()) << c.what;
        EXPECT_EQ(core.Object().Get<platform::Joint>() != nullptr, c.jointKept) << c.what;
        EXPECT_EQ(fail.IsActive, !c.jointKept) << c.what;
        int fails = 0;
        // Each matching line adds one. Contact can last for many of the 90 frames, so counting the
        // lines shows that the failure is not repeated.
        for (const std::string& line : log.Messages(platform::LogKind::Log))
            fails += line.find("LevelFailController indLocation") != std::string::npos;
        EXPECT_EQ(fails, c.jointKept ? 0 : 1) << "fails once: " << c.what;
    }
}

} // namespace
} // namespace Corvane
