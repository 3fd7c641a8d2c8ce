#pragma once
// What a data file or an input script may ask for. Past these a file is refused with an error
// naming the place, instead of allocating or running until the machine gives out. The loaders,
// the run's options and the data-file checker all read these.
#include <cstddef>

namespace platform::data_limits {

// Instances a pool preset item may preallocate ("initialSize").
inline constexpr int kMaxPoolSize = 10'000;

// Prefab files placed inside prefab files, counted from the scene or prefab being loaded.
inline constexpr int kMaxPrefabNesting = 32;

// Objects one scene or prefab file may make, those of the prefabs it places included.
inline constexpr std::size_t kMaxObjectsPerFile = 100'000;

// One line of an input script, in bytes.
inline constexpr std::size_t kMaxScriptLineLength = 1 << 20;

// Events one frame of an input script may carry, and the whole script.
inline constexpr std::size_t kMaxEventsPerFrame = 1'000;
inline constexpr std::size_t kMaxScriptEvents = 1'000'000;

// The last frame a replay or solution may name and that --at-frame may ask for: one hour at
// 60 frames a second.
inline constexpr long kMaxRunFrame = 60L * 60 * 60;

} // namespace platform::data_limits
