// Sound sources on the frame loop, on the silent device a world makes for itself: timing at a
// pitch, activation, restarts, position and the listener on the main camera.
#include <gtest/gtest.h>

#include <memory>

#include "clip_fixture.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/components/audio_service.h"
#include "platform/audio/components/audio_source_component.h"
#include "platform/audio/components/audio_types.h"
#include "platform/render/components/camera_component.h"
#include "platform/render/components/scene_renderer.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace platform {
namespace {

// Gives each test a fresh world with one scene and lets Make build a sound source there. SetUp
// registers the component types before a test adds any component, and it does so again for each
// test in the process.
class SoundSources : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterRenderComponentTypes();
        RegisterAudioComponentTypes();
    }

    // Built inactive so the fields are set before activation.
    AudioSourceComponent& Make(double clipSeconds, bool playOnActivate, float pitch = 1.0f) {
        SceneObject& object = scene.CreateObject("Sound");
        object.SetActive(false);
        auto& source = object.Add<AudioSourceComponent>();
        // The clip exists only in memory; the path is a label and no file is read for it.
        source.clip = AssetRef<AudioClipAsset>(std::make_shared<AudioClipAsset>(audio_test::ClipOfLength(clipSeconds)), "sounds/Test");
        source.playOnActivate = playOnActivate;
        source.pitch = pitch;
        // Activation starts the sound straight away when playOnActivate is set, so IsPlaying can
        // be true before any frame has run.
        object.SetActive(true);
        return source;
    }

    World world;
    // Must stay below world, whose scenes it refers to.
    Scene& scene = world.Scenes().CreateScene("Main");
};

TEST_F(SoundSources, PlaysForTheClipLengthAtItsPitch) {
    struct Case {
        float pitch;
        int framesPlaying;  // a frame short of length / pitch at 60 frames a second
        int framesStopped;  // a frame past it
    };
    // At pitch 2 the 0.5 s clip lasts 0.25 s, or 15 frames, so it is checked at 14 and at 16. The
    // exact end frame is left out, as rounding could decide it either way.
    for (const Case& c : {Case{1.0f, 29, 31}, Case{2.0f, 14, 16}, Case{0.5f, 59, 61}}) {
        SCOPED_TRACE(c.pitch);
        AudioSourceComponent& source = Make(0.5, true, c.pitch);
        EXPECT_TRUE(source.IsPlaying());
        EXPECT_EQ(source.Time(), 0.0);
        world.RunFrames(c.framesPlaying);
        EXPECT_TRUE(source.IsPlaying());
        // Time is the place in the clip and not the time since Play: 14 frames at pitch 2 give
        // about 0.467 s.
        EXPECT_NEAR(source.Time(), c.framesPlaying / 60.0 * c.pitch, 1e-6);
        world.RunFrames(c.framesStopped - c.framesPlaying);
        EXPECT_FALSE(source.IsPlaying());
        // A finished sound goes back to 0 instead of staying at the clip's length.
        EXPECT_EQ(source.Time(), 0.0);
    }
}

TEST_F(SoundSources, PlaysOnActivationOnlyWhenAuthoredTo) {
    AudioSourceComponent& quiet = Make(1.0, false);
    EXPECT_FALSE(quiet.IsPlaying());
    quiet.Play();
    EXPECT_TRUE(quiet.IsPlaying());

    AudioSourceComponent& eager = Make(1.0, true);
    world.RunFrames(10);
    // Switched off and on with no frame between, so the restart must come from the activation
    // itself. The sound was about 0.17 s in.
    eager.Object().SetActive(false);
    eager.Object().SetActive(true);
    ASSERT_TRUE(eager.IsPlaying());
    EXPECT_EQ(eager.Time(), 0.0);  // each activation plays from the start
}

TEST_F(SoundSources, DeactivatingOrDisablingStopsIt) {
    AudioSourceComponent& onObject = Make(1.0, true);
    AudioSourceComponent& disabled = Make(1.0, true);
    world.RunFrames(5);
    // Two ways to stop: one source loses its whole object, the other only its component. Both are
    // checked without running a frame, so the stop has to be immediate.
    onObject.Object().SetActive(false);
    disabled.SetEnabled(false);
    EXPECT_FALSE(onObject.IsPlaying());
    EXPECT_FALSE(disabled.IsPlaying());
}

TEST_F(SoundSources, PlayRestartsAndStopStops) {
    AudioSourceComponent& source = Make(1.0, true);
    world.RunFrames(30);
    EXPECT_NEAR(source.Time(), 0.5, 1e-6);
    source.Play();
    EXPECT_EQ(source.Time(), 0.0);
    // Now 0.75 s after the restart but 1.25 s after the first play of a 1 s clip; an end still
    // counted from the first play would have stopped it.
    world.RunFrames(45);  // past the first play's end: the restart counts from the restart
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SoundSources, APitchSetWhilePlayingHoldsFromTheNextFrameAndAcrossPlays) {
    AudioSourceComponent& source = Make(2.0, true);
    world.RunFrames(30);
    source.pitch = 2.0f;
    world.RunFrames(6);  // the first of them still at the old pitch
    // Adds up to 0.5 + 0.0167 + 0.1667, about 0.683 s: one frame at pitch 1, then five at pitch 2.
    EXPECT_NEAR(source.Time(), 0.5 + 1 / 60.0 + 5 * 2 / 60.0, 1e-6);
    source.Play();
    world.RunFrames(6);
    // The pitch field outlives Play, so all six frames run at double speed: 6 * 2 / 60 = 0.2.
    EXPECT_NEAR(source.Time(), 0.2, 1e-6);
}

TEST_F(SoundSources, SoundsGoOnWhileTheGameIsPaused) {
    AudioSourceComponent& source = Make(1.0, true);
    // A time scale of 0 halts game time. Sounds are moved on by unscaled frame time, so 30 frames
    // still give half a second.
    world.GetTime().SetTimeScale(0.0f);
    world.RunFrames(30);
    EXPECT_NEAR(source.Time(), 0.5, 1e-6);
}

TEST_F(SoundSources, WithoutAClipNothingPlays) {
    SceneObject& object = scene.CreateObject("Empty");
    auto& source = object.Add<AudioSourceComponent>();
    // Playing without a clip is allowed and does nothing.
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SoundSources, PositionFollowsTheTransformAndTheListenerTheMainCamera) {
    AudioDevice& device = AudioService::DeviceFor(world);
    EXPECT_TRUE(device.Silent());

    // This camera is created first and lacks the main camera tag. A listener that took the first
    // camera found would end up at 9, 9, 9.
    SceneObject& other = scene.CreateObject("Other camera");
    other.Add<CameraComponent>();
    other.GetTransform().SetPosition({9, 9, 9});
    SceneObject& camera = scene.CreateObject("Camera");
    camera.SetTag(CameraComponent::kMainCameraTag);
    camera.Add<CameraComponent>();
    camera.GetTransform().SetPosition({1, 2, 3});
    // A quarter turn about the y axis carries forward from +z to +x and leaves up alone, which the
    // two checks below read back.
    camera.GetTransform().SetRotation(Quaternion::FromEuler(0, 90, 0));
    world.RunFrame();

    AudioListener& listener = device.Listener();
    EXPECT_EQ(listener.Position(), (Vector3{1, 2, 3}));
    EXPECT_NEAR(listener.Forward().x, 1.0f, 1e-5f);
    EXPECT_NEAR(listener.Up().y, 1.0f, 1e-5f);

    camera.GetTransform().SetPosition({4, 5, 6});
    world.RunFrame();
    EXPECT_EQ(listener.Position(), (Vector3{4, 5, 6}));

    AudioSourceComponent& source = Make(1.0, true);
    // These are set after activation, so the next frame has to pass them on to the sound.
    source.spatial = true;
    source.GetTransform().SetPosition({-1, 0, 7});
    world.RunFrame();
    ASSERT_NE(source.Sound(), nullptr);
    EXPECT_EQ(source.Sound()->Position(), (Vector3{-1, 0, 7}));
    EXPECT_TRUE(source.Sound()->Spatial());
}

TEST(SoundService, AnInstalledDeviceIsUsedAndMustComeFirst) {
    RegisterAudioComponentTypes();
    std::unique_ptr<AudioDevice> device = AudioDevice::Open({.silent = true});
    {
        // The world gets its own scope so that it is destroyed before the installed device, which
        // the test still owns.
        World world;
        AudioService::Install(world, *device);
        EXPECT_EQ(&AudioService::DeviceFor(world), device.get());
        Scene& scene = world.Scenes().CreateScene("Main");
        auto& source = scene.CreateObject("Sound").Add<AudioSourceComponent>();
        source.clip = AssetRef<AudioClipAsset>(std::make_shared<AudioClipAsset>(audio_test::ClipOfLength(1.0)), "sounds/Test");
        source.Play();
        world.RunFrames(6);
        // The world's frames drive the installed device: six of them move its clock by 0.1 s.
        EXPECT_NEAR(device->Clock(), 0.1, 1e-6);
        EXPECT_NEAR(source.Time(), 0.1, 1e-6);
    }
    World later;  // may reuse the address: it starts without a device
    // Asking for the device makes one for this world. Install is refused from then on, with a
    // logic_error.
    AudioDevice& own = AudioService::DeviceFor(later);
    EXPECT_NE(&own, device.get());
    std::unique_ptr<AudioDevice> tooLate = AudioDevice::Open({.silent = true});
    EXPECT_THROW(AudioService::Install(later, *tooLate), std::logic_error);
}

TEST_F(SoundSources, TheAuthoredGroupAndTheMixerVolumeSetWhatIsHeard) {
    AudioMixer& mixer = AudioService::DeviceFor(world).Mixer();
    ASSERT_TRUE(mixer.AddGroup("Effects"));
    // A gain is 10^(dB / 20), so -20 dB gives 0.1.
    ASSERT_TRUE(mixer.SetGroupVolume("Effects", -20.0f));
    AudioSourceComponent& source = Make(1.0, false);
    source.outputGroup = "Effects";
    world.RunFrame();
    // The sound exists after a single frame although it was never played, so its group and gain
    // can be read while it is silent.
    ASSERT_NE(source.Sound(), nullptr);
    EXPECT_EQ(source.Sound()->OutputGroup(), "Effects");
    EXPECT_NEAR(source.Sound()->OutputGain(), 0.1f, 1e-6f);

    // The settings switch: -80 dB mutes every group, 0 dB brings them back.
    ASSERT_TRUE(mixer.SetParameter("Volume", -80.0f));
    // The two volumes multiply: -80 dB is 0.0001, times the group's 0.1 makes 0.00001. No frame
    // runs in between, so a mixer change shows at once.
    EXPECT_NEAR(source.Sound()->OutputGain(), 1e-5f, 1e-9f);
    ASSERT_TRUE(mixer.SetParameter("Volume", 0.0f));
    EXPECT_NEAR(source.Sound()->OutputGain(), 0.1f, 1e-6f);
}

} // namespace
} // namespace platform
