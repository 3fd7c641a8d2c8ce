#pragma once
// The course's volumes: hazards that cost health and end the run at none left, the finish, and
// the gems with their idle float and spin.
#include <memory>
#include <tuple>

#include "framework/cameras/kiv_camera_shake.h"
#include "framework/inject/inject_attribute.h"
#include "platform/physics/components/listeners.h"
#include "platform/scene/component.h"

namespace platform {
class Collider;
}

namespace Corvane {

class SoundSet;
class EffectSet;
class PlayerMovement;

// The body a collider belongs to, when it is the player's.
PlayerMovement* PlayerOf(platform::Collider& aCollider);

class GameOverTrigger : public platform::Component, public platform::TriggerListener {
public:
    static constexpr float kBoardDelay = 1.25f;
    static constexpr const char* kShakePreset = "spike_hit";

    std::shared_ptr<Kivhold::Cameras::KivCameraShake> Shaker;
    static auto InjectMembers() { return std::tuple{Kivhold::Inject::Injected(&GameOverTrigger::Shaker)}; }

    void OnTriggerBegin(platform::Collider& aOther) override;

protected:
    void OnCreated() override;

private:
    SoundSet* _soundSet = nullptr;
};

class LevelCompleteTrigger : public platform::Component, public platform::TriggerListener {
public:
    static constexpr float kBoardDelay = 0.25f;
    void OnTriggerBegin(platform::Collider& aOther) override;

protected:
    void OnCreated() override;

private:
    SoundSet* _soundSet = nullptr;
};

class GemTrigger : public platform::Component, public platform::TriggerListener {
public:
    static constexpr float kEffectRise = 1.5f;
    void OnTriggerBegin(platform::Collider& aOther) override;

protected:
    void OnCreated() override;

private:
    SoundSet* _soundSet = nullptr;
    EffectSet* _effectSet = nullptr;
};

struct AnimItem {
    float speed = 0.0f;
    float amplitude = 0.0f;
    float offset = 1.0f;
};

class GemRotator : public platform::Component {
public:
    // Authored.
    AnimItem levitation;
    AnimItem rotation;

    void Tick(float aDeltaTime);
    float Time() const { return _time; }

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    float _time = 0.0f;
};

} // namespace Corvane
