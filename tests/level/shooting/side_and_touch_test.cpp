// The touch panel's events and the side buttons' states.
#include <gtest/gtest.h>

#include "level/shooting/shooting_types.h"
#include "level/shooting/side_controller.h"
#include "level/shooting/touch_detector.h"
#include "platform/scene/world.h"
#include "game/game_types.h"

namespace Corvane {
namespace {

// A bare scene without input or frames: the tests call the components' methods directly and read
// back events and button states.
class SideAndTouchTest : public ::testing::Test {
protected:
    // Returns a value so that it can initialise registered_, which is declared before world and
    // scene; the types are therefore registered before either is built.
    static bool Register() {
        RegisterGameTypes();
        return true;
    }
    platform::UiHitArea& Button(const char* name) { return scene.CreateObject(name).Add<platform::UiHitArea>(); }

    bool registered_ = Register();
    platform::World world{true};
    platform::Scene& scene = world.Scenes().CreateScene("Level");
};

TEST_F(SideAndTouchTest, TouchPanelRaisesOnlyWhileActive) {
    auto& touch = scene.CreateObject("TouchPanel").Add<TouchDetector>();
    int downs = 0, ups = 0;
    touch.EventPointerDown.Add([&](const TouchData&) { ++downs; });
    touch.EventPointerUp.Add([&](const TouchData&) { ++ups; });
    touch.OnUiPress(true);
    touch.OnUiPress(false);
    // Both calls came before Activate(), so neither may raise an event. The later counts of
    // exactly 1 also show that the early press was not stored and replayed.
    EXPECT_EQ(downs + ups, 0);
    touch.Activate();
    touch.OnUiPress(true);
    touch.OnUiPress(false);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
}

TEST_F(SideAndTouchTest, TheSideMovedToIsTheButtonThatCannotBePressed) {
    auto& side = scene.CreateObject("Sides").Add<SideController>();
    auto& left = Button("Left");
    auto& right = Button("Right");
    auto& center = Button("Center");
    // The buttons are wired before Initialize(), so the controller has all three when it starts.
    side.LeftSideButton = &left;
    side.RightSideButton = &right;
    side.CenterSideButton = &center;
    side.Initialize();
    EXPECT_TRUE(side.IsActive);

    struct Case {
        void (SideController::*click)();
        bool left, right, center;  // interactable afterwards
    };
    // The clicks run on one controller, so each case also checks that the previous side is
    // released: Left is blocked by the first click and free again after the second.
    for (const Case& c : {Case{&SideController::ClickLeft, false, true, true},
                          Case{&SideController::ClickRight, true, false, true},
                          Case{&SideController::ClickCenter, true, true, false}}) {
        (side.*c.click)();
        EXPECT_EQ(!left.disabled, c.left);
        EXPECT_EQ(!right.disabled, c.right);
        EXPECT_EQ(!center.disabled, c.center);
    }
    side.InteractableAllButtons(false);
    EXPECT_TRUE(left.disabled && right.disabled && center.disabled);
    // Hiding is separate from blocking: this switches the button objects off, while the call above
    // only disabled their hit areas.
    side.ShowAllButtons(false);
    EXPECT_FALSE(left.Object().ActiveSelf() || right.Object().ActiveSelf() || center.Object().ActiveSelf());
}

} // namespace
} // namespace Corvane
