#pragma once
// The game's own rules on top of the data-file checker: trees whose files all load but that
// break when played.
//   - the boot scene (build index 0) has a Game and a LevelManager;
//   - every LevelsPreset lists levels, and each of them is a scene of the build list;
//   - every level those presets list has a Location;
//   - every CoresGenerator in the build list's scenes hands out cores that have a template;
//   - every pool preset item preallocates from 0 to kMaxPoolPreallocation instances.
// Files that do not load are left to platform::CheckAssets, which reports them.
#include <filesystem>
#include <functional>
#include <vector>

#include "platform/data/data_file_error.h"
#include "platform/data/data_limits.h"
#include "platform/data/resources.h"

namespace Corvane::asset_check {

// The most instances a pool item may preallocate: the loaders' own bound on pool sizes.
inline constexpr int kMaxPoolPreallocation = platform::data_limits::kMaxPoolSize;

// The game's types must be registered first (RegisterGameTypes).
std::vector<platform::DataIssue> CheckGameRules(const std::filesystem::path& root,
                                                const std::function<void(platform::Resources&)>& setup = {});

} // namespace Corvane::asset_check
