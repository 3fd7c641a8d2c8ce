/*
 * Checks the shared UI building blocks without starting the game: the resize handler, anchoring,
 * the button trigger and the tween helpers. The fixture builds a bare world with one UI root, and
 * the tests add the component they need, call its input methods directly and run frames when
 * something has to animate. Button events are tallied in one set of counters, so a test can
 * compare what was raised with what was sent.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log/capture.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_root.h"
#include "screens/toolkit/resize_screen_handler.h"
#include "screens/toolkit/toolkit_types.h"
#include "screens/toolkit/tween_extensions.h"
#include "screens/toolkit/ui_button_trigger.h"
#include "screens/toolkit/ui_element.h"

namespace {

using Corvane::ResizeScreenHandler;
using Corvane::UIButtonTrigger;
using Corvane::UIElement;
using platform::LogKind;
using platform::Rect;
using platform::console::LogCapture;
using testing::HasSubstr;

class ToolkitTest : public testing::Test {
protected:
    ToolkitTest() {
        // The types are registered before any component is added, and the scene is created before
        // the first object.
        Corvane::RegisterToolkitTypes();
        world.Scenes().CreateScene("Boot");
        rootObject = &world.CreateObject("UI Root");
        root = &rootObject->Add<platform::UiRoot>();
    }

    UIButtonTrigger& AddButton() {
        platform::SceneObject& object = world.CreateObject("Play");
        object.GetTransform().SetParent(&rootObject->GetTransform(), false);
        // The sprite goes on first, so the trigger has a widget whose opacity and scale can be
        // read.
        object.Add<platform::Sprite>();
        return object.Add<UIButtonTrigger>();
    }

    struct Counts {
        int over = 0, out = 0, down = 0, up = 0, click = 0;
    };
    // Returns the fixture's own counters, so they go on changing after the call; listening to a
    // second button would add to the same numbers.
    Counts& Listen(UIButtonTrigger& aButton) {
        aButton.EventOver.Add([this] { ++counts.over; });
        aButton.EventOut.Add([this] { ++counts.out; });
        aButton.EventDown.Add([this] { ++counts.down; });
        aButton.EventUp.Add([this] { ++counts.up; });
        aButton.EventClick.Add([this] { ++counts.click; });
        return counts;
    }
    void Run(int aFrames) {
        for (int i = 0; i < aFrames; ++i) world.RunFrame();
    }

    platform::World world{true};
    platform::SceneObject* rootObject = nullptr;
    platform::UiRoot* root = nullptr;
    Counts counts;
};

TEST_F(ToolkitTest, ResizeFollowsThePixelSizeAndRaisesOnlyOnChange) {
    ResizeScreenHandler& handler = world.CreateObject("Game").Add<ResizeScreenHandler>();
    EXPECT_EQ(handler.Scale(), 0.0f) << "no scale before the first raise";
    std::vector<std::pair<platform::Vector2, float>> raised;
    handler.OnResizeEvent([&](platform::Vector2 aSize, float aScale) { raised.emplace_back(aSize, aScale); });

    struct Case {
        int pixelWidth, pixelHeight;
        float width, height, scale;
        bool raises;
    };
    // Order matters, since each row is compared with the size left by the row before. The height
    // stays 1792 and the width follows the screen: 1792 x 1080 / 1920 is 1008, which over 828
    // gives a scale of about 1.217.
    const Case cases[] = {
        {1080, 2340, 828, 1792, 1.0f, true},
        {1080, 2340, 828, 1792, 1.0f, false},  // unchanged: nothing
        {1080, 1920, 1008, 1792, 1008.0f / 828.0f, true},
        {414, 896, 828, 1792, 1.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pixelWidth << "x" << c.pixelHeight);
        raised.clear();
        handler.Track(c.pixelWidth, c.pixelHeight);
        EXPECT_EQ(handler.Width(), c.width);
        EXPECT_EQ(handler.Height(), c.height);
        EXPECT_NEAR(handler.Scale(), c.scale, 1e-6f);
        ASSERT_EQ(raised.size(), c.raises ? 1u : 0u);
        if (c.raises) {
            EXPECT_EQ(raised[0].first, (platform::Vector2{c.width, c.height}));
        }
    }
    EXPECT_NEAR(handler.Scale(), 1.0f, 1e-6f);
}

TEST_F(ToolkitTest, ResizeRaisesOnTheFirstFrameAndAssertsWithoutARoot) {
    ResizeScreenHandler& handler = world.CreateObject("Game").Add<ResizeScreenHandler>();
    int raised = 0;
    handler.OnResizeEvent([&](platform::Vector2, float) { ++raised; });
    // The first frame raises, and the next two see the same size and stay silent.
    Run(3);
    EXPECT_EQ(raised, 1);

    rootObject->DestroyImmediate();
    LogCapture capture;
    // No frame is run after this, so the search for the root happens while the component is being
    // added.
    world.CreateObject("Other").Add<ResizeScreenHandler>();
    EXPECT_THAT(capture.Messages(LogKind::Assert), testing::Contains(HasSubstr("Can't find UIRoot on the scene!")));
}

TEST_F(ToolkitTest, AnchorsStretchOverTheRootAndRoundHalvesToEven) {
    platform::SceneObject& viewObject = world.CreateObject("View");
    viewObject.GetTransform().SetParent(&rootObject->GetTransform(), false);
    viewObject.Add<platform::Widget>();
    UIElement& view = viewObject.Add<UIElement>();

    // The offsets are left, top, right, bottom, added to the root's edges at -414..414 and
    // -896..896. Left becomes -424 and right 424, a width of 848; the height grows by ten at each
    // end to 1812.
    view.SetAnchor(rootObject, -10, 10, 10, -10);
    EXPECT_EQ(view.Widget()->UiRect(), (Rect{-424, -906, 848, 1812}));

    view.SetAnchor(rootObject, 2.5f, 3.5f, -2.5f, -3.5f);
    // Left goes to -414 + 2 and right to 414 - 2, a width of 824, while top and bottom each move
    // outwards by 4.
    EXPECT_EQ(view.Widget()->UiRect(), (Rect{-412, -900, 824, 1800})) << "2.5 -> 2, 3.5 -> 4";

    // A 100 x 50 box kept around a point 30 units right of the bottom-left corner.
    view.Widget()->ClearAnchors();
    view.Widget()->SetWidth(100);
    view.Widget()->SetHeight(50);
    // The point is the middle of the box: half the width is 50, so the left edge lies at 30 - 50 =
    // -20 from the corner, and the bottom at 40 - 25 = 15.
    view.SetAnchor(rootObject, {30, 40}, 0, 0, 0, 0);
    EXPECT_EQ(view.Widget()->UiRect(), (Rect{-414 - 20, -896 + 15, 100, 50}));
}

TEST_F(ToolkitTest, ElementActiveReadsTheLastValueGiven) {
    platform::SceneObject& object = world.CreateObject("View");
    UIElement& view = object.Add<UIElement>();
    EXPECT_EQ(view.Widget(), nullptr);
    EXPECT_EQ(view.Alpha(), 0.0f) << "no widget: nothing to read";
    // Activity belongs to the object, so it can be switched even though this element has no
    // widget.
    view.SetActive(false);
    EXPECT_FALSE(view.Active());
    EXPECT_FALSE(object.ActiveSelf());
}

TEST_F(ToolkitTest, PressShrinksAndReleaseGrowsBackToExactlyOne) {
    UIButtonTrigger& button = AddButton();
    Counts& seen = Listen(button);
    button.OnUiPress(true);
    Run(3);  // midway through the shrink
    EXPECT_LT(button.Scale(), 1.0f);
    EXPECT_GT(button.Scale(), 0.9f);
    // The release comes before the shrink has finished, so the growth starts from a scale between
    // 0.9 and 1 and must still end on exactly 1, with no rounding left over.
    button.OnUiPress(false);
    button.OnUiClick();
    Run(16);  // 0.25 s and a frame
    EXPECT_EQ(button.GetTransform().LocalScale(), (platform::Vector3{1, 1, 1}));
    EXPECT_EQ(seen.down, 1);
    EXPECT_EQ(seen.up, 1);
    EXPECT_EQ(seen.click, 1);

    // A press from 1.5 ends at 0.9, not at 0.9 x 1.5 = 1.35.
    button.SetScale(1.5f);  // targets are absolute
    button.OnUiPress(true);
    Run(8);
    EXPECT_FLOAT_EQ(button.Scale(), 0.9f);
}

TEST_F(ToolkitTest, DisabledButtonSwallowsEverythingAndShowsHalfAlpha) {
    UIButtonTrigger& button = AddButton();
    Counts& seen = Listen(button);
    button.SetDisabled(true);
    EXPECT_EQ(button.Alpha(), 0.5f);
    button.OnUiHover(true);
    button.OnUiPress(true);
    Run(8);
    button.OnUiPress(false);
    button.OnUiClick();
    button.OnUiHover(false);
    // Counters only go up, so a sum of zero means that not one of the five events was raised.
    EXPECT_EQ(seen.over + seen.out + seen.down + seen.up + seen.click, 0);
    EXPECT_EQ(button.Scale(), 1.0f);

    button.SetDisabled(false);
    EXPECT_EQ(button.Alpha(), 1.0f);
    button.OnUiHover(true);
    button.OnUiHover(false);
    EXPECT_EQ(seen.over, 1);
    EXPECT_EQ(seen.out, 1);
}

TEST_F(ToolkitTest, ButtonWithoutAnimationRaisesTheSameEventsAndNeverScales) {
    UIButtonTrigger& button = AddButton();
    // Set before the press, because that is when the shrink would begin.
    button.isAnimate = false;
    Counts& seen = Listen(button);
    button.OnUiPress(true);
    Run(4);
    button.OnUiPress(false);
    button.OnUiClick();
    Run(4);
    EXPECT_EQ(button.Scale(), 1.0f);
    EXPECT_EQ(seen.down + seen.up + seen.click, 3);
}

TEST_F(ToolkitTest, LoadingSwapsTheIconForTheSpinnerWithoutBlockingInput) {
    UIButtonTrigger& button = AddButton();
    platform::SceneObject& spinner = world.CreateObject("Spinner");
    button.preloader = &spinner.Add<UIElement>();
    platform::SceneObject& iconObject = world.CreateObject("Icon");
    button.icon = &iconObject.Add<platform::Sprite>();
    Counts& seen = Listen(button);

    button.SetLoading(true);
    EXPECT_TRUE(spinner.ActiveSelf());
    EXPECT_FALSE(iconObject.ActiveSelf());
    // The spinner is only a display state: a click during loading still reaches the subscribers,
    // so a caller that wants none must disable the button.
    button.OnUiClick();
    EXPECT_EQ(seen.click, 1);
    button.SetLoading(false);
    EXPECT_FALSE(spinner.ActiveSelf());
    EXPECT_TRUE(iconObject.ActiveSelf());
}

TEST_F(ToolkitTest, CaptionWithoutALabelReadsEmptyAndWarnsOnWrite) {
    UIButtonTrigger& button = AddButton();
    EXPECT_EQ(button.Caption(), "");
    // The capture begins after the read, so the warning it finds comes from the write.
    LogCapture capture;
    button.SetCaption("Play");
    EXPECT_THAT(capture.Messages(LogKind::Warning),
                testing::Contains(HasSubstr("Button `Play` has no assigned label!")));

    platform::SceneObject& text = world.CreateObject("Text");
    button.label = &text.Add<platform::Label>();
    button.SetCaption("Next");
    EXPECT_EQ(button.Caption(), "Next");
}

TEST_F(ToolkitTest, TwoValueTweensSetTheStartAtOnceEvenWhenDelayed) {
    UIButtonTrigger& button = AddButton();
    // The start value is applied by the call itself. Left until the delay ran out, the button
    // would stay at its old opacity for half a second and then jump to 0.
    Corvane::DoAlpha(button, 0.0f, 1.0f, 0.25f).SetDelay(0.5f);
    EXPECT_EQ(button.Alpha(), 0.0f);
    platform::Widget& widget = *button.Widget();
    Corvane::DoScale(widget, {2, 2, 2}, {1, 1, 1}, 0.25f);
    EXPECT_EQ(widget.GetTransform().LocalScale(), (platform::Vector3{2, 2, 2}));
    // With a single value given, this is the target and the move starts from wherever the widget
    // is.
    Corvane::DoPosition(widget, {0, 100, 0}, 0.1f);
    // Fifty frames are about 0.83 s, past the 0.5 s delay plus 0.25 s fade. The three tweens run
    // on one object together without stopping each other.
    Run(50);
    EXPECT_EQ(button.Alpha(), 1.0f);
    EXPECT_EQ(widget.GetTransform().LocalPosition(), (platform::Vector3{0, 100, 0}));
    EXPECT_EQ(widget.GetTransform().LocalScale(), (platform::Vector3{1, 1, 1}));
}

} // namespace
