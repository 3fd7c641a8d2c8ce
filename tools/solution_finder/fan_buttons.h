#pragma once
// Where a bubble level's fan buttons are on the screen, per location, read from the level file:
// every Fan prefab instance directly under a Location, its button (the object with the fan's
// MouseTrigger in the prefab) turned and moved with the instance, seen from the location's
// CameraPosition through the level camera (60° field of view, 414 × 896; the bubble kit's
// camera is tilted 4° down, the drawing kit's looks straight ahead at its board).
#include <filesystem>
#include <vector>

namespace finder {

struct ScreenPoint {
    float x = 0.0f;  // pixels from the left
    float y = 0.0f;  // pixels from the bottom, as input scripts count
};

struct Vec3 {
    float x = 0.0f, y = 0.0f, z = 0.0f;
};

constexpr float kBubbleKitTilt = 4.0f;

// A world point seen from a level camera standing at `camera`, tilted down by `tiltDegrees`.
ScreenPoint ProjectFromLevelCamera(Vec3 world, Vec3 camera, float tiltDegrees = kBubbleKitTilt);

// Euler angles in degrees applied Z, then X, then Y, as the scene files write them.
Vec3 Rotate(Vec3 local, Vec3 eulerDegrees);

// One list of buttons per Location of the level, in file order; empty lists for locations
// without fans (a catapult level has no fans at all).
std::vector<std::vector<ScreenPoint>> FanButtons(const std::filesystem::path& assets, const std::filesystem::path& levelFile);

} // namespace finder
