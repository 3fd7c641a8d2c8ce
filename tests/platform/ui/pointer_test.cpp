// Pointer events to widgets: who gets them and in what order.
#include <gtest/gtest.h>

#include "platform/input/input_event.h"
#include "platform/ui/panel.h"
#include "platform/ui/ui_camera.h"
#include "platform/ui/ui_pointer.h"
#include "ui_fixture.h"

namespace platform::testing {
namespace {

using Calls = std::vector<std::string>;

class PointerTest : public UiTest {
protected:
    // Returns whether the UI took the event. The default id is the mouse, logged as "#-1", which
    // is the only pointer that hovers.
    bool Send(PointerPhase phase, float x, float y, int id = kMousePointerId, Vector2 delta = {}) {
        return pointer.Dispatch({phase, id, Pixel(x, y), delta});
    }
    // Acts as a touch by default and reports the result of the press; the result of the release is
    // dropped.
    bool Tap(float x, float y, int id = 0) {
        const bool taken = Send(PointerPhase::Down, x, y, id);
        Send(PointerPhase::Up, x, y, id);
        return taken;
    }

    // GoogleTest builds a new fixture for each test, so each one starts with its own UiPointer.
    UiPointer pointer{world};
};

TEST_F(PointerTest, TheTopmostWidgetByDepthGetsThePress) {
    // Depth decides, not the order the widgets were made in; equal depths: the later one.
    PointerLog& high = AddButton("High", 0, 0, 100, 100, 5);
    // Made after High but at depth 1 against 5, so it loses the tap although both cover it.
    PointerLog& low = AddButton("Low", 0, 0, 100, 100, 1);
    PointerLog& lowTwin = AddButton("LowTwin", 200, 0, 100, 100, 1);
    PointerLog& lowLater = AddButton("LowLater", 200, 0, 100, 100, 1);

    EXPECT_TRUE(Tap(10, 10));
    EXPECT_EQ(high.calls, (Calls{"press down #0", "press up #0", "click #0"}));
    EXPECT_TRUE(low.calls.empty());

    Tap(200, 0);
    EXPECT_TRUE(lowTwin.calls.empty());
    // Three calls make one full tap: press down, press up and click.
    EXPECT_EQ(lowLater.calls.size(), 3u);

    EXPECT_FALSE(Tap(-300, 0)) << "nothing there: the event goes on down the chain";
}

TEST_F(PointerTest, ClickOnlyWhenReleasedOverTheSameWidget) {
    PointerLog& a = AddButton("A", -100, 0, 100, 100);
    PointerLog& b = AddButton("B", 100, 0, 100, 100);

    Send(PointerPhase::Down, -100, 0, 3);
    EXPECT_TRUE(Send(PointerPhase::Up, 100, 0, 3)) << "the pressed widget keeps its pointer";
    EXPECT_EQ(a.calls, (Calls{"press down #3", "press up #3"}));
    EXPECT_TRUE(b.calls.empty()) << "releasing over another widget is nothing to it";

    // Leaving and coming back before the release still clicks.
    a.calls.clear();
    Send(PointerPhase::Down, -100, 0, 3);
    // The pointer is now over B, yet the drag still goes to A, which holds the press. Only the
    // position at the release decides about the click.
    Send(PointerPhase::Move, 100, 0, 3, {200, 0});
    Send(PointerPhase::Move, -100, 0, 3, {-200, 0});
    Send(PointerPhase::Up, -100, 0, 3);
    EXPECT_EQ(a.calls, (Calls{"press down #3", "drag 200,0 #3", "drag -200,0 #3", "press up #3", "click #3"}));
}

TEST_F(PointerTest, DisabledWidgetsSwallowEverything) {
    PointerLog& below = AddButton("Below", 0, 0, 100, 100, 0);
    PointerLog& disabled = AddButton("Disabled", 0, 0, 100, 100, 1);
    disabled.Object().Get<UiHitArea>()->disabled = true;

    EXPECT_TRUE(Tap(0, 0)) << "a disabled widget still takes the pointer";
    // A mouse move, so it also shows that a disabled widget gets no "enter" and does not let the
    // hover through to the one below.
    Send(PointerPhase::Move, 5, 5);
    EXPECT_TRUE(disabled.calls.empty());
    EXPECT_TRUE(below.calls.empty());

    // Disabled while held: the release says nothing either.
    disabled.Object().Get<UiHitArea>()->disabled = false;
    Send(PointerPhase::Down, 0, 0, 1);
    disabled.Object().Get<UiHitArea>()->disabled = true;
    // The pointer still belongs to the pressed widget, so the release counts as taken although
    // nothing is logged.
    EXPECT_TRUE(Send(PointerPhase::Up, 0, 0, 1));
    EXPECT_EQ(disabled.calls, (Calls{"press down #1"}));
}

TEST_F(PointerTest, WhatCatchesAndWhatDoesNot) {
    PointerLog& back = AddButton("Back", 0, 0, 400, 400, 0);
    PointerLog& clear = AddButton("Transparent", -150, 0, 100, 100, 1);
    clear.Object().Get<Widget>()->SetAlpha(0.0f);
    PointerLog& hidden = AddButton("Hidden", 0, 0, 100, 100, 2);
    hidden.Object().SetActive(false);
    PointerLog& off = AddButton("AreaOff", 150, 0, 100, 100, 2);
    off.Object().Get<UiHitArea>()->SetEnabled(false);

    Tap(-150, 0);
    EXPECT_EQ(clear.calls.size(), 3u) << "an invisible but active widget still catches touches";
    Tap(0, 0);
    Tap(150, 0);
    EXPECT_TRUE(hidden.calls.empty());
    EXPECT_TRUE(off.calls.empty());
    // Six calls are the two taps at 0 and 150. The tap at -150 also lies within Back's 400 units
    // but was caught by Transparent at depth 1.
    EXPECT_EQ(back.calls.size(), 6u) << "inactive objects and switched-off areas let the pointer through";
}

TEST_F(PointerTest, AClippingPanelHidesItsChildrenOutsideFromThePointer) {
    SceneObject& viewport = rootObject.CreateChild("Viewport");
    Panel& panel = viewport.Add<Panel>();
    panel.SetWidth(200);
    panel.SetHeight(200);
    panel.clipping = true;
    PointerLog& inside = AddButton("RowInside", 0, 50, 200, 80, 1, &viewport);
    PointerLog& outside = AddButton("RowScrolledAway", 0, 250, 200, 80, 1, &viewport);

    Tap(0, 50);
    // This point lies within the second row's own area; the panel's clipping is what keeps the tap
    // from it.
    Tap(0, 250);
    EXPECT_EQ(inside.calls.size(), 3u);
    EXPECT_TRUE(outside.calls.empty());
}

TEST_F(PointerTest, HoverEntersAndExitsOnceForTheMouseOnly) {
    PointerLog& a = AddButton("A", -100, 0, 100, 100);
    PointerLog& b = AddButton("B", 100, 0, 100, 100);

    Send(PointerPhase::Move, -100, 0);
    // Still inside A, so no second "enter" is logged. The move to 310 below checks the same for
    // "exit", as the mouse has already left B.
    Send(PointerPhase::Move, -90, 10);
    Send(PointerPhase::Move, 100, 0);
    Send(PointerPhase::Move, 300, 0);
    Send(PointerPhase::Move, 310, 0);
    EXPECT_EQ(a.calls, (Calls{"enter #-1", "exit #-1"}));
    EXPECT_EQ(b.calls, (Calls{"enter #-1", "exit #-1"}));

    a.calls.clear();
    Tap(-100, 0, 4);
    EXPECT_EQ(a.calls, (Calls{"press down #4", "press up #4", "click #4"})) << "touches never hover";
}

TEST_F(PointerTest, HoverFollowsWidgetsThatMoveOrGetDisabledUnderAStillMouse) {
    PointerLog& a = AddButton("A", 0, 0, 100, 100);
    Send(PointerPhase::Move, 0, 0);
    a.GetTransform().SetLocalPosition({400, 0, 0});
    // No pointer event is sent here: the refresh tests the last mouse position again against the
    // widgets as they now stand.
    pointer.RefreshHover();
    EXPECT_EQ(a.calls, (Calls{"enter #-1", "exit #-1"})) << "moved away from the mouse";

    a.calls.clear();
    a.GetTransform().SetLocalPosition({0, 0, 0});
    pointer.RefreshHover();
    a.Object().Get<UiHitArea>()->disabled = true;
    // Being disabled ends the hover without an "exit", and the repeated refresh adds nothing. Once
    // enabled again, the next refresh logs the second "enter".
    pointer.RefreshHover();
    pointer.RefreshHover();
    a.Object().Get<UiHitArea>()->disabled = false;
    pointer.RefreshHover();
    EXPECT_EQ(a.calls, (Calls{"enter #-1", "enter #-1"})) << "a disabled area hears nothing and is entered afresh";
    EXPECT_EQ(pointer.Hovered(), a.Object().Get<UiHitArea>());
}

TEST_F(PointerTest, DragDeltasGoToThePressedWidgetOfEachPointer) {
    PointerLog& left = AddButton("Left", -200, 0, 100, 100);
    PointerLog& right = AddButton("Right", 200, 0, 100, 100);

    Send(PointerPhase::Down, -200, 0, 1);
    // Both pointers are held at once, so each press must be tracked by its own id.
    Send(PointerPhase::Down, 200, 0, 2);
    EXPECT_TRUE(Send(PointerPhase::Move, -180, -10, 1, {20, -10}));
    Send(PointerPhase::Move, 200, 0, 2, {0, 0});  // no movement: no drag
    Send(PointerPhase::Move, 230, 40, 2, {30, 40});
    // Right spans 150 to 250 across and -50 to 50 up, so a release at (230, 40) is still over it
    // and clicks.
    Send(PointerPhase::Up, 230, 40, 2);
    Send(PointerPhase::Up, -180, -10, 1);

    EXPECT_EQ(left.calls, (Calls{"press down #1", "drag 20,-10 #1", "press up #1", "click #1"}));
    EXPECT_EQ(right.calls, (Calls{"press down #2", "drag 30,40 #2", "press up #2", "click #2"}));
    EXPECT_EQ(UiPointer::CurrentId(), UiPointer::kNoPointer) << "only readable during a dispatch";
    EXPECT_FALSE(Send(PointerPhase::Move, 0, 0, 1, {1, 1})) << "a released pointer drags nothing";
}

TEST_F(PointerTest, HandlersMaySubscribeAndUnsubscribeDuringARaise) {
    AddButton("Button", 0, 0, 100, 100);
    UiHitArea& area = *rootObject.FindChild("Button")->Get<UiHitArea>();
    Calls heard;
    // Declared ahead of the first handler, which captures it by reference; it gets its value
    // below, before any tap raises the event.
    Subscription second;
    Subscription first = area.clicked.Add([&] {
        heard.push_back("first");
        // The handler removes itself while running and then goes on using its captures, so the
        // raise must keep it alive until it returns.
        area.clicked.Remove(first);
        area.clicked.Remove(second);
        // Added in the middle of the raise, so it misses the first tap and is the only handler
        // left for the second.
        area.clicked.Add([&] { heard.push_back("late"); });
    });
    second = area.clicked.Add([&] { heard.push_back("second"); });

    // A raise goes over the handlers present when it began: "second" still hears the first tap.
    Tap(0, 0);
    EXPECT_EQ(heard, (Calls{"first", "second"}));
    Tap(0, 0);
    EXPECT_EQ(heard, (Calls{"first", "second", "late"}));
}

TEST_F(PointerTest, AWidgetDestroyedWhilePressedHearsNoRelease) {
    PointerLog& button = AddButton("Button", 0, 0, 100, 100);
    Send(PointerPhase::Down, 0, 0, 0);
    button.Object().Destroy();
    // The release is still taken though the widget is gone, so it does not fall through to
    // whatever handles input next.
    EXPECT_TRUE(Send(PointerPhase::Up, 0, 0, 0));
    EXPECT_EQ(button.calls, (Calls{"press down #0"}));
}

TEST_F(PointerTest, TheUiCameraConvertsPixelsAndFindsWidgets) {
    // The scale is 2340 / 1792, about 1.306.
    root.UpdateSize(1080, 2340);  // 1.306 pixels per unit
    UiCamera& camera = rootObject.Add<UiCamera>();
    PointerLog& button = AddButton("Button", 100, 200, 80, 80);

    const Vector2 pixel = camera.UiToScreen({100, 200});
    // UI x 0 is the middle of the screen, pixel 540, so x 100 lands at about 540 + 130.6 = 670.6.
    EXPECT_NEAR(pixel.x, 540.0f + 100.0f * 2340.0f / 1792.0f, 1e-3f);
    EXPECT_NEAR(camera.ScreenToUi(pixel).y, 200.0f, 1e-3f);
    EXPECT_EQ(camera.HitTest(pixel), button.Object().Get<UiHitArea>());
    // The button is 80 high around y 200 and so ends at 240; y 250 misses it.
    EXPECT_EQ(camera.HitTest(camera.UiToScreen({100, 250})), nullptr);
}

} // namespace
} // namespace platform::testing
