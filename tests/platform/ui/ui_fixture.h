#pragma once
// A world with one UI root whose pixels are UI units (828 x 1792 at one pixel per unit), so
// pointer positions read as UI coordinates moved by half the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/ui/hit_area.h"
#include "platform/ui/pointer_receivers.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_types.h"
#include "platform/ui/widget.h"

namespace platform::testing {

// Hears every pointer callback and writes it down with the pointer id it came with.
class PointerLog : public Component,
                   public UiPressReceiver,
                   public UiClickReceiver,
                   public UiHoverReceiver,
                   public UiDragReceiver {
public:
    void OnUiPress(bool down) override;
    void OnUiClick() override;
    void OnUiHover(bool over) override;
    void OnUiDrag(Vector2 delta) override;

    std::vector<std::string> calls;
};

class UiTest : public ::testing::Test {
public:
    static constexpr int kPixelWidth = 828;
    static constexpr int kPixelHeight = 1792;

    UiTest();

    // A widget centred at (x, y) in UI units, under parent (the root when null).
    Widget& AddWidget(const std::string& name, float x, float y, int width, int height, int depth = 0,
                      SceneObject* parent = nullptr);
    // The same with a hit area and a pointer log.
    PointerLog& AddButton(const std::string& name, float x, float y, int width, int height, int depth = 0,
                          SceneObject* parent = nullptr);

    // UI units to screen pixels for this root.
    static Vector2 Pixel(float x, float y) { return {x + kPixelWidth * 0.5f, y + kPixelHeight * 0.5f}; }

    World world;
    Scene& scene;
    SceneObject& rootObject;
    UiRoot& root;
};

} // namespace platform::testing
