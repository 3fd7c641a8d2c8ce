// The camera shake on a main camera in a headless world.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "framework/cameras/kiv_camera_shake.h"
#include "platform/log/capture.h"
#include "platform/math/random.h"
#include "platform/render/components/camera_component.h"
#include "platform/scene/transform.h"
#include "platform/scene/type_registry.h"
#include "platform/scene/world.h"
#include "shell/log/log.h"

namespace {

using Kivhold::Cameras::KivCameraShake;
using Kivhold::Cameras::KivCameraShakePreset;
using Kivhold::Cameras::ShakeType;
using platform::Vector3;

// One headless world with a tagged main camera that carries the shake. The handlers record every
// offset the shake reports and count its start and end events, and the tests judge the motion from
// those records.
class CameraShakeTest : public testing::Test {
protected:
    CameraShakeTest() {
        Kivhold::Cameras::RegisterCameraTypes();
        // The generator is shared by the process, so it is reseeded to give each test the same
        // random sequence whatever ran before.
        platform::Random::Shared().Reseed(99);
        cameraObject.SetTag(platform::CameraComponent::kMainCameraTag);
        cameraObject.GetTransform().SetPosition({0, 5, -10});
        // Added before the shake, which looks for its cameras as soon as it is added; the last
        // test shows the warning it gives when there are none.
        camera = &cameraObject.Add<platform::CameraComponent>();
        shake = &cameraObject.Add<KivCameraShake>();
        shake->EventShakeOffset.Add([this](Vector3 aPosition, platform::Quaternion) { offsets.push_back(aPosition); });
        shake->EventStartShaking.Add([this](KivCameraShake*) { ++starts; });
        shake->EventEndShaking.Add([this](KivCameraShake*) { ++ends; });
    }

    // Frames until the shake is over (the call's own step not counted).
    int RunWhileShaking(int aLimit = 600) {
        int frames = 0;
        // The limit keeps a shake that never ends from hanging the test; in that case the limit
        // itself is returned.
        while (shake->IsShaking() && frames < aLimit) {
            world.RunFrame();
            ++frames;
        }
        return frames;
    }

    // Only the decay and the type vary. The other arguments stay fixed at two cycles, so sample
    // counts can be compared between cases.
    void ShakeWithDecay(float aDecay, ShakeType aType = ShakeType::CameraMatrix) {
        shake->Shake(aType, 2, {1, 1, 1}, {1, 1, 1}, 0.1f, 50.0f, aDecay, true);
    }

    // Members are initialized in declaration order, and the scene and the camera object are
    // created from the world, so the world has to stay first.
    platform::World world{true};
    platform::Scene& scene = world.Scenes().CreateScene("Boot");
    platform::SceneObject& cameraObject = world.CreateObject("Main Camera");
    platform::CameraComponent* camera = nullptr;
    KivCameraShake* shake = nullptr;
    std::vector<Vector3> offsets;
    int starts = 0;
    int ends = 0;
};

TEST_F(CameraShakeTest, FindsTheCameraOnItsObjectAndBecomesCurrent) {
    ASSERT_EQ(shake->cameras.size(), 1u);
    EXPECT_EQ(shake->cameras[0].Get(), camera);
    EXPECT_EQ(KivCameraShake::Current(), shake);
    EXPECT_THAT(KivCameraShake::GetComponents(), testing::Contains(shake));
}

TEST_F(CameraShakeTest, TheStartValuesShakeTwoCyclesTheSecondAtEightyPercent) {
    const platform::Matrix4x4 rest = camera->ViewMatrix();
    shake->Shake();
    EXPECT_TRUE(shake->IsShaking());
    EXPECT_TRUE(camera->HasViewOverride());
    RunWhileShaking();
    // 2π/50 s a cycle: 8 frames each, sampled at the same phases, the first also at phase 0.
    ASSERT_EQ(offsets.size(), 17u);
    // offsets[0] comes from the Shake call itself, 1 to 8 are the first cycle and 9 to 16 the
    // second. Index 8 + k is therefore the same phase one cycle later: for k = 3, offsets[11] is
    // compared with 0.8 times offsets[3].
    for (std::size_t k = 1; k <= 8; ++k)
        EXPECT_NEAR(offsets[8 + k].Magnitude(), 0.8f * offsets[k].Magnitude(), 1e-5f) << k;
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(camera->HasViewOverride());
    EXPECT_EQ(camera->ViewMatrix(), rest);
    EXPECT_EQ(cameraObject.GetTransform().Position(), (Vector3{0, 5, -10}));  // the transform is untouched
}

TEST_F(CameraShakeTest, DecayAboveOneActsAsOneAndANegativeOneNeverDecays) {
    struct Case {
        float decay;
        std::size_t samples;
        float secondCycleRatio;
    };
    // Decay 2 acts as 1, which leaves nothing for a second cycle: 1 + 8 = 9 samples. Decay -1 acts
    // as none, so both cycles run at full strength: 1 + 8 + 8 = 17 samples with a ratio of 1.
    const Case cases[] = {{2.0f, 9u, 0.0f}, {-1.0f, 17u, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.decay);
        // The fixture's list carries over between cases; uncleared, the second case would see 9 +
        // 17 = 26 samples.
        offsets.clear();
        ShakeWithDecay(c.decay);
        RunWhileShaking();
        ASSERT_EQ(offsets.size(), c.samples);
        // With 9 samples there is no second cycle and no index 12 to read.
        if (c.samples == 17u) {
            EXPECT_NEAR(offsets[12].Magnitude(), c.secondCycleRatio * offsets[4].Magnitude(), 1e-5f);
        }
    }
}

TEST_F(CameraShakeTest, OverlappingShakesStartAndEndOnceAndAverage) {
    shake->Shake();
    world.RunFrames(3);
    shake->Shake();
    // With both running the offset is the negated mean of the two positions: never more than either.
    const int frames = RunWhileShaking();
    // Three frames of the first shake have already run, so alone it would need at most 14 more.
    // Passing 16 shows that the run waited for the second shake.
    EXPECT_GT(frames, 16);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(camera->HasViewOverride());
}

TEST_F(CameraShakeTest, PresetsAreFoundByTheirNames) {
    platform::console::LogCapture capture;
    shake->Shake("spike_hit");
    EXPECT_FALSE(shake->IsShaking());
    EXPECT_THAT(capture.Messages(platform::LogKind::Warning), testing::Contains(testing::HasSubstr("Can't find `spike_hit` preset!")));

    auto preset = std::make_shared<KivCameraShakePreset>();
    preset->SetName("spike_hit");
    preset->numShakes = 1;
    preset->decay = 0.5f;
    preset->ignoreTimeScale = true;
    shake->presets.emplace_back(preset, "Corvane/CameraShake/spike_hit");
    shake->Shake("spike_hit");
    EXPECT_TRUE(shake->IsShaking());
    // Starting a preset copies its values into the shake's own fields. The time scale flag is
    // stored inverted: ignoreTimeScale true becomes multiplyByTimeScale false.
    EXPECT_EQ(shake->numShakes, 1);
    EXPECT_FALSE(shake->multiplyByTimeScale);
    EXPECT_EQ(RunWhileShaking(), 9);  // 8 frames to the end of the cycle, then the end test
}

TEST_F(CameraShakeTest, CancellingStopsAtOnceOrEasesBack) {
    shake->CancelShake();  // not shaking: nothing
    EXPECT_FALSE(shake->IsShaking());

    shake->Shake();
    world.RunFrames(2);
    // Without a duration the cancel takes effect inside the call and removes the view override at
    // once.
    shake->CancelShake();
    EXPECT_FALSE(shake->IsShaking());
    EXPECT_FALSE(camera->HasViewOverride());
    EXPECT_EQ(ends, 0);  // no events

    shake->Shake();
    world.RunFrames(2);
    shake->CancelShake(0.1f);
    EXPECT_TRUE(shake->IsCancelling());
    shake->CancelShake();  // during a timed cancel: nothing
    EXPECT_TRUE(shake->IsCancelling());
    // Eight frames span a whole cycle of 2π/50, about 0.126 s, so they also cover the 0.1 s of the
    // timed cancel.
    world.RunFrames(8);
    EXPECT_FALSE(shake->IsCancelling());
    EXPECT_FALSE(shake->IsShaking());
    EXPECT_FALSE(camera->HasViewOverride());

    // The counts were dropped with the cancelled shakes: a new one ends by itself.
    shake->Shake();
    RunWhileShaking();
    EXPECT_FALSE(camera->HasViewOverride());
}

TEST_F(CameraShakeTest, LocalPositionShakesLeaveTheirLastOffset) {
    ShakeWithDecay(0.2f, ShakeType::LocalPosition);
    EXPECT_FALSE(camera->HasViewOverride());
    RunWhileShaking();
    // This type moves the transform itself instead of overriding the view, and it does not put the
    // camera back. The object began at (0, 5, -10), yet its local position ends as the bare
    // offset, not the start plus the offset.
    EXPECT_EQ(cameraObject.GetTransform().LocalPosition(), offsets.back());
    EXPECT_GT(offsets.back().Magnitude(), 0.0f);
}

TEST_F(CameraShakeTest, AtTimeScaleZeroAShakeNeitherMovesNorEnds) {
    world.GetTime().SetTimeScale(0.0f);
    shake->Shake();
    world.RunFrames(30);
    EXPECT_TRUE(shake->IsShaking());
    // With no time passing the shake stays at phase 0, where the offset is zero, and it never
    // reaches the end of a cycle.
    for (const Vector3& offset : offsets) EXPECT_EQ(offset.Magnitude(), 0.0f);
}

TEST_F(CameraShakeTest, WithoutAnyCameraItWarnsAndADestroyedOneIsNoLongerCurrent) {
    platform::World bare(true);
    bare.Scenes().CreateScene("Empty");
    platform::console::LogCapture capture;
    KivCameraShake& lonely = bare.CreateObject("Shaker").Add<KivCameraShake>();
    EXPECT_TRUE(lonely.cameras.empty());
    EXPECT_THAT(capture.Messages(platform::LogKind::Warning), testing::Contains(testing::HasSubstr("Can't find the Cameras!")));
    lonely.Shake();
    EXPECT_FALSE(lonely.IsShaking());
    // The fixture's shake still exists, but the newer one has taken its place as current.
    EXPECT_EQ(KivCameraShake::Current(), &lonely);
    lonely.Object().DestroyImmediate();
    // Current becomes null; it does not fall back to the fixture's shake, which is still alive.
    EXPECT_EQ(KivCameraShake::Current(), nullptr);
}

} // namespace
