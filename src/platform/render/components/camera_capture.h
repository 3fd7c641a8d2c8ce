#pragma once
// One camera drawn on its own into an offscreen target of a chosen size and read back, for
// screenshots taken by game code. The camera's own target is put back afterwards.
#include <optional>
#include <string>

#include "platform/render/image.h"

namespace platform {

class CameraComponent;

// The picture, opaque (alpha 255, as a 24-bit RGB shot), bottom row first; none with the
// reason in whyNot when the camera has no world being rendered, the device draws no pixels
// (a headless run) or the size is not positive.
std::optional<Image> CaptureCamera(CameraComponent& camera, int width, int height, std::string& whyNot);

} // namespace platform
