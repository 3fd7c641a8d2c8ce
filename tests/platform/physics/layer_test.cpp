/*
 * Checks that the collision matrix decides which layers touch, both for bodies created on a layer
 * and for one whose layer changes later. The tests switch off a single pair of layers and watch
 * balls rest on the floor or fall through it.
 */
#include "physics_fixture.h"

namespace platform::physics::testing {
namespace {

using LayerTest = PhysicsTest;

constexpr int kFloorLayer = 9;
constexpr int kGhostLayer = 8;

CollisionMatrix GhostsPassTheFloor() {
    CollisionMatrix matrix;
    matrix.Set(kGhostLayer, kFloorLayer, false);
    return matrix;
}

TEST_F(LayerTest, MatrixDecidesWhichLayersCollide) {
    world.SetMatrix(GhostsPassTheFloor());
    Floor(kFloorLayer);
    const Ball solid = MakeBall({-2, 1, 0}, 0.25f, 1.0f, 0);
    const Ball ghost = MakeBall({2, 1, 0}, 0.25f, 1.0f, kGhostLayer);
    Steps(60);
    EXPECT_NEAR(world.GetPose(solid.body).position.y, 0.25f, 0.02f);
    EXPECT_LT(world.GetPose(ghost.body).position.y, -1.0f);
    EXPECT_TRUE(world.Matrix().Collides(0, kFloorLayer));
    EXPECT_FALSE(world.Matrix().Collides(kFloorLayer, kGhostLayer)) << "the matrix stays symmetric";
}

TEST_F(LayerTest, LayerChangeTakesEffectAtTheNextStep) {
    world.SetMatrix(GhostsPassTheFloor());
    Floor(kFloorLayer);
    const Ball ball = MakeBall({0, 0.25f, 0});
    Steps(20);
    const float resting = world.GetPose(ball.body).position.y;
    EXPECT_NEAR(resting, 0.25f, 0.02f);

    world.SetBodyLayer(ball.body, kGhostLayer);
    EXPECT_EQ(world.GetPose(ball.body).position.y, resting) << "nothing moves before the step";
    // A ball that has come to rest may be asleep, and a sleeping body would not fall at the next
    // step.
    world.WakeUp(ball.body);
    Steps(1);
    EXPECT_LT(world.GetPose(ball.body).position.y, resting) << "already falling through at the next step";
    Steps(30);
    EXPECT_LT(world.GetPose(ball.body).position.y, -0.5f);

    // And back: it lands on the next floor down.
    StaticBox({40, 1, 40}, {0, -10.5f, 0}, {}, kFloorLayer);
    // By now the ball has fallen about 1.9 m and is below the old floor, so it cannot be caught
    // there; the new floor's top is at -10.
    world.SetBodyLayer(ball.body, 0);
    Steps(100);
    EXPECT_NEAR(world.GetPose(ball.body).position.y, -9.75f, 0.02f);
}

} // namespace
} // namespace platform::physics::testing
