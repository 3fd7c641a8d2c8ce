/*
 * Works out where the buttons of a level's fans appear on a 414 by 896 screen. FanButtons reads
 * the level's JSON, finds the camera of each Location, and places the prefab's button by each
 * fan's scale, rotation and position. ProjectFromLevelCamera then turns the world point into a
 * screen point. A file that cannot be read or a fan prefab without a button ends the work with an
 * exception.
 */
#include "fan_buttons.h"

#include <cmath>
#include <fstream>
#include <numbers>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/math/quaternion.h"

namespace finder {
namespace {

constexpr float kScreenWidth = 414.0f;
constexpr float kScreenHeight = 896.0f;
constexpr float kFieldOfView = 60.0f;
constexpr const char* kFanPrefab = "prefabs/bubbles/Fan";
constexpr const char* kDrawKit = "levels/parts/DrawKit";

float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }

// A missing key gives the fallback, which differs by use: zeros for positions and rotations, ones
// for scale. A list shorter than three throws.
Vec3 Read(const nlohmann::json& object, const char* key, Vec3 fallback) {
    const auto it = object.find(key);
    if (it == object.end()) return fallback;
    return {it->at(0).get<float>(), it->at(1).get<float>(), it->at(2).get<float>()};
}

Vec3 Add(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 Scale(Vec3 a, Vec3 s) { return {a.x * s.x, a.y * s.y, a.z * s.z}; }

nlohmann::json Parse(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    return nlohmann::json::parse(in);
}

bool HoldsPrefab(const nlohmann::json& object, const std::string& prefab) {
    if (object.value("prefab", std::string()) == prefab) return true;
    for (const auto& child : object.value("children", nlohmann::json::array()))
        if (HoldsPrefab(child, prefab)) return true;
    return false;
}

bool HasComponent(const nlohmann::json& object, const std::string& type) {
    for (const auto& component : object.value("components", nlohmann::json::array()))
        if (component.value("type", "") == type) return true;
    return false;
}

// The button's place in the fan prefab's own space (its parents' moves included).
bool FindButton(const nlohmann::json& object, Vec3 at, Vec3& button) {
    // Depth first, and the first MouseTrigger wins. The object passed in is not tested itself, and
    // button stays unchanged when nothing is found.
    for (const auto& child : object.value("children", nlohmann::json::array())) {
        const Vec3 local = Add(at, Rotate(Read(child, "position", {}), Read(object, "rotation", {})));
        if (HasComponent(child, "MouseTrigger")) {
            button = local;
            return true;
        }
        if (FindButton(child, local, button)) return true;
    }
    return false;
}

} // namespace

Vec3 Rotate(Vec3 v, Vec3 euler) {
    const platform::Vector3 r = platform::Quaternion::FromEuler(euler.x, euler.y, euler.z) * platform::Vector3{v.x, v.y, v.z};
    return {r.x, r.y, r.z};
}

ScreenPoint ProjectFromLevelCamera(Vec3 world, Vec3 camera, float tiltDegrees) {
    // The camera looks along +Z, tilted down about X.
    const Vec3 view = Rotate({world.x - camera.x, world.y - camera.y, world.z - camera.z}, {-tiltDegrees, 0.0f, 0.0f});
    // Half the height seen at the point's depth: at view.z 10 it is 10 times tan 30 degrees, about
    // 5.77, and the half width is about 2.67. The point must lie in front of the camera, as a
    // depth of 0 would divide by zero.
    const float halfHeight = std::tan(Radians(kFieldOfView / 2.0f)) * view.z;
    const float halfWidth = halfHeight * kScreenWidth / kScreenHeight;
    // The centre of the view gives (207, 448), and y grows upwards.
    return {(1.0f + view.x / halfWidth) / 2.0f * kScreenWidth, (1.0f + view.y / halfHeight) / 2.0f * kScreenHeight};
}

std::vector<std::vector<ScreenPoint>> FanButtons(const std::filesystem::path& assets, const std::filesystem::path& levelFile) {
    const nlohmann::json level = Parse(levelFile);
    Vec3 button;
    bool hasButton = false;
    std::vector<std::vector<ScreenPoint>> locations;
    for (const auto& root : level.at("objects")) {
        const float tilt = HoldsPrefab(root, kDrawKit) ? 0.0f : kBubbleKitTilt;
        for (const auto& location : root.value("children", nlohmann::json::array())) {
            if (!HasComponent(location, "Location")) continue;
            const Vec3 origin = Read(location, "position", {});
            Vec3 camera = origin;
            // Has to finish before any fan is projected, since the camera may come after the fans
            // in the file. If several children have a CameraPosition, the last counts.
            for (const auto& child : location.value("children", nlohmann::json::array()))
                if (HasComponent(child, "CameraPosition")) camera = Add(origin, Read(child, "position", {}));
            // Added even when the location has no fans, so the outer index follows the order of
            // the locations.
            std::vector<ScreenPoint>& buttons = locations.emplace_back();
            for (const auto& child : location.value("children", nlohmann::json::array())) {
                if (child.value("prefab", "") != kFanPrefab) continue;
                // Read once, at the first fan, so a level without fans never needs the prefab
                // file.
                if (!hasButton) {
                    const nlohmann::json prefab = Parse(assets / (std::string(kFanPrefab) + ".json")).at("prefab");
                    if (!FindButton(prefab, {}, button)) throw std::runtime_error(std::string(kFanPrefab) + " has no MouseTrigger");
                    hasButton = true;
                }
                const Vec3 rotation = Read(child, "rotation", {});
                // Scale, then rotation, then position: a button at (1, 0, 0) on an unrotated fan
                // of scale 2 at (3, 0, 0) ends up 5 along X from the location's origin.
                const Vec3 offset = Rotate(Scale(button, Read(child, "scale", {1.0f, 1.0f, 1.0f})), rotation);
                buttons.push_back(ProjectFromLevelCamera(Add(Add(origin, Read(child, "position", {})), offset), camera, tilt));
            }
        }
    }
    return locations;
}

} // namespace finder
