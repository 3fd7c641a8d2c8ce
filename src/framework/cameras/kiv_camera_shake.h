#pragma once
// Shakes cameras with decaying sine oscillations: each Shake() starts one routine per camera;
// several shakes on one camera are averaged, and the view comes back to rest only when the last
// one ends. With the start values a shake is 2 cycles of 2π/50 s, the second at 80 % amplitude.
//
//   KivCameraShake::Current()->Shake("spike_hit");
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/cameras/kiv_camera_shake_preset.h"
#include "framework/cameras/shake_state.h"
#include "platform/data/asset_ref.h"
#include "platform/flow/event.h"
#include "platform/flow/routine.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/render/components/camera_component.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace Kivhold::Cameras {

class KivCameraShake : public platform::Component {
public:
    using ShakeCallback = std::function<void(KivCameraShake*)>;

    static constexpr float MIN_SHAKE_VALUE = 0.001f;
    static constexpr float MIN_ROTATION_VALUE = 0.001f;

    platform::Event<KivCameraShake*> EventStartShaking;
    platform::Event<KivCameraShake*> EventEndShaking;
    platform::Event<KivCameraShake*> EventPreShake;
    platform::Event<KivCameraShake*> EventPostShake;
    // For rumble feedback; nothing raises it yet.
    platform::Event<int, float, float> EventRumble;
    platform::Event<platform::Vector3, platform::Quaternion> EventShakeOffset;

    // Authored.
    std::vector<platform::Handle<platform::CameraComponent>> cameras;
    std::vector<platform::AssetRef<KivCameraShakePreset>> presets;
    ShakeType shakeType = ShakeType::CameraMatrix;
    int numShakes = 2;
    platform::Vector3 shakeAmount{1.0f, 1.0f, 1.0f};
    platform::Vector3 rotationAmount{1.0f, 1.0f, 1.0f};  // degrees
    float distance = 0.1f;
    float speed = 50.0f;  // radians per second
    float decay = 0.2f;   // amplitude lost per cycle
    bool multiplyByTimeScale = true;

    // The component enabled last; it stays current after it is disabled, and reads null once
    // it is destroyed.
    static KivCameraShake* Current();
    // The enabled components, in the order they were enabled.
    static std::vector<KivCameraShake*> GetComponents();

    bool IsShaking() const { return _shaking; }
    bool IsCancelling() const { return _cancelling; }

    void Shake();
    void Shake(ShakeType aType, int aNumShakes, platform::Vector3 aShakeAmount, platform::Vector3 aRotationAmount,
               float aDistance, float aSpeed, float aDecay, bool aMultiplyByTimeScale);
    // Copies the preset into the settings, then shakes.
    void Shake(const KivCameraShakePreset& aPreset);
    // A name no preset has is a warning and no shake.
    void Shake(const std::string& aPresetName);
    // Only while shaking and not already cancelling; raises no events.
    void CancelShake();
    // Eases the cameras back to rest over aTime seconds.
    void CancelShake(float aTime);

    static void ShakeAll();
    // The callback joins every component's EventEndShaking for good (it adds up over calls).
    static void ShakeAll(const ShakeCallback& aCallback);
    static void ShakeAll(ShakeType aType, int aNumShakes, platform::Vector3 aShakeAmount,
                         platform::Vector3 aRotationAmount, float aDistance, float aSpeed, float aDecay,
                         bool aMultiplyByTimeScale);
    static void ShakeAll(ShakeType aType, int aNumShakes, platform::Vector3 aShakeAmount,
                         platform::Vector3 aRotationAmount, float aDistance, float aSpeed, float aDecay,
                         bool aMultiplyByTimeScale, const ShakeCallback& aCallback);
    static void CancelAllShakes();
    static void CancelAllShakes(float aTime);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    struct Settings {
        ShakeType type;
        int numShakes;
        platform::Vector3 shakeAmount;
        platform::Vector3 rotationAmount;
        float distance;
        float speed;
        float decay;
        bool multiplyByTimeScale;
    };
    // What was last applied to a camera, for the timed cancel to ease back from.
    struct Applied {
        ShakeType type = ShakeType::CameraMatrix;
        platform::Vector3 position;
        platform::Quaternion rotation = platform::Quaternion::identity;
    };
    using CameraKey = std::uint64_t;  // the camera's entity id: never reused, unlike its address

    Settings CurrentSettings() const;
    void StartShakes(const Settings& aSettings);
    platform::Routine ShakeRoutine(platform::Handle<platform::CameraComponent> aCamera, Settings aSettings,
                                   platform::Vector3 aSeed);
    platform::Routine TimedReset(float aTime);
    void Apply(platform::CameraComponent& aCamera, ShakeType aType, platform::Vector3 aPosition,
               platform::Quaternion aRotation);
    void ResetState(CameraKey aKey, platform::CameraComponent* aCamera);
    static CameraKey KeyOf(const platform::Handle<platform::CameraComponent>& aCamera) { return aCamera.Id().Key(); }

    bool _shaking = false;
    bool _cancelling = false;
    std::map<CameraKey, std::vector<std::shared_ptr<ShakeState>>> _states;
    std::map<CameraKey, int> _shakeCount;
    std::map<CameraKey, Applied> _applied;
};

// Registers the camera shake and its preset. Safe to call more than once.
void RegisterCameraTypes();

} // namespace Kivhold::Cameras
