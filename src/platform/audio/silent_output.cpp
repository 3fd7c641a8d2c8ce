/*
 * Stands in for a sound device by accepting every call and doing nothing, since playback timing is
 * worked out elsewhere.
 */
#include "platform/audio/backend.h"

namespace platform::audio_detail {
namespace {

class SilentVoice final : public Voice {
public:
    // The clip is not kept, so a silent voice never prolongs its life.
    void Start(const std::shared_ptr<const AudioClip>&) override {}
    void Halt() override {}
    void SetGain(float) override {}
    void SetPitch(float) override {}
    void SetLooping(bool) override {}
    void SetPlacement(bool, Vector3) override {}
    void SetRolloff(float, float, float) override {}
};

class SilentOutput final : public Output {
public:
    bool Silent() const override { return true; }
    std::string Name() const override { return "silent"; }
    // A real object rather than null, because DeviceCore::ApplyMixer calls each channel's voice
    // unchecked.
    std::unique_ptr<Voice> CreateVoice() override { return std::make_unique<SilentVoice>(); }
    void SetMasterGain(float) override {}
    void SetListener(Vector3, Vector3, Vector3) override {}
};

} // namespace

std::unique_ptr<Output> MakeSilentOutput() { return std::make_unique<SilentOutput>(); }

} // namespace platform::audio_detail
