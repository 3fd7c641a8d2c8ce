#pragma once
// World points to UI positions (origin at the screen centre) through the camera the player sees:
// of the active cameras tagged as main, the one drawn last (highest depth). A level's own camera
// draws over the boot scene's, which would put labels and bars in the wrong place.
#include "platform/math/vector3.h"

namespace platform {
class CameraComponent;
class World;
}

namespace Corvane {

platform::CameraComponent* VisibleMainCamera(const platform::World& aWorld);
platform::Vector3 WorldToUi(platform::Vector3 aWorldPosition);

} // namespace Corvane
