// The UI root's size for a screen, anchoring and re-layout on resize, and alpha down the tree.
#include <gtest/gtest.h>

#include "platform/ui/ui_system.h"
#include "ui_fixture.h"

namespace platform::testing {
namespace {

// One screen in pixels and the root width it should produce.
struct RootCase {
    int pixelWidth, pixelHeight;
    float width;  // UI units; the height is always the active height
};

// The width is the height of 1792 times the aspect ratio, rounded up to a whole unit: 1792 * 1080
// / 1920 = 1008 exactly, while 1080 x 2340 gives 827.07 and becomes 828.
TEST(UiSpaceTest, RootWidthFollowsTheScreensAspect) {
    const RootCase cases[] = {
        {1080, 2340, 828.0f},   // ceil(827.07...)
        {1080, 1920, 1008.0f},
        {828, 1792, 828.0f},
        {414, 896, 828.0f},
        {1920, 1080, 3186.0f},  // landscape: ceil(3185.78)
    };
    for (const RootCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.pixelWidth) + " x " + std::to_string(c.pixelHeight));
        const UiSpace space = UiSpace::For(1792, c.pixelWidth, c.pixelHeight);
        EXPECT_EQ(space.size, (Vector2{c.width, 1792.0f}));
    }
    EXPECT_NEAR(UiSpace::For(1792, 1080, 1920).size.x / 828.0f, 1.2174f, 1e-4f);
}

TEST(UiSpaceTest, PixelsAndUnitsConvertAroundTheScreenCentre) {
    const UiSpace space = UiSpace::For(1792, 1080, 2340);
    EXPECT_EQ(space.PixelToUi({540.0f, 1170.0f}), (Vector2{0.0f, 0.0f}));
    // The origin is the centre and y keeps its direction, so pixel row 0 is half the height below
    // it.
    EXPECT_NEAR(space.PixelToUi({0.0f, 0.0f}).y, -896.0f, 1e-3f);
    const Vector2 back = space.UiToPixel(space.PixelToUi({100.0f, 2000.0f}));
    EXPECT_NEAR(back.x, 100.0f, 1e-3f);
    EXPECT_NEAR(back.y, 2000.0f, 1e-3f);
    // A delta is only scaled, not shifted to the centre: the full 2340 pixels become the full 1792
    // units.
    EXPECT_NEAR(space.PixelDeltaToUi({0.0f, 2340.0f}).y, 1792.0f, 1e-3f);
    // A minimised window has no pixels; the space stays usable.
    EXPECT_EQ(UiSpace::For(1792, 0, 0).size, (Vector2{1792.0f, 1792.0f}));
}

using LayoutTest = UiTest;

// Offsets are added to the root's edges, with positive values pointing right and up, so a negative
// left and a positive top reach past the screen.
struct AnchorCase {
    const char* name;
    int pixelWidth, pixelHeight;           // the screen after anchoring at 828 x 1792
    float left, top, right, bottom;        // SetAnchor's offsets
    Rect expected;
};

TEST_F(LayoutTest, AnchorsToTheRootFollowItsResize) {
    // For the short phone the root is 1008 wide, so left is -504 - 10 = -514 and the width 1008 +
    // 20 = 1028. In the third case the edges -411.5 and 411.5 round to -412 and 412, giving 824.
    const AnchorCase cases[] = {
        {"cover, tall phone", 1080, 2340, -10, 10, 10, -10, {-424, -906, 848, 1812}},
        {"cover, short phone", 1080, 1920, -10, 10, 10, -10, {-514, -906, 1028, 1812}},
        {"halves go to even", 828, 1792, 2.5f, 3.5f, -2.5f, -3.5f, {-412, -900, 824, 1800}},
        {"inset", 1080, 1920, 100, -50, -100, 50, {-404, -846, 808, 1692}},
    };
    for (const AnchorCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The root is shared by all cases, so each starts again from the same size and the anchors
        // are set before the resize under test.
        root.UpdateSize(828, 1792);
        // Position and size are arbitrary; with all four edges anchored nothing of them may remain
        // in the result.
        Widget& view = AddWidget(c.name, 123.0f, -45.0f, 10, 10);
        view.SetAnchor(&rootObject, c.left, c.top, c.right, c.bottom);
        root.UpdateSize(c.pixelWidth, c.pixelHeight);
        EXPECT_EQ(view.UiRect(), c.expected);
        EXPECT_EQ(view.Width(), static_cast<int>(c.expected.width));
    }
}

TEST_F(LayoutTest, InactiveAnchoredWidgetsAreLaidOutToo) {
    Widget& view = AddWidget("Hidden", 0, 0, 10, 10);
    view.SetAnchor(&rootObject, -10, 10, 10, -10);
    view.Object().SetActive(false);
    // The widget is inactive during this resize, yet must have its new size ready for when it is
    // shown.
    root.UpdateSize(1080, 1920);
    EXPECT_EQ(view.Width(), 1028);
    EXPECT_EQ(view.Height(), 1812);
}

TEST_F(LayoutTest, OneAnchoredEdgeMovesTheWidgetAndKeepsItsSize) {
    Widget& bar = AddWidget("Bar", 0, 0, 200, 80);
    bar.SetAnchorEdge(AnchorEdge::Top, &rootObject, 1.0f, -30.0f);
    // The top edge sits at 896 - 30 = 866, and the kept height of 80 puts the bottom at 786.
    EXPECT_EQ(bar.UiRect(), (Rect{-100, 896 - 30 - 80, 200, 80}));
    bar.SetAnchorEdge(AnchorEdge::Left, &rootObject, 0.0f, 20.0f);
    // The second anchor moves the bar sideways only; the height set by the first still holds.
    EXPECT_EQ(bar.UiRect(), (Rect{-414 + 20, 896 - 30 - 80, 200, 80}));
}

TEST_F(LayoutTest, AnchorsToAnotherWidgetUseItsRectangleAndTheOwnPivot) {
    // Centred on (100, 100), the box spans -100 to 300 across and 0 to 200 up. Half of its width
    // is at 100, which is where the child's left edge goes.
    Widget& box = AddWidget("Box", 100, 100, 400, 200);
    Widget& half = AddWidget("Half", 0, 0, 1, 1, 0, &box.Object());
    half.SetPivot({0.0f, 0.0f});
    half.SetAnchorEdge(AnchorEdge::Left, &box.Object(), 0.5f, 0);
    half.SetAnchorEdge(AnchorEdge::Right, &box.Object(), 1.0f, 0);
    half.SetAnchorEdge(AnchorEdge::Bottom, &box.Object(), 0.0f, 10);
    half.SetAnchorEdge(AnchorEdge::Top, &box.Object(), 1.0f, -10);
    EXPECT_EQ(half.UiRect(), (Rect{100, 10, 200, 180}));
    // The pivot is the bottom left, so that is where the transform went.
    EXPECT_EQ(half.GetTransform().Position(), (Vector3{100, 10, 0}));

    // A target that changes size re-lays its dependents at the next layout pass.
    UiSystem system(world, nullptr);
    box.SetWidth(600);
    // The screen size is unchanged, so the new rectangle can only come from the wider box: it now
    // ends at 400, making the child 300 wide.
    system.UpdateLayout(828, 1792);
    EXPECT_EQ(half.UiRect(), (Rect{100, 10, 300, 180}));
}

TEST_F(LayoutTest, AlphaIsClampedAndMultipliesDownTheTree) {
    Widget& view = AddWidget("View", 0, 0, 10, 10);
    // An object without a widget sits between the two, and the alpha must still pass through it:
    // 0.5 * 0.4 = 0.2.
    SceneObject& plain = view.Object().CreateChild("NotAWidget");
    Widget& inner = AddWidget("Inner", 0, 0, 10, 10, 0, &plain);
    view.SetAlpha(0.5f);
    inner.SetAlpha(0.4f);
    EXPECT_FLOAT_EQ(inner.FinalAlpha(), 0.2f);
    // The widget's own alpha stays as set; the product appears only in FinalAlpha.
    EXPECT_FLOAT_EQ(inner.Alpha(), 0.4f);

    view.SetAlpha(1.5f);
    EXPECT_EQ(view.Alpha(), 1.0f);
    inner.SetAlpha(-2.0f);
    EXPECT_EQ(inner.Alpha(), 0.0f);
    EXPECT_EQ(inner.FinalAlpha(), 0.0f);
}

} // namespace
} // namespace platform::testing
