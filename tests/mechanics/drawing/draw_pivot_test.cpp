// Drawn levers: a stroke through a pin turns about it, a stroke past it stays put, and the
// lever knocks targets loose.
#include <cmath>

#include "level/characters/part_ragdoll.h"
#include "mechanics/drawing/draw_pivot.h"
#include "mechanics/drawing/drawing_fixture.h"
#include "platform/physics/components/rigid_body.h"

namespace drawing_test {
namespace {

class Levers : public DrawingLevel {
protected:
    Levers() {
        pivot = &Make("Pin", root, {0, 0, 0}).Add<Corvane::DrawPivot>();
        Frames(1);
    }

    platform::SceneObject* StrokeObject() const {
        for (const auto& point : draw->DrawPointsList)
            if (point.Get() && point.Get()->Object().ActiveSelf()) return point.Get()->Object().Parent();
        return nullptr;
    }
    Vector3 LastSegment() const { return draw->DrawPointsList.back().Get()->Body.Get()->Position(); }

    Corvane::DrawPivot* pivot = nullptr;
};

// The longer arm goes down, the pin's end of the stroke stays at the pin.
TEST_F(Levers, AStrokeThroughThePinTurnsAboutIt) {
    Stroke(-1.0f, 3.0f, 0.0f);
    ASSERT_NE(pivot->Lever(), nullptr);
    const platform::SceneObject* stroke = StrokeObject();
    ASSERT_NE(stroke, nullptr);
    EXPECT_EQ(&pivot->Lever()->Object(), stroke);
    EXPECT_NE(stroke->Get<Corvane::PartRagdoll>(), nullptr);  // it takes targets like a ragdoll
    const Vector3 tipBefore = LastSegment();
    Seconds(0.5);
    const Vector3 tip = LastSegment();
    EXPECT_LT(tip.y, tipBefore.y - 0.5f);
    // Still about 3 m from the pin: it turned, it did not fall.
    EXPECT_NEAR(std::hypot(tip.x, tip.y), std::hypot(tipBefore.x, tipBefore.y), 0.3f);
}

TEST_F(Levers, StrokesPastThePinStayStaticAndOnlyOneHangsOnIt) {
    Stroke(-1.0f, 3.0f, 1.5f);
    EXPECT_EQ(pivot->Lever(), nullptr);
    EXPECT_EQ(StrokeObject()->Get<platform::RigidBody>(), nullptr);
    const Vector3 missed = LastSegment();
    Stroke(-1.0f, 3.0f, 0.0f);
    platform::RigidBody* lever = pivot->Lever();
    ASSERT_NE(lever, nullptr);
    Stroke(-3.0f, 1.0f, 0.1f);
    EXPECT_EQ(pivot->Lever(), lever);
    EXPECT_EQ(StrokeObject()->Get<platform::RigidBody>(), nullptr);
    Seconds(0.5);
    EXPECT_NEAR(missed.y, 1.5f, 0.01f);
}

TEST_F(Levers, ALeverTakenBackFreesThePin) {
    Stroke(-1.0f, 3.0f, 0.0f);
    ASSERT_NE(pivot->Lever(), nullptr);
    parents->ClearLastDraw();
    Seconds(1.0);
    EXPECT_EQ(pivot->Lever(), nullptr);
    Stroke(-3.0f, 1.0f, 0.0f);
    ASSERT_NE(pivot->Lever(), nullptr);
    EXPECT_EQ(&pivot->Lever()->Object(), StrokeObject());
}

} // namespace
} // namespace drawing_test
