// Pointer events on colliders: what the ray from the main camera picks and who hears it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/input/colliders/collider_pointer.h"
#include "platform/input/colliders/collider_pointer_listener.h"
#include "platform/input/input_event.h"
#include "platform/physics/components/colliders.h"
#include "platform/physics/components/physics_types.h"
#include "platform/physics/components/rigid_body.h"
#include "platform/render/components/camera_component.h"
#include "platform/render/components/scene_renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/type_registry.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/storage/screen.h"

namespace platform::testing {
namespace {

using Calls = std::vector<std::string>;

// Writes "<object> <event>" into a list shared by the test; an optional action runs after.
class TapLog : public Component, public ColliderPointerListener {
public:
    // Set by the fixture's Log before any event is sent; Note writes through it without a check.
    Calls* calls = nullptr;
    std::function<void(TapLog&)> onDown;

    void OnPointerDown() override {
        // Noted before the action runs, so the line is kept even if the action destroys the
        // object. The action is called through a copy, because destroying this component also
        // destroys onDown while it would still be running.
        Note("down");
        if (auto act = onDown) act(*this);
    }
    void OnPointerUp() override { Note("up"); }
    void OnPointerClick() override { Note("click"); }
    // The cast drops the fraction and y is left out, which keeps the expected strings short: {30,
    // 0} becomes "drag 30".
    void OnPointerDrag(Vector2 delta) override { Note("drag " + std::to_string(static_cast<int>(delta.x))); }
    void OnPointerEnter() override { Note("enter"); }
    void OnPointerExit() override { Note("exit"); }

private:
    void Note(const std::string& what) { calls->push_back(Object().Name() + " " + what); }
};

// A camera at z = -10 looking along +Z at the origin; the screen's centre looks at (0, 0).
class ColliderPointerTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterPhysicsTypes();
        RegisterRenderComponentTypes();
        // SetUp runs for each test but the registry is global, so the static's initialiser
        // registers TapLog once per process.
        static const bool registered = [] {
            TypeRegistry::Global().AddComponentType<TapLog>("ColliderPointerTestLog");
            return true;
        }();
        (void)registered;
        Screen::SetSize(400, 800);
        SceneObject& eye = scene.CreateObject("Camera");
        // Picking goes through the camera with this tag. As the first object created, the camera
        // is also Root(0), which the last test relies on.
        eye.SetTag(CameraComponent::kMainCameraTag);
        eye.GetTransform().SetPosition({0, 0, -10});
        eye.Add<CameraComponent>();
    }
    // The screen size is global, so it must be put back for tests that run later.
    void TearDown() override { Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight); }

    // A unit box at position whose object logs what it hears.
    SceneObject& Box(const std::string& name, Vector3 position, SceneObject* parent = nullptr) {
        SceneObject& object = parent ? parent->CreateChild(name) : scene.CreateObject(name);
        object.GetTransform().SetPosition(position);
        object.Add<BoxCollider>();
        Log(object);
        return object;
    }
    // Also works on an object with no collider of its own, such as "Cup", and may be called twice
    // on one object to give it two listeners.
    TapLog& Log(SceneObject& object) {
        TapLog& log = object.Add<TapLog>();
        log.calls = &calls;
        return log;
    }
    // The pixel the camera sees a world point at.
    Vector2 At(Vector3 world) {
        // The result of Main is used unchecked, so this must be called while a tagged camera
        // exists. The parameter hides the member of the same name, hence this->world.
        const Vector3 screen = CameraComponent::Main(this->world)->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    bool Send(PointerPhase phase, Vector3 over, int id = 0, Vector2 delta = {}) {
        // Goes straight to the fixture's own pointer with no chain in between. The result says
        // whether the event was taken.
        return pointer.Dispatch({phase, id, At(over), delta});
    }

    // Declared first because scene and pointer are built from it, and so that it is destroyed
    // after them.
    World world;
    Scene& scene = world.Scenes().CreateScene("Main");
    Calls calls;
    ColliderPointer pointer{world, nullptr};
};

TEST_F(ColliderPointerTest, PressReleaseAndClickGoToTheNearestColliderHit) {
    Box("Near", {0, 0, 0});
    // Both boxes lie on the ray through the centre. Seen from z = -10, the front of "Near" is 9.5
    // away and the front of "Far" 14.5.
    Box("Far", {0, 0, 5});
    world.RunFrame();

    EXPECT_TRUE(Send(PointerPhase::Down, {0, 0, 0}));
    EXPECT_TRUE(Send(PointerPhase::Up, {0, 0, 0}));
    EXPECT_EQ(calls, (Calls{"Near down", "Near up", "Near click"}));

    calls.clear();
    EXPECT_FALSE(Send(PointerPhase::Down, {3, 0, 0})) << "nothing there: the press goes on down the chain";
    // The press was not taken, so no collider holds the pointer and its release is not taken
    // either.
    EXPECT_FALSE(Send(PointerPhase::Up, {3, 0, 0}));
    EXPECT_TRUE(calls.empty());
}

TEST_F(ColliderPointerTest, ThePressedColliderKeepsItsPointerUntilTheRelease) {
    Box("A", {-2, 0, 0});
    Box("B", {2, 0, 0});
    world.RunFrame();

    Send(PointerPhase::Down, {-2, 0, 0}, 4);
    // Taken although the pointer is now over B, because the press bound finger 4 to A. The logged
    // 30 is the event's own delta.
    EXPECT_TRUE(Send(PointerPhase::Move, {2, 0, 0}, 4, {30, 0}));
    EXPECT_TRUE(Send(PointerPhase::Up, {2, 0, 0}, 4)) << "released over another collider";
    EXPECT_EQ(calls, (Calls{"A down", "A drag 30", "A up"})) << "no click away from A, nothing for B";

    // Leaving and coming back before the release still clicks.
    calls.clear();
    Send(PointerPhase::Down, {-2, 0, 0}, 4);
    Send(PointerPhase::Move, {2, 0, 0}, 4, {30, 0});
    Send(PointerPhase::Move, {-2, 0, 0}, 4, {-30, 0});
    // What lies under the pointer at the release decides the click, so the detour over B does not
    // count against it.
    Send(PointerPhase::Up, {-2, 0, 0}, 4);
    EXPECT_EQ(calls, (Calls{"A down", "A drag 30", "A drag -30", "A up", "A click"}));
}

TEST_F(ColliderPointerTest, APartOfACompoundBodyReportsToItsObjectAndTheBodysObject) {
    SceneObject& cup = scene.CreateObject("Cup");
    // The body sits on the parent, which has no collider itself; "Wall" becomes part of it by
    // being a child. Kinematic keeps gravity from moving it during the frame.
    cup.Add<RigidBody>().SetKinematic(true);
    Log(cup);
    Box("Wall", {0, 0, 0}, &cup);
    world.RunFrame();

    Send(PointerPhase::Down, {0, 0, 0});
    Send(PointerPhase::Up, {0, 0, 0});
    // Each event reaches the collider's object first and then the body's, before the next one
    // starts: both hear the release before either hears the click.
    EXPECT_EQ(calls, (Calls{"Wall down", "Cup down", "Wall up", "Cup up", "Wall click", "Cup click"}));
}

TEST_F(ColliderPointerTest, TriggersAndTheIgnoreRaycastLayerAreLookedThrough) {
    SceneObject& zone = Box("Zone", {0, 0, -2});
    zone.Get<BoxCollider>()->SetTrigger(true);
    // Wide enough to cover the centre ray. Three boxes now stand in a row at z = -2, 0 and 4, and
    // the first two are passed over for different reasons.
    zone.GetTransform().SetLocalScale({4, 4, 1});
    Box("Hidden", {0, 0, 0}).SetLayer(ColliderPointer::kIgnoreRaycastLayer);
    Box("Behind", {0, 0, 4});
    world.RunFrames(2);  // a physics step hands the trigger flag over

    Send(PointerPhase::Down, {0, 0, 0});
    Send(PointerPhase::Up, {0, 0, 0});
    EXPECT_EQ(calls, (Calls{"Behind down", "Behind up", "Behind click"}));
}

TEST_F(ColliderPointerTest, TheMouseHoversFingersDoNot) {
    Box("A", {-2, 0, 0});
    world.RunFrame();

    Send(PointerPhase::Move, {-2, 0, 0}, 0);
    EXPECT_TRUE(calls.empty()) << "a finger that is not down is nowhere";
    EXPECT_FALSE(Send(PointerPhase::Move, {-2, 0, 0}, kMousePointerId)) << "hovering takes nothing";
    // Still on A, whose half height is 0.5, so no second "enter" follows. The next move hits
    // nothing and brings the "exit".
    Send(PointerPhase::Move, {-2, 0.1f, 0}, kMousePointerId);
    Send(PointerPhase::Move, {3, 0, 0}, kMousePointerId);
    EXPECT_EQ(calls, (Calls{"A enter", "A exit"}));
}

TEST_F(ColliderPointerTest, AListenerMayDestroyItsObjectOnThePress) {
    SceneObject& box = Box("Gem", {0, 0, 0});
    // Set while the box still has a single listener, so there is no doubt which one destroys the
    // object.
    box.Get<TapLog>()->onDown = [](TapLog& log) { log.Object().Destroy(); };
    Log(box);  // a second listener on the same object hears nothing once it is gone
    world.RunFrame();

    EXPECT_TRUE(Send(PointerPhase::Down, {0, 0, 0}));
    // The hold on the pointer outlasts the object it was for. By now box refers to a destroyed
    // object and must not be used.
    EXPECT_TRUE(Send(PointerPhase::Up, {0, 0, 0})) << "the release of a taken press is still taken";
    EXPECT_EQ(calls, (Calls{"Gem down"}));
}

TEST_F(ColliderPointerTest, WidgetsAheadInTheChainTakeThePressFirst) {
    PointerChain chain;
    // Declared after the chain, so it is destroyed first, while the chain it was given still
    // exists. The fixture's own pointer is not on this chain and hears none of its events.
    ColliderPointer onChain(world, &chain);
    bool widgetTakes = true;
    // Reads widgetTakes by reference, so changing the flag later is enough to let events through
    // to the colliders.
    chain.Add(pointer_order::kWidgets, [&](const PointerEvent&) { return widgetTakes; });
    Box("A", {0, 0, 0});
    world.RunFrame();

    chain.Dispatch({PointerPhase::Down, 0, At({0, 0, 0}), {}});
    chain.Dispatch({PointerPhase::Up, 0, At({0, 0, 0}), {}});
    EXPECT_TRUE(calls.empty());

    widgetTakes = false;
    chain.Dispatch({PointerPhase::Down, 0, At({0, 0, 0}), {}});
    chain.Dispatch({PointerPhase::Up, 0, At({0, 0, 0}), {}});
    EXPECT_EQ(calls, (Calls{"A down", "A up", "A click"}));
}

TEST_F(ColliderPointerTest, NoMainCameraNoPicking) {
    Box("A", {0, 0, 0});
    world.RunFrame();
    // Worked out while the camera still has its tag, since At could not find it after the next
    // line. The event is then aimed straight at the box, and the missing camera alone explains the
    // miss.
    const Vector2 centre = At({0, 0, 0});
    scene.Root(0).SetTag("Untagged");

    EXPECT_FALSE(pointer.Dispatch({PointerPhase::Down, 0, centre, {}}));
    EXPECT_TRUE(calls.empty());
}

} // namespace
} // namespace platform::testing
