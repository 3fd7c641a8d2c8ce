// The UI in the frame: roots follow the screen at the Input stage, widgets take pointer
// events before anything further down the input chain.
#include <gtest/gtest.h>

#include "platform/storage/screen.h"
#include "platform/ui/ui_system.h"
#include "ui_fixture.h"

namespace platform::testing {
namespace {

// The screen size is static and would leak into later tests, so the destructor puts the default
// back, even after a failed assertion.
class UiSystemTest : public UiTest {
public:
    ~UiSystemTest() override { Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight); }
};

TEST_F(UiSystemTest, RootsFollowTheScreenEveryFrame) {
    UiSystem system(world, nullptr);
    Widget& cover = AddWidget("Cover", 0, 0, 1, 1);
    // The offsets push left and right out by 10 each, so the cover is 20 wider than the root. At
    // 1080 x 1920 the root is 1080 * 1792 / 1920 = 1008 wide, which gives 1028.
    cover.SetAnchor(&rootObject, -10, 10, 10, -10);

    Screen::SetSize(1080, 1920);
    world.RunFrame();
    EXPECT_EQ(root.Size(), (Vector2{1008, 1792}));
    EXPECT_EQ(cover.Width(), 1028);

    // 1080 * 1792 / 2340 is about 827.1; with the 20 added, the expected 848 shows the fraction
    // going up, not down.
    Screen::SetSize(1080, 2340);
    world.RunFrame();
    EXPECT_EQ(cover.Width(), 848);
}

TEST_F(UiSystemTest, WidgetsTakePointerEventsFirst) {
    PointerChain chain;
    UiSystem system(world, &chain);
    PointerLog& button = AddButton("Button", 0, 0, 100, 100);
    int below = 0;
    // Takes whatever reaches it, so the counter shows exactly which events the widgets let
    // through.
    chain.Add(pointer_order::kColliders, [&](const PointerEvent&) {
        ++below;
        return true;
    });

    chain.Dispatch({PointerPhase::Down, 0, Pixel(0, 0), {}});
    chain.Dispatch({PointerPhase::Up, 0, Pixel(0, 0), {}});
    EXPECT_EQ(button.calls.size(), 3u);
    EXPECT_EQ(below, 0);

    chain.Dispatch({PointerPhase::Down, 0, Pixel(300, 300), {}});
    EXPECT_EQ(below, 1) << "a press beside every widget goes on down";
}

} // namespace
} // namespace platform::testing
