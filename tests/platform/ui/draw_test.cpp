// The UI drawn offscreen: widgets land where their anchors put them, in depth order.
#include <gtest/gtest.h>

#include <utility>

#include "offscreen_fixture.h"
#include "platform/render/canvas.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_draw.h"
#include "ui_fixture.h"

namespace platform::testing {
namespace {

// 64 x 96 pixels; the root is 1792 units high, so 18.67 units per pixel.
class UiDrawTest : public OffscreenTest {
protected:
    void SetUp() override {
        OffscreenTest::SetUp();
        // A skip in the base SetUp only returns from that function, so it has to be checked here
        // before going on.
        if (IsSkipped()) return;
        ui.root.UpdateSize(kWidth, kHeight);
    }

    Sprite& AddSprite(const std::string& name, Color color, int depth, SceneObject* parent = nullptr) {
        // Without a parent the sprite hangs directly under the UI root.
        SceneObject& object = (parent ? *parent : ui.rootObject).CreateChild(name);
        Sprite& sprite = object.Add<Sprite>();
        sprite.SetColor(color);
        sprite.SetDepth(depth);
        return sprite;
    }

    Image Draw() {
        Canvas canvas;
        // The black background gives every pixel a known value, which Ink and the checks for empty
        // areas depend on.
        canvas.FillRect({0, 0, kWidth, kHeight}, Color::black);
        DrawUi(ui.world, canvas, kWidth, kHeight);
        Device().DrawCanvas(canvas);
        return Read();
    }

    // Lit pixels inside and outside a pixel rectangle.
    static std::pair<int, int> Ink(const Image& image, const Rect& box) {
        // Each pixel is tested by its centre, so one that straddles the box edge belongs to the
        // side holding its middle. Row 0 is the bottom of the screen.
        int inside = 0, outside = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const Pixel p = image.At(x, y);
                // A pixel counts as lit once any channel reaches 64, which leaves out black and
                // the faintest edge pixels.
                if (p.r < 64 && p.g < 64 && p.b < 64) continue;
                (box.Contains({x + 0.5f, y + 0.5f}) ? inside : outside) += 1;
            }
        }
        return {inside, outside};
    }

    // UiTest is a test fixture itself and needs a TestBody before it can be created as a plain
    // member. The empty one is never run; only the world and the UI root are borrowed.
    struct Ui : UiTest {
        void TestBody() override {}
    } ui;
};

TEST_F(UiDrawTest, AnchoredSpritesDrawWhereTheirAnchorsPutThemInDepthOrder) {
    // The left half of the screen in red, under a green square in the top right quarter.
    Sprite& left = AddSprite("Left", Color::red, 0);
    // Each edge is a fraction across the target plus an offset in units. Fractions 0 to 0.5 across
    // and 0 to 1 up cover pixels 0 to 32 by 0 to 96.
    left.SetAnchorEdge(AnchorEdge::Left, &ui.rootObject, 0.0f, 0);
    left.SetAnchorEdge(AnchorEdge::Right, &ui.rootObject, 0.5f, 0);
    left.SetAnchorEdge(AnchorEdge::Bottom, &ui.rootObject, 0.0f, 0);
    left.SetAnchorEdge(AnchorEdge::Top, &ui.rootObject, 1.0f, 0);
    Sprite& corner = AddSprite("Corner", Color::green, 1);
    // From a quarter across to the right edge and from half-way up: pixels 16 to 64 by 48 to 96.
    // The strip from 16 to 32 overlaps the red sprite.
    corner.SetAnchorEdge(AnchorEdge::Left, &ui.rootObject, 0.25f, 0);
    corner.SetAnchorEdge(AnchorEdge::Right, &ui.rootObject, 1.0f, 0);
    corner.SetAnchorEdge(AnchorEdge::Bottom, &ui.rootObject, 0.5f, 0);
    corner.SetAnchorEdge(AnchorEdge::Top, &ui.rootObject, 1.0f, 0);
    // Made first but drawn last: depth, not creation order.
    corner.Object().SetParent(nullptr);
    corner.Object().SetParent(&ui.rootObject);

    const Image image = Draw();
    EXPECT_TRUE(PixelNear(image, 8, 20, {255, 0, 0, 255}));     // left, bottom half
    // Column 24 lies in both sprites, so green here proves that the greater depth is drawn on top.
    EXPECT_TRUE(PixelNear(image, 24, 80, {0, 255, 0, 255}));    // green over red
    EXPECT_TRUE(PixelNear(image, 56, 80, {0, 255, 0, 255}));
    EXPECT_TRUE(PixelNear(image, 56, 20, {0, 0, 0, 255}));      // nothing there
}

TEST_F(UiDrawTest, AlphaDownTheTreeAndClippingPanels) {
    SceneObject& view = ui.rootObject.CreateChild("View");
    Panel& panel = view.Add<Panel>();
    panel.SetWidth(400);
    panel.SetHeight(400);
    panel.clipping = true;
    panel.SetAlpha(0.5f);
    Sprite& big = AddSprite("Big", Color::white, 0, &view);
    // 1600 units are about 86 pixels, wider than the 64-pixel screen, so without clipping the
    // pixel at column 5 would be lit. Its alpha comes from the panel above it, making white about
    // 128.
    big.SetWidth(1600);
    big.SetHeight(400);

    const Image image = Draw();
    // 400 units is about 21 pixels around the centre (32, 48).
    EXPECT_TRUE(PixelNear(image, 32, 48, {128, 128, 128, 255}, 4)) << "white at half alpha over black";
    EXPECT_TRUE(PixelNear(image, 5, 48, {0, 0, 0, 255})) << "cut by the panel";
}

TEST_F(UiDrawTest, ALabelPutsInkInsideItsRectangle) {
    SceneObject& object = ui.rootObject.CreateChild("Title");
    Label& label = object.Add<Label>();
    label.SetText("Hi");
    label.SetFontSize(600);
    label.SetWidth(800);
    label.SetHeight(800);
    label.SetColor(Color::white);
    // Only the top edge is anchored, so the label keeps its size and stays centred from left to
    // right.
    label.SetAnchorEdge(AnchorEdge::Top, &ui.rootObject, 1.0f, 0);  // the top of the screen

    // 800 units are about 42.8 pixels, so the box runs from about 10.6 to 53.4 across and from
    // 53.2 up to the top at 96.
    const Rect box{(kWidth - 800 / 18.67f) / 2, kHeight - 800 / 18.67f, 800 / 18.67f, 800 / 18.67f};
    const auto [inside, outside] = Ink(Draw(), box);
    // The exact count depends on the glyphs, so a low bound only shows that text was drawn at all.
    EXPECT_GT(inside, 20);
    EXPECT_EQ(outside, 0);
}

TEST_F(UiDrawTest, EverySheetShapeDrawsInsideItsRectangle) {
    // 600 units: a 32-pixel square around the centre.
    Sprite& sprite = AddSprite("Shape", Color::yellow, 0);
    sprite.SetWidth(600);
    sprite.SetHeight(600);
    const Rect box{16, 32, 32, 32};
    for (const SpriteShape& shape : SpriteSheet::Builtin().Shapes()) {
        SCOPED_TRACE(shape.name);
        sprite.spriteName = shape.name;
        const auto [inside, outside] = Ink(Draw(), box);
        // The box holds 32 * 32 = 1024 pixels, so this asks for about a tenth and leaves room for
        // thin shapes.
        EXPECT_GT(inside, 100) << "a shape fills a fair part of its box";
        EXPECT_LE(outside, 2) << "edge pixels may bleed, no more";
    }
}

TEST_F(UiDrawTest, AFilledSpriteShowsItsShare) {
    Sprite& bar = AddSprite("Bar", Color::white, 0);
    bar.SetWidth(600);
    bar.SetHeight(600);
    bar.fill = SpriteFill::Horizontal;
    bar.SetFillAmount(0.5f);
    // The box is the left half of the sprite, 16 pixels wide and 32 high; all 512 must be lit, so
    // the fill starts at the left.
    const auto [leftInk, leftSpill] = Ink(Draw(), {16, 32, 16, 32});
    EXPECT_EQ(leftInk, 16 * 32);
    EXPECT_EQ(leftSpill, 0) << "the right half stays empty";

    bar.SetFillAmount(0.0f);
    // With the whole image as the box, the first count is every lit pixel, and an empty bar must
    // leave none.
    EXPECT_EQ(Ink(Draw(), {0, 0, kWidth, kHeight}).first, 0);
}

} // namespace
} // namespace platform::testing
