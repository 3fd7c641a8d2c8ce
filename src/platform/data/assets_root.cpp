/*
 * Locates the assets folder from the environment variable, or else by climbing from the
 * executable's folder.
 */
#include "platform/data/assets_root.h"

#include <system_error>

#include "platform/data/data_format.h"

namespace platform {

std::filesystem::path ExecutablePath() {
    std::error_code error;
    // On Linux this link names the running binary. A failure gives an empty path, which ends the
    // search below.
    std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : path;
}

std::optional<std::filesystem::path> FindAssetsRoot(const EnvLookup& environment,
                                                    const std::filesystem::path& executable) {
    // An empty variable counts as unset.
    if (auto value = environment(kAssetsVariable); value && !value->empty()) return std::filesystem::path(*value);
    if (executable.empty()) return std::nullopt;
    std::error_code error;
    for (std::filesystem::path folder = executable.parent_path(); !folder.empty(); folder = folder.parent_path()) {
        const std::filesystem::path candidate = folder / "assets";
        if (std::filesystem::is_regular_file(candidate / data_format::kBuildListFile, error)) return candidate;
        // The parent of a root folder is that root again, so without this the climb would not end.
        if (folder == folder.root_path()) break;
    }
    return std::nullopt;
}

} // namespace platform
