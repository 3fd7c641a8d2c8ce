// Strokes from pointer input: spacing, the start anchor, forbidden areas, the frame order of
// press, hold and release, the events, and what deactivation and haptics do.
#include <cmath>

#include "level/locations/locations_controller.h"
#include "mechanics/drawing/drawing_fixture.h"
#include "mechanics/drawing/non_draw_area.h"
#include "platform/haptics/haptics.h"
#include "platform/physics/components/collider.h"
#include "platform/physics/components/rigid_body.h"

namespace drawing_test {
namespace {

using Type = platform::InputEventType;

class Drawing : public DrawingLevel {};

TEST_F(Drawing, TheTemplatesGiveTheSegmentLengthAndTheStep) {
    EXPECT_FLOAT_EQ(draw->SegmentStep(), 0.3f * 0.5f);
    EXPECT_TRUE(draw->IsActive);
    EXPECT_TRUE(board->ActiveSelf());
}

TEST_F(Drawing, AQuickTapLaysNothingAndRaisesNothing) {
    int created = 0;
    draw->EventLineCreated.Add([&] { ++created; });
    Frame({{Type::PointerDown, {1, 1, 0}}, {Type::PointerUp, {1, 1, 0}}});
    Down({1, 1, 0});
    Up({1, 1, 0});
    EXPECT_TRUE(draw->DrawPointsList.empty());
    EXPECT_EQ(created, 0);
    EXPECT_FALSE(move->IsActive);
}

// A drag of 3.2 steps in one frame lays points at 1, 2 and 3 steps; the rest is laid once the
// pointer has moved on.
TEST_F(Drawing, PointsAreExactlyAStepApartAlongThePath) {
    const float step = draw->SegmentStep();
    Down({0, 0, 0});
    MoveTo({3.2f * step, 0, 0});
    ASSERT_EQ(draw->DrawPointsList.size(), 3u);
    EXPECT_NEAR(draw->LastAllowedPoint.x, 3.0f * step, 1e-4f);
    MoveTo({3.9f * step, 0, 0});
    EXPECT_EQ(draw->DrawPointsList.size(), 3u);
    MoveTo({4.1f * step, 0, 0});
    ASSERT_EQ(draw->DrawPointsList.size(), 4u);
    EXPECT_NEAR(draw->LastAllowedPoint.x, 4.0f * step, 1e-4f);
}

// The first point only anchors the stroke: hidden, and the first segment starts at its Face
// and turns towards the next point with zero roll.
TEST_F(Drawing, TheStartIsAHiddenAnchorAndSegmentsFollowTheStroke) {
    const float step = draw->SegmentStep();
    Down({0, 0, 0});
    MoveTo({0, 4.2f * step, 0});  // straight up
    ASSERT_EQ(draw->DrawPointsList.size(), 4u);
    Corvane::DrawPoint& anchor = draw->DrawPointsList[0].Must();
    Corvane::DrawPoint& first = draw->DrawPointsList[1].Must();
    EXPECT_FALSE(anchor.Object().ActiveSelf());
    EXPECT_TRUE(first.Object().ActiveSelf());
    EXPECT_LT(platform::Distance(first.GetTransform().Position(), anchor.Face.Must().Position()), 1e-4f);
    EXPECT_NEAR(first.GetTransform().Forward().y, 1.0f, 1e-3f);
    EXPECT_NEAR(first.GetTransform().EulerAngles().z, 0.0f, 1e-3f);
    // Laid on the parent of the stroke, under the current location.
    EXPECT_EQ(first.Object().Parent(), &draw->DrawParent.Must().Object());
    EXPECT_TRUE(first.Object().IsChildOf(location->Object()));
}

// Within a frame: the press first, then the hold, then the release. A new press far from the
// last stroke starts there; a hold handled before it would lay a line from the old end.
TEST_F(Drawing, APressIsHandledBeforeTheHoldOfItsFrame) {
    Stroke(0, 1, 0);
    const std::size_t laid = draw->DrawPointsList.size();
    ASSERT_GT(laid, 2u);
    Down({-3, 3, 0});
    EXPECT_TRUE(draw->DrawPointsList.empty());
    EXPECT_NEAR(draw->LastAllowedPoint.x, -3.0f, 1e-2f);
    EXPECT_NEAR(draw->LastAllowedPoint.y, 3.0f, 1e-2f);
    Up({-3, 3, 0});
}

TEST_F(Drawing, TheHoldOfAFrameComesBeforeItsRelease) {
    int created = 0;
    draw->EventLineCreated.Add([&] { ++created; });
    Down({0, 0, 0});
    // Down, a move and the lift in one frame: the frame's hold sees the last position, lays,
    // and the release then ends a stroke that has segments.
    Frame({{Type::PointerMove, {1, 0, 0}}});
    EXPECT_GT(draw->DrawPointsList.size(), 2u);
    Frame({{Type::PointerUp, {1, 0, 0}}, {Type::PointerDown, {2, 2, 0}}, {Type::PointerUp, {2, 2, 0}}});
    EXPECT_EQ(created, 1);
}

TEST_F(Drawing, EventsMoveControllerAndCursorFollowTheStroke) {
    int started = 0;
    int created = 0;
    draw->EventLineStartDraw.Add([&] { ++started; });
    draw->EventLineCreated.Add([&] {
        ++created;
        EXPECT_TRUE(move->IsActive);  // activated before the event
    });
    Down({0, 0, 0});
    EXPECT_EQ(started, 0);
    MoveTo({2 * draw->SegmentStep() + 0.01f, 0, 0});
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(cursor->Marker.Must().ActiveSelf());
    MoveTo({1, 0, 0});
    EXPECT_EQ(started, 1);
    EXPECT_EQ(created, 0);
    Up({1, 0, 0});
    EXPECT_EQ(created, 1);
    EXPECT_TRUE(move->IsActive);
    EXPECT_FALSE(cursor->Marker.Must().ActiveSelf());
}

TEST_F(Drawing, DeactivatingMidStrokeStopsItWithoutTheEvent) {
    int created = 0;
    draw->EventLineCreated.Add([&] { ++created; });
    Down({0, 0, 0});
    MoveTo({1, 0, 0});
    const std::size_t laid = draw->DrawPointsList.size();
    draw->Deactivate();
    EXPECT_FALSE(board->ActiveSelf());
    MoveTo({2, 0, 0});
    Up({2, 0, 0});
    EXPECT_EQ(draw->DrawPointsList.size(), laid);
    EXPECT_EQ(created, 0);
    // Laid segments stay.
    EXPECT_TRUE(draw->DrawPointsList[1].Get());
    // Back on, a hold that began while off lays nothing until a new press.
    draw->Activate();
    Down({0, 2, 0});
    MoveTo({1, 2, 0});
    Up({1, 2, 0});
    EXPECT_EQ(created, 1);
}

// Segments whose front end lies in a forbidden collider are laid hidden; the stroke goes on
// from them and is visible again past the area.
TEST_F(Drawing, SegmentsInAForbiddenAreaAreHiddenAndTheStrokeGoesOn) {
    platform::SceneObject& forbidden = Make("Forbidden", root, {1, 0, 0});
    forbidden.SetLayer(kNonDrawLayer);
    auto& box = forbidden.Add<platform::BoxCollider>();
    box.isTrigger = true;
    box.SetSize({0.6f, 2, 1.4f});
    Frame();
    Stroke(0, 2, 0);
    ASSERT_GT(draw->DrawPointsList.size(), 10u);
    bool hiddenInside = false;
    for (std::size_t i = 1; i < draw->DrawPointsList.size(); ++i) {
        Corvane::DrawPoint& point = draw->DrawPointsList[i].Must();
        const float x = point.Face.Must().Position().x;
        const bool inside = std::fabs(x - 1.0f) < 0.3f - 0.16f;
        const bool outside = std::fabs(x - 1.0f) > 0.3f + 0.16f;
        if (inside) {
            EXPECT_FALSE(point.Object().ActiveSelf()) << "x=" << x;
            hiddenInside = true;
        }
        if (outside) {
            EXPECT_TRUE(point.Object().ActiveSelf()) << "x=" << x;
        }
    }
    EXPECT_TRUE(hiddenInside);
    EXPECT_TRUE(draw->HitNonDrawArea({1, 0, 0}));
    EXPECT_FALSE(draw->HitNonDrawArea({-1, 0, 0}));
}

TEST_F(Drawing, ANonDrawAreaHidesTheSegmentThatEntersIt) {
    Stroke(0, 1, 0);
    Corvane::DrawPoint& point = draw->DrawPointsList[3].Must();
    platform::SceneObject& area = Make("Area", root, {5, 5, 0});
    auto& trigger = area.Add<platform::BoxCollider>();
    trigger.isTrigger = true;
    Corvane::NonDrawArea& nonDraw = area.Add<Corvane::NonDrawArea>();
    nonDraw.OnTriggerBegin(*point.Object().FindInChildren<platform::Collider>());
    EXPECT_FALSE(point.Object().ActiveSelf());
    // Anything else passes untouched.
    nonDraw.OnTriggerBegin(trigger);
    EXPECT_TRUE(area.ActiveSelf());
}

TEST_F(Drawing, OffTheBoardTheStrokeHeadsForTheOrigin) {
    board->SetActive(false);  // nothing under the pointer
    EXPECT_EQ(draw->GetHitBoardPoint(), Vector3::zero);
    board->SetActive(true);
    EXPECT_NEAR(draw->GetHitBoardPoint().z, 0.0f, 0.02f);
}

struct Recorder : platform::haptics::Backend {
    int soft = 0;
    int light = 0;
    void Play(platform::haptics::Impact impact) override {
        (impact == platform::haptics::Impact::Soft ? soft : light) += 1;
    }
};

// A stroke of n segments asks for a light impact at every fourth point already laid (the
// desktop follows the phone rule); a player who switched vibration off feels nothing.
TEST_F(Drawing, HapticsFollowThePhoneRuleAndTheVibrationSetting) {
    Recorder recorder;
    platform::haptics::SetBackend(&recorder);
    struct Case {
        bool vibration;
        int expectedLight;
    };
    for (const Case& c : {Case{true, 2}, Case{false, 0}}) {
        Corvane::SaveBox box = Corvane::SaveBoxLoader::Load();
        box.enableVibro = c.vibration;
        Corvane::SaveBoxLoader::Write(box);
        recorder = {};
        Down({0, 1, 0});
        MoveTo({9.2f * draw->SegmentStep(), 1, 0});  // 1 anchor + 8 segments: n = 1..8
        Up({2, 1, 0});
        EXPECT_EQ(recorder.light, c.expectedLight) << "vibration " << c.vibration;
        EXPECT_EQ(recorder.soft, 0);
    }
    platform::haptics::SetBackend(nullptr);
    // Only the newest segment keeps a line renderer.
    for (std::size_t i = 0; i + 1 < draw->DrawPointsList.size(); ++i)
        EXPECT_EQ(draw->DrawPointsList[i].Must().LineRender(), nullptr);
}

} // namespace
} // namespace drawing_test

namespace drawing_test {
namespace {

// A stroke is solid: a ball dropped on a slope drawn down to the right rolls off to the right.
TEST_F(Drawing, ABallRollsDownADrawnSlope) {
    Down({-2, 2, 0});
    for (int i = 1; i <= 20; ++i) MoveTo({-2 + 0.2f * i, 2 - 0.2f * i, 0});
    Up({2, -2, 0});
    platform::SceneObject& ball = Make("Ball", root, {-1, 3, 0});
    ball.Add<platform::SphereCollider>().SetRadius(0.3f);
    ball.Add<platform::RigidBody>();
    Seconds(1.5);
    const Vector3 at = ball.GetTransform().Position();
    EXPECT_GT(at.x, 0.0f);
    EXPECT_LT(at.y, 1.0f);
    EXPECT_GT(at.y, -6.0f);
}

// A board under a location takes strokes only while the camera stands there: at another
// location (a catapult's, where presses shoot) a press lays nothing.
TEST_F(Drawing, ABoardUnderALocationTakesStrokesOnlyThere) {
    draw->Deactivate();  // the fixture's board is live everywhere
    platform::SceneObject& level = Make("Level2");
    platform::SceneObject& here = Make("Location0", &level);
    Corvane::Location& drawn = here.Add<Corvane::Location>();
    platform::SceneObject& board2 = Make("Board", &here);
    board2.SetLayer(kBoardLayer);
    auto& collider = board2.Add<platform::BoxCollider>();
    collider.isTrigger = true;
    collider.SetSize({40, 40, 0.02f});
    board2.Add<Corvane::DrawPlane>();
    Corvane::Location& shooting = Make("Location1", &level, {12, 0, 0}).Add<Corvane::Location>();
    auto& locations2 = Make("Locations", &level).Add<Corvane::LocationsController>();
    auto& local = Make("Draw", &level).Add<Corvane::DrawController>();
    local.layerMaskDrawArea = platform::LayerMask::Of({kBoardLayer});
    local.layerMaskNonDraw = platform::LayerMask::Of({kNonDrawLayer});
    local.DrawingBoard = &board2.GetTransform();
    local.DrawPointBoxPrefab = Template("prefabs/drawing/InkSegment");
    local.DrawPointCirclePrefab = Template("prefabs/drawing/InkStart");
    level.Add<Corvane::ManagerControllers>();
    Frames(1);

    locations2.EventLocationReached.Raise(&shooting);
    Stroke(-2.0f, 2.0f, 0.0f);
    EXPECT_TRUE(local.DrawPointsList.empty());
    EXPECT_FALSE(local.IsActive);
    locations2.EventLocationReached.Raise(&drawn);
    Stroke(-2.0f, 2.0f, 0.0f);
    EXPECT_FALSE(local.DrawPointsList.empty());
    locations2.EventLocationReached.Raise(&shooting);
    EXPECT_FALSE(board2.ActiveSelf());
}

} // namespace
} // namespace drawing_test
