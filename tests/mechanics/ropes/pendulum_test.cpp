// Ropes of hinged links built at run time, pendulums on them, and the swinging ragdoll whose
// hurt or torn joint loses the level.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "level/active/manager_controllers.h"
#include "level/characters/part_ragdoll.h"
#include "mechanics/hazards/gold_key.h"
#include "level/outcome/level_fail_controller.h"
#include "level/outcome/level_win_controller.h"
#include "mechanics/ropes/pendulum.h"
#include "mechanics/ropes/pendulum_ragroll.h"
#include "mechanics/ropes/rendulum_axis.h"
#include "mechanics/ropes/port.h"
#include "mechanics/ropes/rope.h"
#include "mechanics/triggers/trigger_volumes.h"
#include "mechanics/triggers/fail_object.h"
#include "mechanics/triggers/scene_markers.h"
#include "platform/data/data_files.h"
#include "platform/data/object_ids.h"
#include "platform/data/resources.h"
#include "platform/log/capture.h"
#include "platform/physics/components/colliders.h"
#include "platform/physics/components/joint_types.h"
#include "platform/scene/world.h"
#include "platform/storage/storage.h"
#include "game/game_types.h"
#include "support/shipped_assets.h"
#include "support/temp_assets.h"

namespace Corvane {
namespace {

using platform::Vector3;

// Fixture with storage in a temporary folder and one active scene. Tests either create loose
// objects in the world or call Place for a whole level with its win and fail controllers.
class RopeLevel : public ::testing::Test {
protected:
    RopeLevel() {
        RegisterGameTypes();
        std::string pattern = (std::filesystem::temp_directory_path() / "corvane-ropes-XXXXXX").string();
        // The call fills in the X's of the pattern itself, which is why folder_ is set after it.
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        folder_ = pattern;
        platform::storage::Open(platform::DataFolder(folder_));
        world.Scenes().SetActiveScene(scene);
    }
    ~RopeLevel() override {
        // Close first, then delete the folder underneath. The error code is ignored, so a failed
        // clean-up cannot throw from the destructor.
        platform::storage::Close();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    platform::AssetRef<platform::Prefab> Template(const std::string& path) {
        return {resources.Load<platform::Prefab>(path), path};
    }
    // A level root with the outcome controllers in its registry, and the shipped prefab under it.
    platform::SceneObject& Place(const std::string& prefab, Vector3 at) {
        // The tree is put together detached, so the controllers, the prefab and its position are
        // all in place when the scene receives it.
        auto root = platform::SceneObject::CreateDetached("Level");
        // win and fail point to the latest level placed. A test that places a second one must
        // finish with the old controllers first, because these two lines replace the pointers.
        win = &root->Add<LevelWinController>();
        fail = &root->Add<LevelFailController>();
        platform::SceneObject& made = world.Instantiate(Template(prefab)->Root(), root.get());
        made.GetTransform().SetPosition(at);
        root->Add<ManagerControllers>();
        // Ownership passes to the scene here. The objects themselves do not move, so the returned
        // reference and the win and fail pointers still hold.
        scene.AddRoot(std::move(root));
        return made;
    }

    std::filesystem::path folder_;
    platform::Resources resources{test_support::ShippedAssets()};
    // Declared after resources, so it is destroyed before them, and before scene, which is a
    // reference obtained from it.
    platform::World world{true};
    platform::Scene& scene = world.Scenes().CreateScene("Level");
    LevelWinController* win = nullptr;
    LevelFailController* fail = nullptr;
};

TEST_F(RopeLevel, RopeLinksAreHingedTopDownAndLightestAtTheBottom) {
    platform::SceneObject& object = world.CreateObject("Rope");
    object.GetTransform().SetPosition({0, 5, 0});
    Rope& rope = object.Add<Rope>();
    rope.PrefabSegment = Template("prefabs/ropes/RopeSegment");
    ASSERT_TRUE(rope.Initialize());
    // The test sets no count, so 15 is the rope's own default; the masses and the end point below
    // depend on it.
    ASSERT_EQ(rope.Segments().size(), 15u);
    // The first value is the mass of the bottom link and the second is added for each link upward:
    // 1 + 14 * 0.5 = 8 at the top.
    rope.BalansMass(1.0f, 0.5f);
    EXPECT_FLOAT_EQ(rope.Segments().back()->Rigidbody()->mass, 1.0f) << "bottom";
    EXPECT_FLOAT_EQ(rope.Segments().front()->Rigidbody()->mass, 8.0f) << "top";
    // Starts at 1 because each link is compared with the one above it, and the first link has
    // none.
    for (std::size_t i = 1; i < rope.Segments().size(); ++i) {
        const Segment& link = *rope.Segments()[i].Get();
        EXPECT_EQ(link.Hinge()->connectedBody.Get(), rope.Segments()[i - 1]->Rigidbody()) << i;
        EXPECT_TRUE(link.Rigidbody()->isKinematic) << "kinematic until made dynamic";
        // Each link is 0.3 m long, so link 5 starts at 5 - 1.5 = 3.5.
        EXPECT_NEAR(link.GetTransform().Position().y, 5.0f - 0.3f * static_cast<float>(i), 1e-4f) << "at the Ass above";
    }
    EXPECT_FALSE(rope.Segments().front()->Hinge()->useLimits) << "the top link swings freely";
    // 15 links of 0.3 m are 4.5 m, so the end lies one link length below the start of the last
    // link, at y = 0.5.
    EXPECT_NEAR(rope.GetEndPoint().y, 5.0f - 4.5f, 1e-4f);
    // Building and letting go are separate steps: the links stay kinematic, and so keep their
    // places, until this call frees them all.
    rope.SetDynamic();
    for (const auto& link : rope.Segments()) EXPECT_FALSE(link->Rigidbody()->isKinematic);
}

TEST_F(RopeLevel, ARopeWhoseTemplateLacksAPartSaysWhichAndBuildsNothing) {
    struct Case {
        const char* missing;
        bool hinge, face, ass;
    };
    // Each case leaves out exactly one part, so the message can be tied to that part.
    for (const Case& c : {Case{"HingeJoint", false, true, true}, Case{"Face", true, false, true}, Case{"Ass", true, true, false}}) {
        auto root = platform::SceneObject::CreateDetached("BadLink");
        Segment& segment = root->Add<Segment>();
        // The Segment and the rigid body are present in all three cases; the hinge, Face and Ass
        // are the parts under test.
        root->Add<platform::RigidBody>();
        if (c.hinge) root->Add<platform::HingeJoint>();
        if (c.face) segment.Face = &root->CreateChild("Face").GetTransform();
        if (c.ass) segment.Ass = &root->CreateChild("Ass").GetTransform();
        platform::SceneObject& object = world.CreateObject("BrokenRope");
        Rope& rope = object.Add<Rope>();
        // The template is made in code and the prefab takes over the detached tree. The path is
        // just a label here, as no such asset is loaded.
        rope.PrefabSegment = {std::make_shared<platform::Prefab>(std::move(root), std::make_shared<platform::ObjectIds>()),
                              "prefabs/ropes/BadLink"};
        // Opened just before Initialize, so the last captured line belongs to this rope and not to
        // an earlier case.
        platform::console::LogCapture log;
        // Failure is all or nothing: false is returned and no links are left in the list.
        EXPECT_FALSE(rope.Initialize()) << c.missing;
        EXPECT_TRUE(rope.Segments().empty()) << c.missing;
        // An assertion and not an expectation, because back() on an empty list is undefined.
        ASSERT_FALSE(log.Lines().empty()) << c.missing;
        const std::string& line = log.Lines().back().message;
        EXPECT_NE(line.find("BrokenRope"), std::string::npos) << line;
        // The message has to name the rope's object and the part, as in "no Face", so that a level
        // author can find both.
        EXPECT_NE(line.find(std::string("no ") + c.missing), std::string::npos) << line;
    }
}

TEST_F(RopeLevel, APendulumHangsItsHeavyCoreOnTheRopeAndSwings) {
    platform::SceneObject& object = Place("prefabs/ropes/Pendulum", {0, 6, 0});
    object.GetTransform().SetEulerAngles({0, 0, 0});
    world.RunFrames(1);
    Pendulum& pendulum = platform::Must(object.Get<Pendulum>());
    // Stops the test early if nothing was built, since the rope, the core and the end segment are
    // all used below.
    ASSERT_TRUE(pendulum.IsBuilt());
    Rope& rope = pendulum.Rope.Must();
    platform::RigidBody& core = pendulum.Core.Must();
    EXPECT_FLOAT_EQ(core.mass, pendulum.CoreMass);
    EXPECT_FALSE(core.isKinematic);
    EXPECT_FALSE(pendulum.Surface.Must().ActiveSelf()) << "hidden once built";
    // The last link's body is switched off while the link itself stays in the chain, as the core
    // hangs at that end.
    EXPECT_FALSE(rope.GetEndSegment()->Body.Must().Object().ActiveSelf()) << "last link hidden";
    EXPECT_GT(rope.Object().Get<platform::LineRenderer>()->PointCount(), static_cast<int>(rope.Segments().size()))
        << "a smooth curve, more points than links";

    // A push sideways: the core swings on the rope and stays hung from the axis.
    core.AddForce({15, 0, 0}, platform::physics::ForceMode::Impulse);
    // Half a second at 60 frames a second, enough for the push to show as a sideways move of more
    // than 0.5 m.
    world.RunFrames(30);
    const Vector3 axis = pendulum.Axis.Must().GetTransform().Position();
    const Vector3 at = core.GetTransform().Position();
    EXPECT_GT(at.x, 0.5f) << "swung";
    // 15 links of 0.3 m make 4.5 m; the extra 0.5 m allows for the joint at the core and some
    // stretch, so a core that came off fails once it is over 5 m away.
    EXPECT_LT((at - axis).Magnitude(), 15 * 0.3f + 0.5f) << "still on the rope";
}

// A level with the shipped ragdoll, already run for two frames, so a test starts with it active
// and held by its axis.
class SwingingRagdoll : public RopeLevel {
protected:
    SwingingRagdoll() {
        object = &Place("prefabs/ropes/SwingRagdoll", {0, 4, 0});
        world.RunFrames(2);
        pendulum = object->Get<PendulumRagroll>();
    }
    // Counts the joints on the axis object: 1 while the ragdoll is held, 0 once it has been let
    // go.
    int AxisJoints() const { return static_cast<int>(pendulum->Axis.Must().Object().GetAll<platform::Joint>().size()); }
    bool Bleeds() const { return pendulum->Ragdoll.Must().Blood.Must().IsPlaying(); }

    platform::SceneObject* object = nullptr;
    PendulumRagroll* pendulum = nullptr;
};

TEST_F(SwingingRagdoll, HurtOrTornItLosesTheLevelOnceWithBloodOnlyWhenHurt) {
    for (bool blood : {true, false}) {
        SCOPED_TRACE(blood);
        if (!blood) {  // a fresh level
            // The old level's fail controller is switched off before Place points fail at the new
            // one; afterwards it could no longer be reached from here.
            fail->Deactivate();
            // Placed 5 m aside because the first ragdoll is still in the world, falling free.
            object = &Place("prefabs/ropes/SwingRagdoll", {5, 4, 0});
            world.RunFrames(2);
            pendulum = object->Get<PendulumRagroll>();
        }
        // Both conditions must hold before the blow, or the inactive pendulum and the missing
        // joint checked afterwards would prove nothing.
        ASSERT_TRUE(pendulum->IsActive);
        ASSERT_EQ(AxisJoints(), 1);
        // The two ways to lose: a part that is hurt, which asks for blood, and a torn axis joint,
        // reported here by calling its handler directly so that no real force has to be built up.
        if (blood) pendulum->OnPartFailCollision(true);
        else pendulum->Axis.Must().Object().Get<RendulumAxis>()->OnJointBroken(5000.0f);
        world.RunFrames(1);
        EXPECT_TRUE(fail->IsActive);
        EXPECT_FALSE(pendulum->IsActive);
        EXPECT_EQ(AxisJoints(), 0) << "falls free";
        EXPECT_EQ(Bleeds(), blood);
    }
}

TEST_F(SwingingRagdoll, TouchingAFailMarkerOrAFailObjectHurtsIt) {
    for (const char* kind : {"FailMarker", "FailObject"}) {
        SCOPED_TRACE(kind);
        if (std::string(kind) == "FailObject") {
            fail->Deactivate();
            object = &Place("prefabs/ropes/SwingRagdoll", {6, 4, 0});
            world.RunFrames(2);
            pendulum = object->Get<PendulumRagroll>();
        }
        const Vector3 at = object->GetTransform().Position();
        platform::SceneObject& hazard = world.CreateObject("Hazard");
        // The box is 0.6 m high and centred 2 m below the ragdoll's origin. For a ragdoll at y = 4
        // it fills 1.7 to 2.3, where the hanging body meets it.
        hazard.GetTransform().SetPosition({at.x, at.y - 2.0f, 0});
        hazard.Add<platform::BoxCollider>().SetSize({2, 0.6f, 2});
        // Both rounds use the same box in the same relative place, so the added component is the
        // one thing that differs.
        if (std::string(kind) == "FailMarker") hazard.Add<FailMarker>();
        else hazard.Add<FailObject>();
        world.RunFrames(5);
        EXPECT_TRUE(fail->IsActive);
        EXPECT_FALSE(pendulum->IsActive);
        EXPECT_TRUE(Bleeds());
        // Removed, with a frame to follow, so that the second round starts without the first
        // hazard.
        hazard.Destroy();
        world.RunFrames(1);
    }
}

TEST_F(SwingingRagdoll, AWonLevelIsNotLostByALateTouch) {
    // The order is the point: with the win already active, a hurt must leave the fail controller
    // off, the pendulum active and its joint in place.
    win->Activate();
    pendulum->OnPartFailCollision(true);
    EXPECT_FALSE(fail->IsActive);
    EXPECT_TRUE(pendulum->IsActive);
    EXPECT_EQ(AxisJoints(), 1);
}

TEST_F(SwingingRagdoll, PlacedElsewhereItArrivesHangingNotFlung) {
    // Half a second of hanging first, so the move is made on a ragdoll whose bodies are already
    // simulated.
    world.RunFrames(30);
    // A jump of 12 m down and 3 m aside. If the axis went alone, its joint would drag the bodies
    // after it at high speed.
    pendulum->PlaceAt({3, -8, 0});
    world.RunFrames(10);
    const platform::Transform& torso = pendulum->Ragdoll.Must().Object().Child(0).GetTransform();
    // The torso should hang 1.2 m under the new axis, at about (3, -9.2), give or take 0.6 m.
    EXPECT_LT(platform::Distance(torso.Position(), Vector3{3, -8 - 1.2f, 0}), 0.6f);
    // Ten frames of free fall at 9.81 m/s² would already give about 1.6 m/s, so the limit of 1
    // rules out a drop as well as a fling.
    EXPECT_LT(torso.Object().Get<platform::RigidBody>()->Velocity().Magnitude(), 1.0f);
    EXPECT_TRUE(pendulum->Axis.Must().isKinematic) << "held again";
    EXPECT_NEAR(pendulum->Axis.Must().GetTransform().Position().y, -8.0f, 0.01f);
}

TEST_F(SwingingRagdoll, ItHangsStillLeftAlone) {
    // This is the origin of the ragdoll object, not of the torso; the torso is expected between
    // 0.5 and 1.5 m above it.
    const Vector3 start = pendulum->Ragdoll.Must().GetTransform().Position();
    // 1800 frames, or 30 s, long enough for a joint that slowly gives way to show it.
    world.RunFrames(30 * 60);
    EXPECT_FALSE(fail->IsActive) << "its own weight does not tear the joint";
    EXPECT_EQ(AxisJoints(), 1);
    const Vector3 torso = pendulum->Ragdoll.Must().Object().Child(0).GetTransform().Position();
    EXPECT_LT(torso.y, start.y + 1.5f);
    EXPECT_GT(torso.y, start.y + 0.5f) << "still hanging under its axis";
}

// A flap hinged at its top edge with its own trigger beside it.
TEST_F(RopeLevel, APortOpensWhenToldSwingsAndSettlesInItsTrigger) {
    // The two rounds reach the open state by different ways, at start or through Activate, and
    // then share the same settling checks.
    for (bool openOnStart : {false, true}) {
        SCOPED_TRACE(openOnStart);
        platform::SceneObject& flap = world.CreateObject("Port");
        flap.Add<platform::BoxCollider>().SetSize({1, 2, 0.2f});
        flap.Add<platform::RigidBody>();
        // The box is 2 m high, so an anchor 1 m above its centre is its top edge.
        flap.Add<platform::HingeJoint>().anchor = {0, 1, 0};
        auto& look = flap.Add<platform::MeshRenderer>();
        platform::SceneObject& lock = flap.CreateChild("Lock");
        platform::SceneObject& volume = world.CreateObject("PortTrigger");
        volume.Add<platform::BoxCollider>().isTrigger = true;
        auto& trigger = volume.Add<PhysicTrigger>();
        Port& port = flap.Add<Port>();
        port.PhysicTrigger = &trigger;
        port.myMeshRenderer = &look;
        port.Lock = &lock.GetTransform();
        port.MatOpen.color = platform::Color::green;
        port.MatClose.color = platform::Color::red;
        port.OpenOnStart = openOnStart;
        world.RunFrames(1);
        EXPECT_EQ(port.IsOpen(), openOnStart);
        // A shut port is held by being kinematic; opening hands it to physics, hides the lock,
        // arms the trigger and swaps the material, all checked together here.
        EXPECT_EQ(flap.Get<platform::RigidBody>()->isKinematic, !openOnStart);
        EXPECT_EQ(lock.ActiveSelf(), !openOnStart);
        EXPECT_EQ(trigger._isActive, openOnStart);
        EXPECT_EQ(look.SharedMaterial()->color, openOnStart ? platform::Color::green : platform::Color::red);
        // Needed in the round that starts shut; from the next line on both rounds expect an open
        // port.
        if (!openOnStart) port.Activate();
        EXPECT_TRUE(trigger._isActive);
        // The handlers are called directly, with no swing to wait for. The first collider is the
        // trigger volume's own and must be ignored; the second is the flap's and settles the port.
        port.OnEventTriggerEnter(volume.Get<platform::Collider>());
        EXPECT_FALSE(port.IsSettled()) << "only its own flap settles it";
        port.OnEventTriggerEnter(flap.Get<platform::Collider>());
        EXPECT_TRUE(port.IsSettled());
        EXPECT_FALSE(trigger._isActive);
        // Both objects go before the next round, so its trigger cannot meet an old flap.
        flap.Destroy();
        volume.Destroy();
        world.RunFrames(1);
    }
}

// A level opens its port through an authored call on the key; the key's pickup alone leaves
// it locked, so a level without that call keeps its port shut.
TEST_F(RopeLevel, AKeysAuthoredCallOpensThePortTheKeyAloneDoesNot) {
    for (bool withCall : {true, false}) {
        SCOPED_TRACE(withCall);
        // The text is spliced into the key's component list. It begins with its own comma, so the
        // JSON stays valid with it and with the empty string.
        const std::string calls =
            withCall ? R"(, {"type": "KeyTakenCalls", "OnGetKey": [{"target": {"object": 1}, "component": "Port", "method": "Activate"}]})"
                     : "";
        test_support::TempAssets assets;
        // Object 1 is the port, 2 the key and 3 the lock under the port. The port refers to the
        // key in both rounds, so the authored call is the single difference.
        assets.Write("scenes/Port.json", R"({"format": 1, "objects": [
          {"id": 1, "name": "Port", "components": [{"type": "BoxCollider", "size": [2, 0.2, 1]}, {"type": "RigidBody"},
            {"type": "HingeJoint", "anchor": [-1, 0, 0]},
            {"type": "Port", "GoldKey": {"object": 2, "component": "GoldKey"}, "Lock": {"object": 3, "component": "Transform"}}],
           "children": [{"id": 3, "name": "Lock"}]},
          {"id": 2, "name": "Key", "position": [0, 3, 0], "components": [{"type": "SphereCollider", "radius": 0.6, "isTrigger": true},
            {"type": "GoldKey", "Trigger": {"object": 2, "component": "SphereCollider"}})" +
                                                 calls + R"(]}]})");
        platform::Resources level(assets.Root());
        std::vector<platform::SceneObject*> roots;
        // Roots are kept in file order, which the code below relies on: roots[0] is the port and
        // roots[1] the key.
        for (auto& object : platform::ReadSceneFile(level, "scenes/Port.json")) roots.push_back(&scene.AddRoot(std::move(object)));
        platform::SceneObject& ball = world.CreateObject("Ball");
        ball.Add<platform::SphereCollider>();
        // Marks the ball as a ragdoll part, so that the key accepts it as something that may pick
        // it up.
        ball.Add<PartRagdoll>();
        world.RunFrames(1);
        Port& port = *roots[0]->Get<Port>();
        ASSERT_FALSE(port.IsOpen());
        // The pickup is reported by hand, so the ball need not be brought to the key 3 m up.
        roots[1]->Get<GoldKey>()->OnTriggerBegin(*ball.Get<platform::Collider>());
        EXPECT_EQ(port.IsOpen(), withCall);
        EXPECT_EQ(roots[0]->Get<platform::RigidBody>()->isKinematic, !withCall);
        EXPECT_EQ(roots[0]->FindChild("Lock")->ActiveSelf(), !withCall) << "the lock goes when it opens";
        for (platform::SceneObject* root : roots) root->Destroy();
        ball.Destroy();
        world.RunFrames(1);
    }
}

} // namespace
} // namespace Corvane
