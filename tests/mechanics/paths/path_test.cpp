// The path a pendulum ragdoll travels: drawn from its axis, travelled point by point, cleared
// on restart; and the two movers it is made of.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "level/active/manager_controllers.h"
#include "level/level_scene_fixture.h"
#include "level/shooting/cursor_controller.h"
#include "level/shooting/move_controller.h"
#include "mechanics/drawing/draw_plane.h"
#include "mechanics/drawing/draw_point.h"
#include "mechanics/paths/body_mover.h"
#include "mechanics/paths/draw_way_controller.h"
#include "mechanics/paths/position_without_children.h"
#include "mechanics/ropes/pendulum.h"
#include "mechanics/ropes/pendulum_ragroll.h"
#include "platform/data/resources.h"
#include "platform/input/input.h"
#include "platform/log/capture.h"
#include "platform/physics/components/colliders.h"
#include "platform/storage/storage.h"
#include "game/game_types.h"
#include "support/shipped_assets.h"

namespace paths_test {

using namespace Corvane;
using platform::Vector3;

// Fixture for the two movers alone. Registering the game types is its whole setup, so each test
// builds its own bodies and points.
class Movers : public level_test::LevelScene {
protected:
    Movers() { RegisterGameTypes(); }
};

// No duration is set here, so the test relies on BodyMover's default of half a second a leg: ten
// legs, five seconds.
TEST_F(Movers, TenPointsAtHalfASecondTakeFiveSecondsThenTheMoverStartsOver) {
    platform::SceneObject& body = Make("Body");
    BodyMover& mover = Make("Mover").Add<BodyMover>();
    mover.MoveBody = &body.GetTransform();
    // The points stand at x = 1 to 10 and the body is made without a position, so each leg is 1 m
    // and 2.5 s should bring it to x = 5.
    for (int i = 1; i <= 10; ++i) mover.MovePoints.push_back({static_cast<float>(i), 0, 0});
    int over = 0;
    mover.OnOver([&over] { ++over; }).Move();
    Seconds(2.5);
    EXPECT_NEAR(body.GetTransform().Position().x, 5.0f, 0.05f) << "half a second a leg";
    // 2.5 + 2.45 = 4.95 s, just short of the end; the next 0.1 s passes 5 s. The two checks on the
    // counter pin the callback to that narrow window.
    Seconds(2.45);
    EXPECT_EQ(over, 0);
    Seconds(0.1);
    EXPECT_EQ(over, 1);
    EXPECT_EQ(mover.PointIndex(), 0) << "ready to start over";
    EXPECT_EQ(body.GetTransform().Position(), (Vector3{10, 0, 0}));

    // The second run reuses the same points and the same callback. 0.75 s is one and a half legs,
    // so Stop lands between two points.
    mover.Move();
    Seconds(0.75);
    mover.Stop();
    const Vector3 stopped = body.GetTransform().Position();
    Seconds(2);
    // The comparison is exact, so even a tiny drift after Stop fails. The counter staying at 1
    // shows that Stop does not count as arriving.
    EXPECT_EQ(body.GetTransform().Position(), stopped) << "Stop freezes it";
    EXPECT_EQ(over, 1);

    BodyMover& empty = Make("Empty").Add<BodyMover>();
    empty.MoveBody = &body.GetTransform();
    // The callback has to be set before Move, because with no points Move calls it on the spot:
    // the counter is read without a frame in between.
    empty.OnOver([&over] { ++over; }).Move();
    EXPECT_EQ(over, 2) << "no points: over at once";
}

// Child positions here are world positions: A is expected at (2, 0, 0) both before and after,
// although its parent begins at (1, 1, 0) and ends elsewhere.
TEST_F(Movers, MovingWithoutChildrenLeavesThemWhereTheyAre) {
    platform::SceneObject& parent = Make("Pendulum", nullptr, {1, 1, 0});
    auto& self = parent.Add<PositionWithoutChildren>();
    platform::SceneObject& a = Make("A", &parent, {2, 0, 0});
    platform::SceneObject& b = Make("B", &parent, {0, 3, 0});
    self.SetMyPositionOnly({5, -2, 0});
    EXPECT_EQ(parent.GetTransform().Position(), (Vector3{5, -2, 0}));
    ASSERT_EQ(parent.ChildCount(), 2u);
    EXPECT_EQ(&parent.Child(0), &a) << "in their order";
    EXPECT_EQ(a.GetTransform().Position(), (Vector3{2, 0, 0}));
    EXPECT_EQ(b.GetTransform().Position(), (Vector3{0, 3, 0}));
    // A second move with the same children catches a list kept from the first one, which would
    // show as a child count above 2 or as a shifted B.
    self.SetMyPositionOnly({0, 0, 0});
    EXPECT_EQ(parent.ChildCount(), 2u) << "earlier children are not attached twice";
    EXPECT_EQ(b.GetTransform().Position(), (Vector3{0, 3, 0}));
}

// A board at z = 0 seen from 16 m, the path drawing and its travel, the shipped ragdoll.
class PathLevel : public level_test::LevelScene {
protected:
    // Storage opens on an empty folder before any object is made. The manager is added once the
    // drawing, the mover and the ragdoll are all under the root, and two frames pass before a test
    // touches them.
    PathLevel() {
        RegisterGameTypes();
        std::string pattern = (std::filesystem::temp_directory_path() / "corvane-paths-XXXXXX").string();
        // mkdtemp writes the real name over the X's in place, so the folder name may be copied
        // from the pattern after this call and not before.
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        folder_ = pattern;
        platform::storage::Open(platform::DataFolder(folder_));
        camera = MainCamera({0, 0, -16}).Get<platform::CameraComponent>();
        root = &Make("Level");
        board = &Make("Board", root);
        // The layer must match the drawing's layerMaskDrawArea below, or strokes would find no
        // board to draw on.
        board->SetLayer(8);
        auto& collider = board->Add<platform::BoxCollider>();
        collider.isTrigger = true;
        // 40 by 40 m and 2 cm thick, so the strokes of these tests, all within a few metres of the
        // origin, stay well inside it.
        collider.SetSize({40, 40, 0.02f});
        board->Add<DrawPlane>();
        platform::SceneObject& drawing = Make("PathDrawing", root);
        path = &drawing.Add<DrawWayController>();
        path->layerMaskDrawArea = platform::LayerMask::Of({8});
        path->DrawingBoard = &board->GetTransform();
        path->DrawPointBoxPrefab = Template("prefabs/ropes/PathDash");
        path->DrawPointCirclePrefab = Template("prefabs/ropes/PathStart");
        path->KoeffDist = 1.0f;
        path->DrawParent = &Make("Path", &drawing).GetTransform();
        move = &drawing.Add<MoveController>();
        // Seconds for one leg of the path; the travel test multiplies the same 0.12 by the number
        // of points to know how long to wait.
        move->DurationMove = 0.12f;
        Make("Mover", &drawing).Add<BodyMover>();
        platform::SceneObject& ragdoll = world.Instantiate(Template("prefabs/ropes/SwingRagdoll")->Root(), root);
        ragdoll.GetTransform().SetPosition({-2, 3, 0});
        pendulum = ragdoll.Get<PendulumRagroll>();
        root->Add<ManagerControllers>();
        Frames(2);
    }
    ~PathLevel() override {
        // Storage is closed before its folder goes. The error_code form of remove_all reports
        // failure without throwing, which a destructor must not do.
        platform::storage::Close();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    platform::AssetRef<platform::Prefab> Template(const std::string& p) { return {resources.Load<platform::Prefab>(p), p}; }
    Vector3 Axis() const { return pendulum->Axis.Must().GetTransform().Position(); }
    // Takes a world point, turns it into screen coordinates and plays it as the one pointer event
    // of a frame. The event is dispatched before the world runs, so that frame's code already sees
    // it.
    void Frame(platform::InputEventType type, Vector3 at) {
        const Vector3 screen = camera->WorldToScreenPoint(at);
        const std::vector<platform::InputEvent> events{platform::InputEvent::Pointer(type, {screen.x, screen.y})};
        input.BeginFrame(events);
        input.DispatchPointerEvents();
        world.RunFrame();
    }
    // Pressed anywhere, then along the points, 0.1 m a frame, and released.
    void Stroke(Vector3 press, const std::vector<Vector3>& points) {
        Frame(platform::InputEventType::PointerDown, press);
        Vector3 from = press;
        for (const Vector3& to : points) {
            // A leg of 2 m becomes about 20 moves. The minimum of 1 matters for legs under 0.1 m:
            // with 0 steps the loop would not run and the pointer would not reach the point.
            const int steps = std::max(1, static_cast<int>(platform::Distance(from, to) / 0.1f));
            for (int i = 1; i <= steps; ++i)
                Frame(platform::InputEventType::PointerMove, from + (to - from) * (static_cast<float>(i) / steps));
            from = to;
        }
        // The release happens where the last leg ended, or at the press itself when no points are
        // given.
        Frame(platform::InputEventType::PointerUp, from);
    }

    std::filesystem::path folder_;
    platform::Resources resources{test_support::ShippedAssets()};
    platform::Input input;
    platform::CameraComponent* camera = nullptr;
    platform::SceneObject* root = nullptr;
    platform::SceneObject* board = nullptr;
    DrawWayController* path = nullptr;
    MoveController* move = nullptr;
    PendulumRagroll* pendulum = nullptr;
};

TEST_F(PathLevel, APathStartsAtTheAxisAndTheAxisTravelsItThenDrawingIsBack) {
    int started = 0;
    path->EventStartDraw.Add(path->Life(), [&started] { ++started; });
    // Read before the stroke, because the axis sets off along the path as soon as the pointer is
    // released.
    const Vector3 start = Axis();
    // The press is a little off the axis: the path still begins on it.
    Stroke({-1.8f, 2.9f, 0}, {{-1, 2, 0}, {1, 1.5f, 0}});
    EXPECT_EQ(started, 1);
    // Kept as a local copy, since its last point and its size are needed again after the travel
    // has ended.
    const std::vector<Vector3> points = path->PathPoints();
    // The stroke is about 3.3 m long. Stopping here on a short path also keeps front() and back()
    // from being called on an empty vector.
    ASSERT_GT(points.size(), 8u);
    EXPECT_LT(platform::Distance(points.front(), start), 1e-3f) << "the anchor sits on the axis";
    EXPECT_TRUE(move->IsTravelling());
    EXPECT_FALSE(path->AllowDraw()) << "no drawing while it travels";
    EXPECT_FALSE(board->ActiveSelf());
    EXPECT_FALSE(pendulum->Cabel.Must().ActiveSelf()) << "the cable is let go";

    Frame(platform::InputEventType::PointerDown, {0, 0, 0});
    EXPECT_EQ(started, 1) << "a press during the travel draws nothing";
    Frame(platform::InputEventType::PointerUp, {0, 0, 0});

    // One leg of 0.12 s per point plus 0.2 s to spare: a path of 20 points would wait 2.6 s.
    Seconds(0.12 * static_cast<double>(points.size()) + 0.2);
    EXPECT_FALSE(move->IsTravelling());
    EXPECT_LT(platform::Distance(Axis(), points.back()), 1e-3f);
    EXPECT_LT(platform::Distance(pendulum->GetTransform().Position(), Axis()), 1e-3f) << "the pendulum follows its axis";
    EXPECT_TRUE(path->AllowDraw());
    EXPECT_TRUE(board->ActiveSelf());
    EXPECT_TRUE(pendulum->IsActive) << "a gentle path does not tear the ragdoll off";

    // Deactivate stands for the restart: it is what clears the drawn pieces under DrawParent,
    // counted one frame later.
    path->Deactivate();
    Frames(1);
    EXPECT_EQ(path->DrawParent.Must().Object().ChildCount(), 0u) << "the old path is gone after a restart";
}

// Down and up come at the same point with no move between them, so there is no length to travel
// and drawing has to stay allowed.
TEST_F(PathLevel, ATapLaysNoSegmentAndStartsNoTravel) {
    Frame(platform::InputEventType::PointerDown, {-2, 3, 0});
    Frame(platform::InputEventType::PointerUp, {-2, 3, 0});
    EXPECT_FALSE(move->IsTravelling());
    EXPECT_TRUE(path->AllowDraw());
}

TEST_F(PathLevel, WithoutAPendulumAStrokeDrawsNothingAndSaysWhy) {
    // From here on the fixture's pendulum pointer must not be used, and neither must Axis(), which
    // reads through it.
    pendulum->Object().Destroy();
    Frames(1);
    // Capturing begins after the removal, so the message found below comes from the stroke and not
    // from the setup.
    platform::console::LogCapture log;
    Stroke({0, 0, 0}, {{2, 0, 0}});
    EXPECT_TRUE(path->PathPoints().empty());
    EXPECT_FALSE(move->IsTravelling());
    bool said = false;
    for (const auto& line : log.Lines()) said |= line.message.find("pendulum ragdoll") != std::string::npos;
    EXPECT_TRUE(said);
}

// A pendulum on a rope knocked sideways and a ragdoll travelling a path, in a fresh world: the
// poses after 4 s, as bits.
std::vector<float> RopeAndPathRun() {
    // World and resources are locals of this function, so a second call starts afresh and shares
    // no bodies with the first.
    RegisterGameTypes();
    platform::Resources resources{test_support::ShippedAssets()};
    platform::World world{true};
    platform::Scene& scene = world.Scenes().CreateScene("Level");
    world.Scenes().SetActiveScene(scene);
    auto load = [&](const std::string& path, Vector3 at) -> platform::SceneObject& {
        platform::SceneObject& made = world.Instantiate(resources.Load<platform::Prefab>(path)->Root());
        made.GetTransform().SetPosition(at);
        return made;
    };
    platform::SceneObject& pendulum = load("prefabs/ropes/Pendulum", {3, 6, 0});
    platform::SceneObject& ragdoll = load("prefabs/ropes/SwingRagdoll", {-2, 4, 0});
    BodyMover& mover = world.CreateObject("Mover").Add<BodyMover>();
    world.RunFrames(2);
    auto* swing = ragdoll.Get<PendulumRagroll>();
    // There is no ManagerControllers in this world, so the run arms the joints itself before the
    // axis is moved.
    swing->ArmJoints();
    mover.MoveBody = &swing->Axis.Must().GetTransform();
    mover.DurationMove = 0.12f;
    // From (-1.75, 3.9) to (3, 2) in 20 legs of 0.12 s, 2.4 s in all. The remaining 1.6 s of the
    // 240 frames lets the ragdoll swing on after the axis has stopped.
    for (int i = 1; i <= 20; ++i) mover.MovePoints.push_back({-2 + 0.25f * i, 4 - 0.1f * i, 0});
    mover.Move();
    pendulum.FindInChildren<Pendulum>()->Core.Must().AddForce({6, 0, 0}, platform::physics::ForceMode::Impulse);
    world.RunFrames(240);
    // Three floats for each rigid body, the pendulum's first and then the ragdoll's. Both runs
    // must gather them in the same order for the comparison to mean anything.
    std::vector<float> bits;
    for (const platform::SceneObject* root : {&pendulum, &ragdoll})
        for (const platform::RigidBody* body : root->FindAllInChildren<platform::RigidBody>(true)) {
            const Vector3 p = body->GetTransform().Position();
            bits.insert(bits.end(), {p.x, p.y, p.z});
        }
    return bits;
}

TEST(RopeAndPathDeterminism, TheSameRunTwiceGivesTheSameBits) {
    const std::vector<float> first = RopeAndPathRun();
    // More than 20 bodies must have been gathered; otherwise two empty results would compare as
    // equal.
    ASSERT_GT(first.size(), 20u * 3);
    const std::vector<float> second = RopeAndPathRun();
    ASSERT_EQ(first.size(), second.size());
    // memcmp compares the stored bits, so a difference in the last digit fails, and so does 0.0
    // against -0.0. The size check before it keeps the read inside both vectors.
    EXPECT_EQ(0, std::memcmp(first.data(), second.data(), first.size() * sizeof(float)));
}

} // namespace paths_test
