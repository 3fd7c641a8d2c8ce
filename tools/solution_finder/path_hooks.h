#pragma once
// Where a path level's ragdoll hangs in each location, as a board point of that location: its
// RagrollPosition seen from its CameraPosition. A path stroke starts there.
#include <filesystem>
#include <optional>
#include <vector>

#include "stroke_search.h"

namespace finder {

constexpr const char* kPathKit = "levels/parts/PathKit";

// One entry per Location of the level, in file order; all empty unless the level is built on
// the path kit (a location of it without a RagrollPosition has none either).
std::vector<std::optional<BoardPoint>> PathHooks(const std::filesystem::path& levelFile);

} // namespace finder
