#include "platform/audio/components/audio_service.h"

#include <map>
#include <memory>
#include <stdexcept>

#include "platform/audio/audio_device.h"
#include "platform/render/components/camera_component.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace platform {
namespace {

struct ServiceState {
    std::unique_ptr<AudioDevice> ownSilent;
    AudioDevice* device = nullptr;
    bool used = false;  // a source was made from the device
};

// Weak: the world's stage handler owns the state. An expired entry belongs to a world that is
// gone (a new world may since have been made at the same address).
std::map<const World*, std::weak_ptr<ServiceState>>& States() {
    static std::map<const World*, std::weak_ptr<ServiceState>> states;
    return states;
}

void FollowMainCamera(World& world, AudioListener& listener) {
    const CameraComponent* camera = CameraComponent::Main(world);
    if (!camera) return;
    const Transform& transform = camera->GetTransform();
    listener.SetPosition(transform.Position());
    listener.SetOrientation(transform.Forward(), transform.Up());
}

std::shared_ptr<ServiceState> StateFor(World& world) {
    auto& states = States();
    if (auto found = states.find(&world); found != states.end()) {
        if (auto state = found->second.lock()) return state;
    }
    auto state = std::make_shared<ServiceState>();
    states[&world] = state;
    // At the input stage: after the physics steps, before the per-frame hooks, so a sound
    // started in a frame's hooks reads 0 s into its clip until the next frame.
    world.AddStage(FrameStage::Input, [state, &world] {
        if (!state->device) return;
        state->device->Update(world.GetTime().UnscaledDeltaTime());
    });
    world.AddStage(FrameStage::Render, [state, &world] {
        if (state->device) FollowMainCamera(world, state->device->Listener());
    });
    return state;
}

} // namespace

void AudioService::Install(World& world, AudioDevice& device) {
    std::shared_ptr<ServiceState> state = StateFor(world);
    if (state->used && state->device != &device)
        throw std::logic_error("AudioService::Install: sound sources were already made from another device");
    state->device = &device;
}

AudioDevice& AudioService::DeviceFor(World& world) {
    std::shared_ptr<ServiceState> state = StateFor(world);
    if (!state->device) {
        state->ownSilent = AudioDevice::Open({.silent = true});
        state->device = state->ownSilent.get();
    }
    state->used = true;
    return *state->device;
}

} // namespace platform
