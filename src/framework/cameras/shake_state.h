#pragma once
// One running shake's contribution to its camera, averaged with the others on that camera.
#include "framework/cameras/shake_type.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace Kivhold::Cameras {

struct ShakeState {
    ShakeState(ShakeType aType, platform::Vector3 aPosition, platform::Quaternion aRotation)
        : _shakeType(aType), _startPosition(aPosition), _startRotation(aRotation), _shakePosition(aPosition),
          _shakeRotation(aRotation) {}

    ShakeType _shakeType;
    platform::Vector3 _startPosition;
    platform::Quaternion _startRotation;
    platform::Vector3 _shakePosition;
    platform::Quaternion _shakeRotation;
};

} // namespace Kivhold::Cameras
