// Line renderer points: indexed access, and local points following the object.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/render/components/line_renderer.h"
#include "platform/render/components/scene_renderer.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace platform {
namespace {

class Lines : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterRenderComponentTypes();
        // Created here, not in a member initialiser, so that the types are registered first. The
        // scene's object owns the renderer; this pointer only borrows it.
        line = &scene.CreateObject("Line").Add<LineRenderer>();
    }
    World world;
    Scene& scene = world.Scenes().CreateScene("Main");
    LineRenderer* line = nullptr;
};

TEST_F(Lines, PointsOutsideTheCountAreErrors) {
    line->SetPointCount(2);
    line->SetPoint(1, {1, 2, 3});
    EXPECT_EQ(line->Point(1), (Vector3{1, 2, 3}));
    EXPECT_EQ(line->Point(0), Vector3::zero);
    // Valid indexes run from 0 to the count minus one, so 2 is the first one past the end.
    for (int bad : {-1, 2}) {
        EXPECT_THROW(line->SetPoint(bad, Vector3::zero), std::out_of_range) << bad;
        EXPECT_THROW(line->Point(bad), std::out_of_range) << bad;
    }
}

TEST_F(Lines, LocalPointsMoveWithTheObjectWorldPointsStay) {
    line->points = {{0, 0, 0}, {1, 0, 0}};
    line->GetTransform().SetPosition({0, 5, 0});
    // In world space the object's move to y = 5 has no effect; switching to local adds it, and (1,
    // 0, 0) becomes (1, 5, 0).
    EXPECT_EQ(line->WorldPoints()[1], (Vector3{1, 0, 0}));
    line->worldSpace = false;
    EXPECT_EQ(line->WorldPoints()[1], (Vector3{1, 5, 0}));
}

} // namespace
} // namespace platform
