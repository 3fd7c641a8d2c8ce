#pragma once
// The persistent data folder: preferences, settings, caches and the device id live here.
#include "platform/storage/environment.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

class DataFolder {
public:
    // Uses `root` (made absolute), creating it and its parents when missing.
    // Throws StorageError when it cannot be created or is not a folder.
    explicit DataFolder(std::filesystem::path root);

    // The folder the game uses: `chosen` (from --data-dir) when given, else $XDG_DATA_HOME/corvane,
    // else $HOME/.local/share/corvane. Created when missing.
    static DataFolder Choose(const std::optional<std::filesystem::path>& chosen,
                             const EnvLookup& env = ProcessEnvironment());
    // The same choice without touching the disk. Throws StorageError when neither variable helps.
    static std::filesystem::path ChoosePath(const std::optional<std::filesystem::path>& chosen, const EnvLookup& env);

    const std::filesystem::path& Root() const { return root_; }

    // A path inside the folder. File names may come from server data, so anything that could
    // leave the folder is refused with a StorageError: an empty name, an absolute path, "..".
    std::filesystem::path Resolve(std::string_view relative) const;

private:
    std::filesystem::path root_;
};

} // namespace platform
