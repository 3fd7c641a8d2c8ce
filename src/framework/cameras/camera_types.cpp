/*
 * Describes the camera shake types to the global type registry, under the names of their fields
 * and methods. The platform's data and render types are registered first, then the enum, then the
 * preset asset and the component, which both have a field of that enum. Repeated calls do the work
 * once.
 */
#include "framework/cameras/kiv_camera_shake.h"
#include "platform/data/data_types.h"
#include "platform/render/components/scene_renderer.h"
#include "platform/scene/type_registry.h"

namespace Kivhold::Cameras {

void RegisterCameraTypes() {
    // The initialiser of a function-local static runs on the first call; later calls skip the
    // lambda.
    static const bool registered = [] {
        platform::RegisterDataTypes();
        platform::RegisterRenderComponentTypes();
        auto& types = platform::TypeRegistry::Global();
        types.AddEnum<ShakeType>("ShakeType",
                                 {{ShakeType::CameraMatrix, "CameraMatrix"}, {ShakeType::LocalPosition, "LocalPosition"}});
        types.AddAssetType<KivCameraShakePreset>("KivCameraShakePreset")
            .Field("shakeType", &KivCameraShakePreset::shakeType)
            .Field("numShakes", &KivCameraShakePreset::numShakes)
            .Field("shakeAmount", &KivCameraShakePreset::shakeAmount)
            .Field("rotationAmount", &KivCameraShakePreset::rotationAmount)
            .Field("distance", &KivCameraShakePreset::distance)
            .Field("speed", &KivCameraShakePreset::speed)
            .Field("decay", &KivCameraShakePreset::decay)
            .Field("ignoreTimeScale", &KivCameraShakePreset::ignoreTimeScale);
        // The component has multiplyByTimeScale where the preset has ignoreTimeScale, the opposite
        // sense; Shake(preset) inverts it when copying. Shake is overloaded, so a cast picks each
        // signature to register: one without arguments and one taking a preset name.
        types.AddComponentType<KivCameraShake>("KivCameraShake")
            .Field("cameras", &KivCameraShake::cameras)
            .Field("presets", &KivCameraShake::presets)
            .Field("shakeType", &KivCameraShake::shakeType)
            .Field("numShakes", &KivCameraShake::numShakes)
            .Field("shakeAmount", &KivCameraShake::shakeAmount)
            .Field("rotationAmount", &KivCameraShake::rotationAmount)
            .Field("distance", &KivCameraShake::distance)
            .Field("speed", &KivCameraShake::speed)
            .Field("decay", &KivCameraShake::decay)
            .Field("multiplyByTimeScale", &KivCameraShake::multiplyByTimeScale)
            .Method("Shake", static_cast<void (KivCameraShake::*)()>(&KivCameraShake::Shake))
            .Method("Shake", static_cast<void (KivCameraShake::*)(const std::string&)>(&KivCameraShake::Shake))
            .Method("CancelShake", static_cast<void (KivCameraShake::*)()>(&KivCameraShake::CancelShake));
        return true;
    }();
    (void)registered;
}

} // namespace Kivhold::Cameras
