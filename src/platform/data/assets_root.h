#pragma once
// Where the assets folder is, the first of:
//   - $CORVANE_ASSETS when it is set;
//   - ../share/corvane/assets from the executable's folder (an installed game: bin/corvane);
//   - a folder named "assets" holding the build list next to the executable or next to one of
//     its parent folders (build/release/src/app/corvane finds the checkout's assets/);
//   - the source tree's assets folder the build was made from, so a build tree anywhere runs.
#include <filesystem>
#include <optional>

#include "platform/storage/environment.h"

namespace platform {

inline constexpr const char* kAssetsVariable = "CORVANE_ASSETS";

// The running program's own file (empty when the system does not say).
std::filesystem::path ExecutablePath();

// The source tree's assets folder this binary was built from (empty when the build did not say).
std::filesystem::path BuiltInAssetsRoot();

// Nothing when none of the above gives a folder holding the build list (the variable is taken
// as it is: a wrong one is reported where the files are read).
std::optional<std::filesystem::path> FindAssetsRoot(const EnvLookup& environment = ProcessEnvironment(),
                                                    const std::filesystem::path& executable = ExecutablePath(),
                                                    const std::filesystem::path& builtIn = BuiltInAssetsRoot());

} // namespace platform
