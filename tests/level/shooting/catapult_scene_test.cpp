// The catapult demo scene end to end: the core swings on its hinge, Space (like a tap) shoots
// it along its swing velocity, it flies a real trajectory and knocks the crates over; the next
// activation pulls the old core back and hangs a new one.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "level/cores/base_core.h"
#include "level/shooting/catapult.h"
#include "level/shooting/shoot_controller.h"
#include "mechanics/ropes/cable.h"
#include "platform/audio/components/audio_clip_asset.h"
#include "platform/data/build_list.h"
#include "platform/data/resources.h"
#include "platform/input/input.h"
#include "platform/log/capture.h"
#include "platform/physics/components/collider.h"
#include "platform/physics/components/joint_types.h"
#include "platform/physics/components/rigid_body.h"
#include "platform/render/components/line_renderer.h"
#include "platform/scene/world.h"
#include "game/game_types.h"
#include "support/shipped_assets.h"

namespace Corvane {
namespace {

using platform::Vector3;
using Mode = Catapult::СatapultMode;

const std::filesystem::path kShipped = test_support::ShippedAssets();
constexpr float kRope = 3.4f;  // the shipped catapult's cable

// The scene loads while the members are being initialised, so a test body starts with the demo
// ready but no frame run yet. Tests then step it with Frame() or FramesUntil() and read the
// outcome from the controller, the catapult and the two event counters.
class CatapultSceneTest : public ::testing::Test {
protected:
    // Types and loaders are registered before the load, because loading builds objects of those
    // types together with their assets. It uses resources and world, so both must be constructed
    // before it is called.
    void LoadDemo() {
        RegisterGameTypes();
        platform::AddAudioLoaders(resources);
        platform::AddBuildListScenes(world.Scenes(), resources, platform::BuildList::Read(resources));
        world.Scenes().LoadNow("CatapultDemo");
    }

    // This body runs after the scene is loaded but before the first frame, so the swing started in
    // that first frame is counted too.
    CatapultSceneTest() {
        controller.EventShoot.Add([this] { ++shots; });
        controller.EventStartSwing.Add([this] { ++swings; });
    }

    // One frame with Space pressed (or nothing).
    void Frame(bool space = false) {
        std::vector<platform::InputEvent> events;
        if (space) events.push_back(platform::InputEvent::KeyEvent(platform::InputEventType::KeyDown, platform::Key::Space));
        input.BeginFrame(events);
        world.RunFrame();
        // The release is fed to the input without running the world again, so the next Frame(true)
        // is a fresh press rather than a key still held down.
        if (space) {
            const platform::InputEvent up = platform::InputEvent::KeyEvent(platform::InputEventType::KeyUp, platform::Key::Space);
            input.BeginFrame(std::span(&up, 1));
        }
    }
    // Frames until the condition holds; false after `limit` frames.
    bool FramesUntil(const std::function<bool()>& done, int limit = 400) {
        // The condition is tested before each frame, so one that already holds costs no frame. At
        // 60 frames a second the default limit of 400 is about 6.7 s.
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frame();
        }
        // Covers the state left by the last frame, which the loop itself does not test.
        return done();
    }
    BaseCore& Core() { return platform::Must(controller.CurrentCore(), "current core"); }
    Vector3 Pivot() { return catapult.Axis.Must().Position(); }
    Vector3 CorePosition() { return Core().GetTransform().Position(); }
    Vector3 CoreVelocity() { return Core().Rigidbody()->Velocity(); }
    // Swinging back to the right through the lowest point: a shot flies flat towards the crates.
    bool AtBottomGoingRight() {
        // A core on the default side is hung right of the pivot, so position alone would hold at
        // once. The speed test keeps this false until the core has swung left and come back. The
        // null check goes first because Core() insists on a core.
        return controller.CurrentCore() && CoreVelocity().x > 1.0f && CorePosition().x >= Pivot().x;
    }
    // How far the crates moved, all together.
    float CratesMoved(const std::vector<Vector3>& from) {
        float sum = 0.0f;
        // Distances are added, so crates pushed opposite ways do not cancel out. Index i pairs a
        // crate with its old position, which relies on Crates() listing them in a fixed order.
        for (std::size_t i = 0; i < from.size(); ++i) sum += (Crates()[i]->GetTransform().Position() - from[i]).Magnitude();
        return sum;
    }
    std::vector<platform::SceneObject*> Crates() {
        std::vector<platform::SceneObject*> out;
        for (const char* name : {"Crate4", "Crate5", "Crate6", "Crate7"}) out.push_back(&platform::Must(world.FindObject(name)));
        return out;
    }
    std::vector<Vector3> CratePositions() {
        std::vector<Vector3> out;
        for (platform::SceneObject* crate : Crates()) out.push_back(crate->GetTransform().Position());
        return out;
    }

    // Declaration order matters here: the initializer of controller calls LoadDemo(), which needs
    // resources and world to exist already.
    platform::Resources resources{kShipped};
    platform::World world{true};
    platform::Input input;
    // Found once the scene is loaded.
    ShootController& controller = (LoadDemo(), platform::Must(world.FindFirst<ShootController>()));
    // Must stay below controller, whose initializer loads the scene this lookup searches.
    Catapult& catapult = platform::Must(world.FindFirst<Catapult>());
    int shots = 0;
    int swings = 0;
};

TEST_F(CatapultSceneTest, CoreSwingsOnTheRopeCircleWithTheLineAhead) {
    Frame();
    ASSERT_NE(controller.CurrentCore(), nullptr);
    EXPECT_EQ(catapult.CatapultMode, Mode::swing);
    EXPECT_EQ(swings, 1);
    EXPECT_NEAR(CorePosition().x, Pivot().x + kRope, 0.05f) << "hung on the + side of the pivot";

    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_NEAR((CorePosition() - Pivot()).Magnitude(), kRope, 0.05f) << "stays on its circle";
    EXPECT_LT(CorePosition().y, Pivot().y - 1.0f) << "fell into the swing";
    EXPECT_LT(CoreVelocity().x, 0.0f) << "first swing goes towards the pivot side";

    auto* line = catapult.Object().Get<platform::LineRenderer>();
    ASSERT_TRUE(line->Enabled());
    ASSERT_EQ(line->PointCount(), Catapult::N_TRAJECTORY_POINTS);
    // The tolerance equals the expected value, so any distance from 0 to 0.4 passes.
    EXPECT_NEAR((line->Point(0) - CorePosition()).Magnitude(), 0.2f, 0.2f) << "starts at the core (a step behind)";

    auto* cable = catapult.Rope.Must().Get<Cable>();
    auto* rope = cable->Object().Get<platform::LineRenderer>();
    EXPECT_TRUE(rope->Enabled());
    // The comparison is exact, so the cable has to be updated after the core's last move of the
    // frame; a lag of one frame would fail here.
    EXPECT_EQ(rope->Point(1), CorePosition()) << "the cable follows the core every frame";
}

// The pause popup stops time; Space must not shoot under it.
TEST_F(CatapultSceneTest, SpaceDoesNotShootWhileTimeStandsStill) {
    Frame();
    ASSERT_TRUE(FramesUntil([&] { return AtBottomGoingRight(); }));
    world.GetTime().SetTimeScale(0.0f);
    Frame(true);
    EXPECT_EQ(shots, 0);
    world.GetTime().SetTimeScale(1.0f);
    // The swing does not advance at time scale 0, so this press meets the core where the refused
    // one did. That shows the stopped time blocked the first press, not the core's pose.
    Frame(true);
    EXPECT_EQ(shots, 1) << "and shoots again once time runs";
}

TEST_F(CatapultSceneTest, SpaceShootsAlongTheSwingAndTheCoreHitsTheCrates) {
    Frame();
    // Taken before the shot as plain values, so it stays the reference for both crate checks
    // below.
    const std::vector<Vector3> crates = CratePositions();

    ASSERT_TRUE(FramesUntil([&] { return AtBottomGoingRight(); }));
    const Vector3 before = CoreVelocity();
    auto* line = catapult.Object().Get<platform::LineRenderer>();
    Frame(true);
    EXPECT_EQ(shots, 1);
    // The catapult is empty at once, yet the controller keeps the shot core as its current one;
    // the Core() calls below depend on that.
    EXPECT_EQ(catapult.CatapultMode, Mode::empty);
    EXPECT_TRUE(Core().IsFlying());
    EXPECT_EQ(Core().Object().Get<platform::HingeJoint>(), nullptr);
    EXPECT_FALSE(catapult.Rope.Must().Get<platform::LineRenderer>()->Enabled()) << "cable hidden";
    // Point 10 is the prediction for 1 s ahead, at a tenth of a second per point. It would shift
    // with the moving core if the line were still being updated.
    const Vector3 frozen = line->Point(10);

    Frame();
    // Only x is compared, since gravity changes the vertical speed from the first frame of flight.
    EXPECT_NEAR(CoreVelocity().x, before.x, 0.5f) << "flies on with its swing velocity";
    EXPECT_EQ(line->Point(10), frozen) << "the line keeps its last prediction";
    Frame(true);
    EXPECT_EQ(shots, 1) << "a second press with nothing on the rope does nothing";

    // Checked just after the shot, before the core arrives, so that a stack collapsing by itself
    // cannot pass for a hit in the check 90 frames (1.5 s) later.
    EXPECT_LT(CratesMoved(crates), 0.05f) << "the stack stood until hit";
    for (int i = 0; i < 90; ++i) Frame();
    EXPECT_GT(CratesMoved(crates), 1.0f) << "the stack was knocked";
    EXPECT_TRUE(Core().HasCollision());
}

// Below the level camera's lower screen edge a shot core is braked and stops colliding; one
// still on the rope is never reported, however low it swings.
TEST_F(CatapultSceneTest, ShotCoreFallingBelowTheScreenEdgeIsBraked) {
    Frame();
    BaseCore& core = Core();
    // The core is put far below the edge by hand while still on the rope, so height is ruled out
    // as the sole trigger of the braking.
    core.GetTransform().SetPosition(core.GetTransform().Position() + Vector3{0, -10, 0});
    Frame();
    EXPECT_EQ(core.Rigidbody()->drag, 0.0f) << "not flying: no report";

    ASSERT_TRUE(FramesUntil([&] { return AtBottomGoingRight(); }));
    Frame(true);
    ASSERT_TRUE(core.IsFlying());
    // Again moved by hand, but this time the core is flying, and that is what lets the edge report
    // reach it.
    core.GetTransform().SetPosition({30, -3, 0});  // past the floor's end, under the edge
    Frame();
    Frame();
    EXPECT_EQ(core.Rigidbody()->drag, 8.0f);
    EXPECT_FALSE(core.Object().Get<platform::Collider>()->Enabled());
}

// The slow-down test starts 4 s after it is asked for, then looks at the core every second and
// stops once the core is (nearly) at rest.
TEST_F(CatapultSceneTest, SlowDownTestLooksEverySecondUntilTheCoreRests) {
    // The capture has to exist before the test is asked for, because the looks are counted from
    // their log lines.
    platform::console::LogCapture log;
    Frame();
    controller.TestLastShoot();
    // Counts the looks so far: each one logs a line with this text, and the comparison adds 1 for
    // a match and 0 otherwise.
    auto tests = [&] {
        int n = 0;
        for (const auto& line : log.Lines()) n += line.message.find("ShootController TestFail core velocity=") != std::string::npos;
        return n;
    };
    // 294 frames are 4.9 s, and the 12 frames after them reach 5.1 s. The first look, due at 4 + 1
    // = 5 s, falls between the two checks.
    for (int i = 0; i < 60 * 5 - 6; ++i) Frame();
    EXPECT_EQ(tests(), 0) << "nothing before 5 s";
    for (int i = 0; i < 12; ++i) Frame();
    EXPECT_EQ(tests(), 1) << "swinging: looked once and goes on";
    Core().Rigidbody()->SetKinematic(true);  // at rest
    // These 3 s have room for looks at 6, 7 and 8 s. A repetition that went on would give a count
    // of 4; stopping at the first look at rest gives 2.
    for (int i = 0; i < 60 * 3; ++i) Frame();
    EXPECT_EQ(tests(), 2) << "at rest: the repetition stopped";
    EXPECT_FALSE(controller.IsInvoking("TestFail"));
}

TEST_F(CatapultSceneTest, PressesAreIgnoredWhileLockedInactiveOrNotSwinging) {
    Frame();
    // A blocker and the way to lift it. Each is undone before the next is set, so a refused press
    // can be put down to one cause.
    struct Case {
        const char* what;
        std::function<void()> set, undo;
    };
    const Case cases[] = {
        {"locked", [&] { controller.LockSideMove(true); }, [&] { controller.LockSideMove(false); }},
        {"inactive", [&] { controller.IsActive = false; }, [&] { controller.IsActive = true; }},
        {"charged", [&] { catapult.CatapultMode = Mode::charged; }, [&] { catapult.CatapultMode = Mode::swing; }},
    };
    for (const Case& c : cases) {
        c.set();
        Frame(true);
        EXPECT_EQ(shots, 0) << c.what;
        EXPECT_FALSE(Core().IsFlying()) << c.what;
        c.undo();
    }
    // The same core is still swinging after the three refused presses, so this also shows that
    // they left the rope and the controller usable.
    Frame(true);
    EXPECT_EQ(shots, 1) << "shoots again once nothing holds it";
}

TEST_F(CatapultSceneTest, OtherSideSwingsTheOtherWay) {
    // Side is read when the core is hung, so it has to be set before any frame runs.
    catapult.Side = -1;  // before the first frame hangs the core
    Frame();
    EXPECT_NEAR(CorePosition().x, Pivot().x - kRope, 0.05f);
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_GT(CoreVelocity().x, 0.0f);
}

TEST_F(CatapultSceneTest, NextActivationRecallsTheOldCoreAndHangsANewOne) {
    ASSERT_TRUE(FramesUntil([&] { return AtBottomGoingRight(); }));
    Frame(true);
    for (int i = 0; i < 30; ++i) Frame();
    // A handle rather than a reference, because the core is destroyed during this test and the
    // handle then reads as null.
    platform::Handle<BaseCore> old = &Core();

    // The recall begins inside this call: the core is kinematic before another frame has run.
    controller.Activate(nullptr);
    EXPECT_TRUE(old->Rigidbody()->isKinematic) << "pulled back, not thrown";
    EXPECT_EQ(swings, 1) << "nothing new until the recall ends";
    Frame(true);
    EXPECT_EQ(shots, 1) << "no shot during the recall";

    // With the frame of the press this makes 17 frames, about 0.28 s. The 0.25 s recall takes 15
    // of them, which leaves two for the old core to go and the new one to be hung.
    for (int i = 0; i < 16; ++i) Frame();  // 0.25 s and the end of that frame
    EXPECT_EQ(old.Get(), nullptr) << "destroyed at the end of its recall";
    ASSERT_NE(controller.CurrentCore(), nullptr);
    EXPECT_EQ(swings, 2);
    EXPECT_EQ(catapult.CatapultMode, Mode::swing);
    EXPECT_FALSE(Core().IsFlying());
}

} // namespace
} // namespace Corvane

namespace Corvane {
namespace {

// Point i is the position after t = i / 10 s: p + v * t, with g * t * t / 2 taken off y. For index
// 29, t is 2.9 s, so x = -2 * 2.9 = -5.8 and y is about -41.25.
TEST(CatapultTrajectoryTest, PointsEveryTenthOfASecondUnderGravity) {
    struct Case {
        Vector3 p, v;
        int index;
        Vector3 expected;
    };
    const Case cases[] = {
        {{0, 0, 0}, {3, 4, 0}, 10, {3.0f, 4.0f - 4.905f, 0}},   // t = 1 s
        {{1, 2, 0}, {3, 4, 0}, 0, {1, 2, 0}},                  // the core itself
        {{0, 0, 5}, {0, 0, 0}, 20, {0, -0.5f * 9.81f * 4.0f, 0}},  // dropped; the line lies in z = 0
        {{0, 0, 0}, {-2, 0, 0}, 29, {-5.8f, -0.5f * 9.81f * 2.9f * 2.9f, 0}},
    };
    for (const Case& c : cases) {
        const std::vector<Vector3> points = Catapult::Trajectory(c.p, c.v, 9.81f);
        // Fatal on purpose: the cases index up to 29, which would read past the end of a shorter
        // result.
        ASSERT_EQ(points.size(), 30u);
        const Vector3 got = points[static_cast<std::size_t>(c.index)];
        EXPECT_NEAR(got.x, c.expected.x, 1e-4f) << "point " << c.index;
        EXPECT_NEAR(got.y, c.expected.y, 1e-4f) << "point " << c.index;
        // Exactly 0 even for the case that starts at z = 5, because the start's depth is dropped
        // instead of being carried along.
        EXPECT_EQ(got.z, 0.0f);
    }
}

} // namespace
} // namespace Corvane
