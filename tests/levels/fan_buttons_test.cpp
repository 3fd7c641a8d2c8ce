// The finder taps a fan where its button shows on the screen: a miss there would read as a
// level no fan tap can win.
#include <cmath>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "fan_buttons.h"
#include "stroke_search.h"
#include "platform/storage/temp_folder.h"
#include "support/shipped_assets.h"

namespace {

TEST(FanButtons, LieWhereTheLevelCameraShowsThem) {
    storage_test::TempFolder folder;
    const std::filesystem::path level = folder.Path() / "Fans.json";
    // A fan as it stands, one turned round (its button on its other side) and one in a second
    // location 12 m to the right, seen from that location's camera.
    std::ofstream(level) << R"({"format": 1, "objects": [{"id": 1, "name": "Fans", "children": [
      {"id": 10, "name": "L0", "components": [{"type": "Location"}], "children": [
        {"id": 11, "name": "CameraPosition", "position": [0, 0, -16], "components": [{"type": "CameraPosition"}]},
        {"id": 12, "prefab": "prefabs/bubbles/Fan", "position": [3.3, 1.2, 0]},
        {"id": 13, "prefab": "prefabs/bubbles/Fan", "position": [-2.6, 3.7, 0], "rotation": [0, 180, 0]}]},
      {"id": 20, "name": "L1", "position": [12, 0, 0], "components": [{"type": "Location"}], "children": [
        {"id": 21, "name": "CameraPosition", "position": [0, 0, -16], "components": [{"type": "CameraPosition"}]},
        {"id": 22, "prefab": "prefabs/bubbles/Fan", "position": [3.3, 1.2, 0]}]}]}]})";
    const auto buttons = finder::FanButtons(test_support::ShippedAssets(), level);
    ASSERT_EQ(buttons.size(), 2u);
    ASSERT_EQ(buttons[0].size(), 2u);
    ASSERT_EQ(buttons[1].size(), 1u);
    struct Case {
        finder::ScreenPoint got, want;
    };
    // Pixels measured on screenshots of the shipped bubble levels (y from the bottom).
    const Case cases[] = {{buttons[0][0], {393.0f, 598.0f}}, {buttons[0][1], {53.0f, 723.0f}}, {buttons[1][0], {393.0f, 598.0f}}};
    for (const Case& c : cases) {
        EXPECT_NEAR(c.got.x, c.want.x, 2.0f);
        EXPECT_NEAR(c.got.y, c.want.y, 2.0f);
    }
}

// A bubble level steered by strokes stands on the drawing kit, whose camera is not tilted: its
// buttons lie where the strokes' board points of the same place do.
TEST(FanButtons, UnderTheDrawingKitLieWhereTheBoardPointsAre) {
    storage_test::TempFolder folder;
    const std::filesystem::path level = folder.Path() / "DrawnFans.json";
    std::ofstream(level) << R"({"format": 1, "objects": [{"id": 1, "name": "DrawnFans", "children": [
      {"id": 2, "prefab": "levels/parts/DrawKit"},
      {"id": 10, "name": "L0", "components": [{"type": "Location"}], "children": [
        {"id": 11, "name": "CameraPosition", "position": [0, 0, -16], "components": [{"type": "CameraPosition"}]},
        {"id": 12, "prefab": "prefabs/bubbles/Fan", "position": [3.3, 1.2, 0]}]}]}]})";
    const auto buttons = finder::FanButtons(test_support::ShippedAssets(), level);
    ASSERT_EQ(buttons.size(), 1u);
    ASSERT_EQ(buttons[0].size(), 1u);
    // The button sits 0.5 m right of and 0.75 m above the fan's centre.
    const platform::Vector2 board = finder::BoardToPixel({3.8f, 1.95f});
    EXPECT_NEAR(buttons[0][0].x, board.x, 1.0f);
    EXPECT_NEAR(buttons[0][0].y, board.y, 1.0f);
}

} // namespace
