// The hand hints: the tap hint's press, release and rest; the drag hint's capped steering and
// its round of waypoints; and hints that could not move refused where they are read.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "game/game_fixture.h"
#include "platform/data/prefab.h"
#include "platform/log/capture.h"
#include "platform/math/quaternion.h"
#include "platform/scene/transform.h"
#include "screens/tutorials/tutorial_drag_to_move.h"
#include "screens/tutorials/tutorial_tap_to_play.h"
#include "screens/tutorials/tutorials_types.h"

namespace {

using Corvane::TutorialDragToMove;
using Corvane::TutorialTapToPlay;
using platform::Vector3;

class HintTest : public game_test::GameFixture {
protected:
    HintTest() { Corvane::RegisterScreenTutorialTypes(); }

    platform::SceneObject& Child(platform::SceneObject& aParent, const char* aName, Vector3 aPosition = {}) {
        platform::SceneObject& child = world.CreateObject(aName);
        child.GetTransform().SetParent(&aParent.GetTransform(), false);
        child.GetTransform().SetLocalPosition(aPosition);
        return child;
    }

    // A drag hint over the given waypoints, its hand at the origin.
    TutorialDragToMove& Drag(std::vector<Vector3> aPoints, float aArrive = 50.0f) {
        platform::SceneObject& root = world.CreateObject("Drag");
        root.SetActive(false);
        auto& hint = root.Add<TutorialDragToMove>();
        hint.handPivot = &Child(root, "Hand").GetTransform();
        for (std::size_t i = 0; i < aPoints.size(); ++i) hint.wayPoints.emplace_back(&Child(root, "Point", aPoints[i]).GetTransform());
        hint.arriveDistance = aArrive;
        root.SetActive(true);
        return hint;
    }
};

TEST_F(HintTest, DragSteeringIsCappedFromAboveOnly) {
    TutorialDragToMove& hint = Drag({{300, 0, 0}, {-1000, 0, 0}});
    float most = 0.0f;
    while (hint.Index() == 0) {
        hint.Step(1.0f / 60.0f);
        EXPECT_LE(hint.Steering().x, 6.0f) << "12 / mass 2";
        EXPECT_LE(hint.Velocity().x, 12.0f);
        most = std::max(most, hint.Velocity().x);
    }
    EXPECT_NEAR(most, 12.0f, 0.01f);
    hint.Step(1.0f / 60.0f);
    EXPECT_NEAR(hint.Steering().x, (-12.0f - 12.0f) / 2.0f, 0.01f) << "turning back is not capped at -6";
}

TEST_F(HintTest, DragHeadsForTheFirstWaypointAgainAfterTheLast) {
    TutorialDragToMove& hint = Drag({{60, 0, 0}, {0, 60, 0}, {-60, 0, 0}}, 20.0f);
    hint.maxVelocity = hint.maxForce = hint.maxSpeed = 300.0f;
    std::vector<int> visited{hint.Index()};
    for (int frame = 0; frame < 60 * 20 && visited.size() < 5; ++frame) {
        world.RunFrame();
        if (hint.Index() != visited.back()) visited.push_back(hint.Index());
    }
    EXPECT_THAT(visited, testing::ElementsAre(0, 1, 2, 0, 1));
}

TEST_F(HintTest, TapCycleIsPressReleaseAndHalfASecondRest) {
    platform::SceneObject& root = world.CreateObject("Tap");
    auto& hint = root.Add<TutorialTapToPlay>();
    platform::SceneObject& hand = Child(root, "Hand");
    auto& wave = Child(root, "Wave").Add<platform::Sprite>();
    hint.handPivot = &hand.GetTransform();
    hint.handWave = &wave;
    hint.rotationDuration = 0.25f;
    hint.toRotation = {0, 0, 30};
    hint.rotationCurve = platform::Curve::Linear(0, 0, 1, 1);
    hint.pressOffset = {0, -10, 0};
    hint.fromScale = {0.5f, 0.5f, 1};
    hint.toScale = {1.5f, 1.5f, 1};

    std::vector<float> angles, alphas, ys;
    for (int frame = 0; frame < 120; ++frame) {
        world.RunFrame();
        angles.push_back(hand.GetTransform().LocalEulerAngles().z);
        alphas.push_back(wave.Alpha());
        ys.push_back(hand.GetTransform().LocalPosition().y);
    }
    // Frames 1..15 press, 16..30 release, then the rest until frame 60; the cycle is one second.
    EXPECT_NEAR(angles[14], 30.0f, 0.01f);
    EXPECT_NEAR(ys[14], -10.0f, 0.01f);
    EXPECT_NEAR(angles[7], 16.0f, 0.5f) << "halfway down";
    EXPECT_NEAR(alphas[22], 1.0f - 8.0f / 15.0f, 0.01f) << "the ripple fades as the finger lifts";
    EXPECT_NEAR(wave.GetTransform().LocalScale().x, 1.5f, 0.01f);
    EXPECT_NEAR(std::fmod(angles[29], 360.0f), 0.0f, 0.01f);
    EXPECT_NEAR(std::fmod(angles[45], 360.0f), 0.0f, 0.01f) << "resting";
    for (int frame = 0; frame < 60; ++frame) EXPECT_NEAR(angles[frame], angles[frame + 60], 0.01f) << frame;
}

TEST_F(HintTest, HintsThatCannotMoveAreDataFileErrors) {
    struct Case {
        const char* component;
        const char* error;
    };
    const Case cases[] = {
        {R"({"type": "TutorialDragToMove", "handPivot": {"object": 1, "component": "Transform"}})",
         "/prefab/components/0/wayPoints: expected at least one waypoint"},
        {R"({"type": "TutorialDragToMove", "wayPoints": [{"object": 1, "component": "Transform"}]})",
         "/prefab/components/0/handPivot: missing: the hint needs its hand"},
        {R"({"type": "TutorialTapToPlay", "handPivot": {"object": 1, "component": "Transform"}, "rotationDuration": 0})",
         "/prefab/components/0/rotationDuration: expected more than 0 seconds"},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string path = "UI/Bad/Hint" + std::to_string(n++);
        assets.Write(path + ".json", std::string(R"({"format": 1, "prefab": {"id": 1, "name": "Hint", "components": [)") + c.component + "]}}");
        platform::console::LogCapture log;
        EXPECT_EQ(resources.Load<platform::Prefab>(path), nullptr) << path;
        EXPECT_THAT(log.Messages(platform::LogKind::Error), testing::Contains(testing::HasSubstr("assets/" + path + ".json: " + c.error)));
    }
    for (const char* shipped : {"UI/Tutorials/TapToPlay", "UI/Tutorials/DragToMove"})
        EXPECT_NE(resources.Load<platform::Prefab>(shipped), nullptr) << shipped;
}

} // namespace
