// The UI in the frame: roots follow the screen at the Input stage, widgets take pointer
// events before anything further down the input chain.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "platform/input/input_event.h"
#include "platform/storage/screen.h"
#include "platform/ui/ui_system.h"
#include "ui_fixture.h"

namespace platform::testing {
namespace {

// Restores the default screen size after each test. The size is set through static calls, so it
// outlives the fixture's world, and the next test in the process would otherwise start with the
// last size set here.
class UiSystemTest : public UiTest {
public:
    ~UiSystemTest() override { Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight); }
};

TEST_F(UiSystemTest, RootsFollowTheScreenEveryFrame) {
    UiSystem system(world, nullptr);
    Widget& cover = AddWidget("Cover", 0, 0, 1, 1);
    // The cover starts 1 unit wide, so the widths checked below can only come from the anchors: 10
    // units beyond the root on the left and on the right, 20 in all.
    cover.SetAnchor(&rootObject, -10, 10, 10, -10);

    // At 1792 units high this screen is 1080 * 1792 / 1920 = 1008 units wide, and the cover 1008 +
    // 20 = 1028.
    Screen::SetSize(1080, 1920);
    world.RunFrame();
    EXPECT_EQ(root.Size(), (Vector2{1008, 1792}));
    EXPECT_EQ(cover.Width(), 1028);

    // A taller screen would be only about 827 units wide at that height. The expected 848 leaves
    // 828 for the root once the 20 units of anchors are taken off.
    Screen::SetSize(1080, 2340);
    world.RunFrame();
    EXPECT_EQ(cover.Width(), 848);
}

// The frame skips the layout and the hover while nothing of the UI changed; each change below
// comes between frames, under a mouse that stays where it is.
TEST_F(UiSystemTest, FramesFollowEveryChangeUnderAStillMouse) {
    Screen::SetSize(kPixelWidth, kPixelHeight);
    PointerChain chain;
    UiSystem system(world, &chain);
    PointerLog& a = AddButton("A", 0, 0, 100, 100);
    PointerLog& b = AddButton("B", 300, 0, 100, 100, 1);
    Widget& cover = AddWidget("Cover", 0, 0, 1, 1);
    cover.SetAnchor(&b.Object(), -10, 10, 10, -10);
    // The mouse speaks once, over A. No later step sends an event, so any change of the hovered
    // widget has to come out of RunFrame.
    chain.Dispatch({PointerPhase::Move, kMousePointerId, Pixel(0, 0), {}});
    world.RunFrame();
    a.calls.clear();
    // The steps add up, each starting from the state the last one left. With both buttons back at
    // the centre B wins by depth 1 over 0, then loses at -1. Disabling A's hit area gives no hover
    // at all rather than B beneath it; B is reached only when A's object goes inactive.
    const std::vector<std::pair<std::function<void()>, UiHitArea*>> steps = {
        {[] {}, a.Object().Get<UiHitArea>()},
        {[&] { a.GetTransform().SetLocalPosition({400, 0, 0}); }, nullptr},
        {[&] { b.GetTransform().SetLocalPosition({0, 0, 0}); }, b.Object().Get<UiHitArea>()},
        {[&] { a.GetTransform().SetLocalPosition({0, 0, 0}); }, b.Object().Get<UiHitArea>()},
        {[&] { b.Object().Get<Widget>()->SetDepth(-1); }, a.Object().Get<UiHitArea>()},
        {[&] { a.Object().Get<UiHitArea>()->disabled = true; }, nullptr},
        {[&] { a.Object().SetActive(false); }, b.Object().Get<UiHitArea>()},
        {[&] { b.Object().Get<Widget>()->SetWidth(0); }, nullptr},
        {[&] { a.Object().SetActive(true); a.Object().Get<UiHitArea>()->disabled = false; }, a.Object().Get<UiHitArea>()},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i].first();
        world.RunFrame();
        EXPECT_EQ(system.Pointer().Hovered(), steps[i].second) << "step " << i;
    }
    // B ended with width 0, so the cover is just its two anchor offsets, 0 + 20.
    EXPECT_EQ(cover.Width(), 20) << "the anchored cover follows its target's width";
}

TEST_F(UiSystemTest, WidgetsTakePointerEventsFirst) {
    PointerChain chain;
    UiSystem system(world, &chain);
    PointerLog& button = AddButton("Button", 0, 0, 100, 100);
    int below = 0;
    // Stands in for whatever lies below the UI and counts the events that get that far.
    chain.Add(pointer_order::kColliders, [&](const PointerEvent&) {
        ++below;
        return true;
    });

    chain.Dispatch({PointerPhase::Down, 0, Pixel(0, 0), {}});
    chain.Dispatch({PointerPhase::Up, 0, Pixel(0, 0), {}});
    EXPECT_EQ(button.calls.size(), 3u);
    EXPECT_EQ(below, 0);

    // The button reaches 50 units from the centre, so (300, 300) misses it.
    chain.Dispatch({PointerPhase::Down, 0, Pixel(300, 300), {}});
    EXPECT_EQ(below, 1) << "a press beside every widget goes on down";
}

} // namespace
} // namespace platform::testing
