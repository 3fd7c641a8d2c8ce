#pragma once
// A named set of shake settings; the asset's name is the preset's name ("spike_hit").
#include "framework/cameras/shake_type.h"
#include "platform/math/vector3.h"
#include "platform/scene/asset.h"

namespace Kivhold::Cameras {

class KivCameraShakePreset : public platform::Asset {
public:
    ShakeType shakeType = ShakeType::CameraMatrix;
    int numShakes = 2;
    platform::Vector3 shakeAmount{1.0f, 1.0f, 1.0f};
    platform::Vector3 rotationAmount{1.0f, 1.0f, 1.0f};
    float distance = 0.1f;
    float speed = 50.0f;
    float decay = 0.2f;
    bool ignoreTimeScale = false;
};

} // namespace Kivhold::Cameras
