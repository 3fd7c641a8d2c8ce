/*
 * Finds the assets folder by trying places in a fixed order; apart from the environment
 * variable's, a folder is accepted only if it holds the build list.
 */
#include "platform/data/assets_root.h"

#include <system_error>

#include "platform/data/data_format.h"

namespace platform {

namespace {

bool HoldsBuildList(const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::is_regular_file(folder / data_format::kBuildListFile, error);
}

} // namespace

std::filesystem::path ExecutablePath() {
    std::error_code error;
    std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : path;
}

std::filesystem::path BuiltInAssetsRoot() {
#ifdef CORVANE_SOURCE_ASSETS
    return CORVANE_SOURCE_ASSETS;
#else
    return {};
#endif
}

std::optional<std::filesystem::path> FindAssetsRoot(const EnvLookup& environment,
                                                    const std::filesystem::path& executable,
                                                    const std::filesystem::path& builtIn) {
    // An empty value counts as unset.
    if (auto value = environment(kAssetsVariable); value && !value->empty()) return std::filesystem::path(*value);
    if (!executable.empty()) {
        const std::filesystem::path bin = executable.parent_path();
        // For "/opt/game/bin/corvane" this gives "/opt/game/share/corvane/assets".
        const std::filesystem::path installed = (bin.parent_path() / "share" / "corvane" / "assets").lexically_normal();
        if (HoldsBuildList(installed)) return installed;
        // Starts at the executable's own folder and climbs, so the nearest match wins.
        for (std::filesystem::path folder = bin; !folder.empty(); folder = folder.parent_path()) {
            if (HoldsBuildList(folder / "assets")) return folder / "assets";
            // The parent of a root path is that path itself, so without this break the loop would
            // never end.
            if (folder == folder.root_path()) break;
        }
    }
    if (!builtIn.empty() && HoldsBuildList(builtIn)) return builtIn;
    return std::nullopt;
}

} // namespace platform
