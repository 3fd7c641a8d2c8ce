/*
 * Checks when a flight of coins reports that it is finished, and how a world point maps to UI
 * space. A flight draws coins from a pool that grows on demand, raises an event per spawn and per
 * arrival, and calls its completion callback once. The callback may be attached before or after
 * the spawn call, so a flight that is over at once must still reach it.
 */
#include <gtest/gtest.h>

#include "../toolkit/screen_fixture.h"
#include "platform/render/components/camera_component.h"
#include "screens/flying_coins/flying_coins_controller.h"

namespace {

using Corvane::FlyingCoinsController;

class FlyingCoinsTest : public screens_test::StartedGame {
protected:
    FlyingCoinsController& coins = Controller<FlyingCoinsController>();
};

TEST_F(FlyingCoinsTest, AFlightCompletesOnceWhenItsLastCoinArrives) {
    ASSERT_EQ(coins.PoolSize(), 10);
    int spawned = 0, collected = 0, completed = 0;
    coins.EventCoinSpawn.Add([&] { ++spawned; });
    coins.EventCoinCollect.Add([&] { ++collected; });
    coins.OnComplete([&] { ++completed; }).SpawnCoins(12, {0, 0, 0}, {300, 800, 0});
    EXPECT_EQ(coins.PoolSize(), 12) << "the pool grows, never shrinks";
    Run(4.0f);
    EXPECT_EQ(spawned, 12);
    EXPECT_EQ(collected, 12);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(coins.FlyingCount(), 0);

}

TEST_F(FlyingCoinsTest, AFlightCompletesWithTheCoinsThatCouldBeHad) {
    ASSERT_EQ(coins.PoolSize(), 10);
    coins.View()->coins.front().template_ = {};  // no template: the pool cannot grow
    int completed = 0;
    coins.SpawnCoins(12, {0, 0, 0}, {300, 800, 0}).OnComplete([&] { ++completed; });
    Run(4.0f);
    EXPECT_EQ(completed, 1) << "the ten coins there were have arrived";

    // Takes the ten pooled coins and runs no frames, so the next request finds none free and,
    // without a template, cannot make more.
    coins.SpawnCoins(10, {0, 0, 0}, {300, 800, 0});  // every coin of the pool busy
    coins.SpawnCoins(5, {}, {}).OnComplete([&] { ++completed; });
    EXPECT_EQ(completed, 2) << "no coin at all: complete at once, even when the callback comes after";
    // Here the callback is already waiting when a flight of zero coins ends inside the call.
    coins.OnComplete([&] { ++completed; }).SpawnCoins(0, {}, {});
    EXPECT_EQ(completed, 3) << "and when it came before";
}

TEST_F(FlyingCoinsTest, TheScreenCentreIsTheUiOrigin) {
    // The conversion is static and gets no camera, so the scene needs one under the main camera
    // tag. The point lies straight ahead of a camera at its default pose, and its depth of 10 must
    // be dropped to z = 0.
    platform::SceneObject& cameraObject = world.CreateObject("Main Camera");
    cameraObject.SetTag(platform::CameraComponent::kMainCameraTag);
    cameraObject.Add<platform::CameraComponent>();
    const platform::Vector3 centre = FlyingCoinsController::ConvertToUICoordinates({0, 0, 10});
    EXPECT_NEAR(centre.x, 0.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 0.0f, 1e-3f);
    EXPECT_EQ(centre.z, 0.0f);
}

} // namespace
