#pragma once

namespace Kivhold::Cameras {

enum class ShakeType {
    CameraMatrix = 0,   // through the camera's view matrix; the transform is untouched
    LocalPosition = 1,  // written into the camera transform's local position and rotation
};

} // namespace Kivhold::Cameras
