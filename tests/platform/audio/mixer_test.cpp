#include "platform/audio/audio_device.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/decibels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace platform {
namespace {

TEST(Decibels, ConvertToGainAndBack) {
    struct Case {
        float decibels;
        float gain;
    };
    for (const Case& c : {Case{0.0f, 1.0f}, Case{-6.0f, 0.501187f}, Case{-20.0f, 0.1f}, Case{-40.0f, 0.01f},
                          Case{-80.0f, 1e-4f}, Case{20.0f, 10.0f}}) {
        SCOPED_TRACE(c.decibels);
        EXPECT_NEAR(DecibelsToGain(c.decibels), c.gain, c.gain * 1e-5f);
        EXPECT_NEAR(GainToDecibels(c.gain), c.decibels, 1e-4f);
    }
    EXPECT_FLOAT_EQ(GainToDecibels(0.0f), kSilentDecibels);
    EXPECT_FLOAT_EQ(GainToDecibels(1e-9f), kSilentDecibels);
}

TEST(AudioMixer, VolumeIsSetAndReadBackByName) {
    std::vector<float> heard;
    AudioMixer mixer([&](float gain) { heard.push_back(gain); });
    EXPECT_EQ(mixer.Parameter("Volume"), 0.0f);
    EXPECT_FLOAT_EQ(mixer.MasterGain(), 1.0f);

    EXPECT_TRUE(mixer.SetParameter("Volume", -20.0f));
    EXPECT_EQ(mixer.Parameter("Volume"), -20.0f);
    EXPECT_NEAR(mixer.MasterGain(), 0.1f, 1e-6f);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_NEAR(heard[0], 0.1f, 1e-6f);

    EXPECT_TRUE(mixer.SetParameter("Volume", -80.0f));
    EXPECT_NEAR(mixer.MasterGain(), 1e-4f, 1e-9f);
}

TEST(AudioMixer, VolumeIsClampedToTheMixerRange) {
    AudioMixer mixer;
    for (auto [set, read] : {std::pair{-200.0f, -80.0f}, {-INFINITY, -80.0f}, {35.0f, 20.0f}, {-12.5f, -12.5f}}) {
        EXPECT_TRUE(mixer.SetParameter("Volume", set));
        EXPECT_EQ(mixer.Parameter("Volume"), read) << set;
    }
}

TEST(AudioMixer, UnknownNamesAndNaNFailWithoutChangingAnything) {
    int changes = 0;
    AudioMixer mixer([&](float) { ++changes; });
    ASSERT_TRUE(mixer.SetParameter("Volume", -10.0f));
    changes = 0;

    for (const char* name : {"volume", "Volume ", "", "Music"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(mixer.SetParameter(name, -40.0f));
        EXPECT_EQ(mixer.Parameter(name), std::nullopt);
    }
    EXPECT_FALSE(mixer.SetParameter("Volume", std::nanf("")));
    EXPECT_EQ(mixer.Parameter("Volume"), -10.0f);
    EXPECT_EQ(changes, 0);
}

TEST(AudioMixer, DeviceMixerStartsAtFullVolume) {
    auto device = AudioDevice::Open({.silent = true});
    EXPECT_EQ(device->Mixer().Parameter("Volume"), 0.0f);
    EXPECT_TRUE(device->Mixer().SetParameter("Volume", -80.0f));
    EXPECT_EQ(device->Mixer().Parameter("Volume"), -80.0f);
}

} // namespace
} // namespace platform
