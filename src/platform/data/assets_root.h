#pragma once
// Where the assets folder is: $CORVANE_ASSETS when it is set, else the first folder named
// "assets" holding the build list that sits next to the executable or next to one of its
// parent folders (so build/release/src/app/corvane finds the checkout's assets/, and an
// installed game finds the assets/ beside it).
#include <filesystem>
#include <optional>

#include "platform/storage/environment.h"

namespace platform {

inline constexpr const char* kAssetsVariable = "CORVANE_ASSETS";

// The running program's own file (empty when the system does not say).
std::filesystem::path ExecutablePath();

// Nothing when neither the variable nor a folder beside the executable gives one.
std::optional<std::filesystem::path> FindAssetsRoot(const EnvLookup& environment = ProcessEnvironment(),
                                                    const std::filesystem::path& executable = ExecutablePath());

} // namespace platform
