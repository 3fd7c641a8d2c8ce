// Draw parents: one per location and per finished stroke, and taking strokes back.
#include "level/camera/camera_mover.h"
#include "level/locations/location_action_controller.h"
#include "mechanics/drawing/drawing_fixture.h"
#include "screens/ingame/ingame_controller.h"

namespace drawing_test {
namespace {

class DrawParents : public DrawingLevel {
protected:
    std::size_t Segments(std::size_t parent) const {
        const platform::Transform* entry = parents->DrawParents()[parent].Get();
        if (!entry) return 0;
        std::size_t live = 0;
        for (std::size_t i = 0; i < entry->ChildCount(); ++i)
            if (!entry->Child(i).Object().IsGone()) ++live;
        return live;
    }
};

TEST_F(DrawParents, EachStrokeLiesUnderAParentOfItsOwn) {
    ASSERT_EQ(parents->DrawParents().size(), 1u);  // the location's
    EXPECT_EQ(parents->DrawParents()[0].Must().Object().Name(), "DrawParent_0");
    EXPECT_EQ(parents->DrawParents()[0].Must().Parent(), &location->GetTransform());
    Stroke(0, 1, 0);
    Stroke(0, 1, 1);
    ASSERT_EQ(parents->DrawParents().size(), 3u);
    EXPECT_GT(Segments(0), 0u);
    EXPECT_GT(Segments(1), 0u);
    EXPECT_EQ(Segments(2), 0u);
    EXPECT_EQ(&draw->DrawParent.Must(), &parents->DrawParents()[2].Must());
}

// The last stroke goes from its end, one segment a frame; a second call takes the one before.
TEST_F(DrawParents, ClearLastDrawTakesTheStrokesBackOneAtATime) {
    Stroke(0, 1, 0);
    Stroke(0, 2, 1);
    const std::size_t first = Segments(0);
    const std::size_t second = Segments(1);
    ASSERT_GT(second, first);
    parents->ClearLastDraw();
    EXPECT_EQ(Segments(1), second - 1);  // the end goes at once
    Frame();
    EXPECT_EQ(Segments(1), second - 2);  // and one more each frame
    for (std::size_t i = 0; i < second + 2; ++i) Frame();
    ASSERT_EQ(parents->DrawParents().size(), 2u);
    EXPECT_EQ(Segments(0), first);
    parents->ClearLastDraw();
    for (std::size_t i = 0; i < first + 3; ++i) Frame();
    ASSERT_EQ(parents->DrawParents().size(), 1u);
    // Nothing finished is left: the call only logs.
    parents->ClearLastDraw();
    Frames(3);
    EXPECT_EQ(parents->DrawParents().size(), 1u);
}

TEST_F(DrawParents, ClearDrawEmptiesTheParentAtTheLocationsIndex) {
    Stroke(0, 1, 0);
    ASSERT_GT(Segments(0), 0u);
    parents->ClearDraw(location, "1 test");
    Frame();
    EXPECT_EQ(Segments(0), 0u);
    EXPECT_EQ(parents->DrawParents().size(), 2u);  // the parents themselves stay
}

// The callers that were left out: the HUD's clear button, a camera mover's flags and the
// location actions all reach the level's draw parents.
TEST_F(DrawParents, TheClearButtonAndTheCameraMoverTakeTheLastStrokeBack) {
    struct Caller {
        const char* name;
        std::function<void()> call;
    };
    platform::SceneObject& moverObject = Make("Mover", root);
    auto& mover = moverObject.Add<Corvane::CameraMover>();
    mover.YCamPosition = 0.0f;
    mover.Duration = 0.1f;
    mover.LocationChange = false;
    Corvane::InGameController hud;
    const std::vector<Caller> callers{
        {"the HUD's clear button", [&] { hud.ClearHandler(); }},
        {"RemoveCurrentDrawOnStart", [&] { mover.RemoveCurrentDrawOnStart = true; mover.RemoveCurrentDrawOnEnd = false; mover.Activate(); }},
        {"RemoveCurrentDrawOnEnd", [&] { mover.RemoveCurrentDrawOnStart = false; mover.RemoveCurrentDrawOnEnd = true; mover.Activate(); }},
    };
    for (const Caller& caller : callers) {
        Stroke(0, 1, 0);
        const std::size_t before = parents->DrawParents().size();
        caller.call();
        Seconds(1.0);
        EXPECT_EQ(parents->DrawParents().size(), before - 1) << caller.name;
    }
}

TEST_F(DrawParents, LocationActionsClearTheirLocationsStrokes) {
    platform::SceneObject& moverObject = Make("Mover", &location->Object());
    auto& mover = moverObject.Add<Corvane::CameraMover>();
    mover.Duration = 0.1f;
    auto& actions = location->Object().Add<Corvane::LocationActionController>();
    actions.CurLocationDrawClear = true;
    Frame();
    Stroke(0, 1, 0);
    ASSERT_GT(Segments(0), 0u);
    mover.Activate();
    Seconds(0.5);
    EXPECT_EQ(Segments(0), 0u);
}

} // namespace
} // namespace drawing_test
