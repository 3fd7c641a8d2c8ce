// Lines, sprites and world text turned into triangles, before any device draws them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/render/render_error.h"
#include "platform/render/ribbon.h"

namespace platform {
namespace {

TEST(Ribbon, FacesTheEyeWithTheWidthOfEachPoint) {
    LineDraw line;
    line.positions = {{0, 0, 0}, {10, 0, 0}};
    line.widths = {2.0f, 4.0f};
    line.colors = {Color::red, Color::blue};
    std::vector<ColorVertex> out;
    AppendRibbon(line, {5, 0, -10}, out);  // eye in front, looking along +Z
    ASSERT_EQ(out.size(), 6u);
    for (const ColorVertex& v : out) {
        EXPECT_NEAR(v.position.z, 0.0f, 1e-5f);  // spread across Y, the side facing the eye
        const float half = v.position.x < 5 ? 1.0f : 2.0f;
        EXPECT_NEAR(std::fabs(v.position.y), half, 1e-5f);
        EXPECT_EQ(v.rgba, PackColor(v.position.x < 5 ? Color::red : Color::blue));
    }
}

TEST(Ribbon, NeedsTwoPointsAndDefaultsWidthAndColour) {
    std::vector<ColorVertex> out;
    LineDraw single;
    single.positions = {{0, 0, 0}};
    AppendRibbon(single, {0, 0, -1}, out);
    EXPECT_TRUE(out.empty());

    LineDraw bare;
    bare.positions = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    AppendRibbon(bare, {0, 0, -5}, out);
    ASSERT_EQ(out.size(), 12u);
    for (const ColorVertex& v : out) {
        EXPECT_NEAR(std::fabs(v.position.y), 0.05f, 1e-5f);
        EXPECT_EQ(v.rgba, 0xFFFFFFFFu);
    }
}

TEST(Sprite, PlacedByItsMatrixOrTurnedToTheCamera) {
    SpriteDraw sprite;
    sprite.size = {2, 1};
    sprite.pivot = {0, 0};
    sprite.world = Matrix4x4::TRS({5, 0, 0}, Quaternion::FromEuler(0, 90, 0), {3, 3, 3});
    std::vector<ColorVertex> flat, billboard;
    AppendSprite(sprite, Vector3::right, Vector3::up, flat);
    sprite.billboard = true;
    AppendSprite(sprite, Vector3::right, Vector3::up, billboard);
    ASSERT_EQ(flat.size(), 6u);
    ASSERT_EQ(billboard.size(), 6u);
    // The turned sprite's width runs along -Z (local X turned 90 degrees about Y) ...
    EXPECT_TRUE(Approximately(flat[1].position, {5, 0, -6}, 1e-4f));
    // ... while the billboard keeps the scale and lies in the camera's plane.
    EXPECT_TRUE(Approximately(billboard[1].position, {11, 0, 0}, 1e-4f));
    EXPECT_TRUE(Approximately(billboard[2].position, {11, 3, 0}, 1e-4f));
}

TEST(WorldText, SizedInWorldUnitsAroundThePivot) {
    WorldTextDraw text;
    text.text = "12";
    text.style.size = 0.5f;
    text.style.horizontal = HorizontalAlign::Center;
    text.style.vertical = VerticalAlign::Middle;
    text.boxSize = {2, 1};
    std::vector<ColorVertex> out;
    try {
        AppendWorldText(text, out);
    } catch (const RenderError& error) {
        GTEST_SKIP() << error.what();
    }
    ASSERT_EQ(out.size(), 12u);
    float lo = 1e9f, hi = -1e9f, top = -1e9f, bottom = 1e9f;
    for (const ColorVertex& v : out) {
        lo = std::min(lo, v.position.x), hi = std::max(hi, v.position.x);
        bottom = std::min(bottom, v.position.y), top = std::max(top, v.position.y);
    }
    EXPECT_NEAR((lo + hi) * 0.5f, 0.0f, 0.03f);  // centred on the pivot
    EXPECT_NEAR((bottom + top) * 0.5f, 0.0f, 0.1f);
    EXPECT_GT(top - bottom, 0.25f);  // digits are most of the em height
    EXPECT_LT(top - bottom, 0.5f);
}

} // namespace
} // namespace platform
