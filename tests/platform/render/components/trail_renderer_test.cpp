// Trail points on the frame loop: dropped as the object moves, faded after their time, and
// forgotten on clear and on deactivation.
#include <gtest/gtest.h>

#include "platform/render/components/scene_renderer.h"
#include "platform/render/components/trail_renderer.h"
#include "platform/render/null_device.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace platform {
namespace {

class Trail : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterRenderComponentTypes();
        trail = &scene.CreateObject("Comet").Add<TrailRenderer>();
        trail->time = 0.5f;
    }

    // One unit along X per frame.
    void Move(int frames) {
        for (int i = 0; i < frames; ++i) {
            Transform& t = trail->GetTransform();
            t.SetPosition(t.Position() + Vector3{1, 0, 0});
            world.RunFrame();
        }
    }

    DrawList Draws() {
        DrawList draws;
        trail->Collect(*device, draws);
        return draws;
    }

    std::unique_ptr<RenderDevice> device = CreateNullDevice(100, 100);
    World world;
    Scene& scene = world.Scenes().CreateScene("Main");
    TrailRenderer* trail = nullptr;
};

TEST_F(Trail, PointsFadeAfterTheirTime) {
    Move(10);
    EXPECT_EQ(trail->PointCount(), 10u);
    // Standing still drops nothing; the oldest points go first.
    world.RunFrames(25);
    EXPECT_GT(trail->PointCount(), 0u);
    EXPECT_LT(trail->PointCount(), 10u);
    world.RunFrames(10);
    // Only the point under the object itself is left, and that draws nothing.
    EXPECT_EQ(trail->PointCount(), 1u);
    EXPECT_TRUE(Draws().lines.empty());
}

TEST_F(Trail, NotEmittingDropsNoPoints) {
    trail->emitting = false;
    Move(5);
    EXPECT_EQ(trail->PointCount(), 0u);
    trail->emitting = true;
    Move(3);
    EXPECT_EQ(trail->PointCount(), 3u);
}

TEST_F(Trail, ClearAndDeactivationForgetThePoints) {
    Move(5);
    trail->Clear();
    EXPECT_EQ(trail->PointCount(), 0u);
    Move(5);
    trail->Object().SetActive(false);
    EXPECT_EQ(trail->PointCount(), 0u);
}

TEST_F(Trail, WidthNarrowsFromHeadToTail) {
    trail->headWidth = 1.0f;
    trail->tailWidth = 0.0f;
    Move(10);
    const DrawList draws = Draws();
    ASSERT_EQ(draws.lines.size(), 1u);
    const LineDraw& line = draws.lines.front();
    ASSERT_GE(line.widths.size(), 2u);
    EXPECT_LT(line.widths.front(), line.widths.back());
    EXPECT_FLOAT_EQ(line.widths.back(), 1.0f);
}

} // namespace
} // namespace platform
