/*
 * Works out, for each Location under a level file's first root object, the board point where a
 * path stroke has to start. The root's children supply both the path-kit test and the locations;
 * each location's own children supply the two markers whose positions are subtracted. A location
 * without a point still takes a slot, so an index into the result is the location's index in file
 * order.
 */
#include "path_hooks.h"

#include <fstream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace finder {
namespace {

bool HasComponent(const nlohmann::json& object, const std::string& type) {
    for (const auto& component : object.value("components", nlohmann::json::array()))
        if (component.value("type", "") == type) return true;
    return false;
}

// A child's position in its location's space (both the hook and the camera stand directly
// under the location, so the location's own move cancels out).
std::optional<BoardPoint> ChildAt(const nlohmann::json& location, const char* type) {
    for (const auto& child : location.value("children", nlohmann::json::array())) {
        if (!HasComponent(child, type)) continue;
        const nlohmann::json position = child.value("position", nlohmann::json::array({0, 0, 0}));
        return BoardPoint{position.at(0).get<float>(), position.at(1).get<float>()};
    }
    return std::nullopt;
}

} // namespace

std::vector<std::optional<BoardPoint>> PathHooks(const std::filesystem::path& levelFile) {
    std::ifstream in(levelFile);
    if (!in) throw std::runtime_error("cannot read " + levelFile.string());
    const nlohmann::json root = nlohmann::json::parse(in).at("objects").at(0);
    const auto children = root.value("children", nlohmann::json::array());
    // The kit may stand behind the locations among the children, so a full pass settles this
    // before any hook is computed.
    bool pathLevel = false;
    for (const auto& child : children) pathLevel = pathLevel || child.value("prefab", "") == kPathKit;
    std::vector<std::optional<BoardPoint>> hooks;
    for (const auto& location : children) {
        if (!HasComponent(location, "Location")) continue;
        std::optional<BoardPoint>& hook = hooks.emplace_back();
        const std::optional<BoardPoint> ragdoll = ChildAt(location, "RagrollPosition");
        if (!pathLevel || !ragdoll) continue;
        const BoardPoint camera = ChildAt(location, "CameraPosition").value_or(BoardPoint{});
        // A ragdoll at 1.5,2 with the camera at 0.5,-1 gives 1,3; with no CameraPosition child,
        // the ragdoll's own position is the hook.
        hook = BoardPoint{ragdoll->x - camera.x, ragdoll->y - camera.y};
    }
    return hooks;
}

} // namespace finder
