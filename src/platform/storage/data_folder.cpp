/*
 * Picks the game's data folder, creates it, and turns relative names into full paths under it.
 * Choose passes the result of ChoosePath to the constructor, which stores an absolute, normalized
 * root and makes the directories. Resolve then joins names to that root by text alone, without
 * touching the disk. Refused names and failed disk calls surface as StorageError.
 */
#include "platform/storage/data_folder.h"

#include "platform/storage/storage_error.h"

#include <algorithm>
#include <system_error>

namespace platform {
namespace {

constexpr const char* kAppFolder = "corvane";

// XDG says relative values are to be ignored; an empty one counts as unset.
std::optional<std::filesystem::path> AbsoluteVariable(const EnvLookup& env, const char* name) {
    std::optional<std::string> value = env(name);
    if (!value || value->empty()) return std::nullopt;
    std::filesystem::path path(*value);
    if (!path.is_absolute()) return std::nullopt;
    return path;
}

} // namespace

DataFolder::DataFolder(std::filesystem::path root) {
    std::error_code error;
    root_ = std::filesystem::absolute(root, error).lexically_normal();
    if (error) throw StorageError(root, "cannot make the path absolute: " + error.message());
    // "/data/game/" keeps its slash when normalized and so has an empty filename; parent_path
    // turns it into "/data/game", while "/" stays "/".
    if (!root_.empty() && root_.filename().empty()) root_ = root_.parent_path();  // drop a trailing '/'
    std::filesystem::create_directories(root_, error);
    if (error) throw StorageError(root_, "cannot create the data folder: " + error.message());
}

DataFolder DataFolder::Choose(const std::optional<std::filesystem::path>& chosen, const EnvLookup& env) {
    return DataFolder(ChoosePath(chosen, env));
}

std::filesystem::path DataFolder::ChoosePath(const std::optional<std::filesystem::path>& chosen, const EnvLookup& env) {
    if (chosen && !chosen->empty()) return *chosen;
    if (auto dataHome = AbsoluteVariable(env, "XDG_DATA_HOME")) return *dataHome / kAppFolder;
    if (auto home = AbsoluteVariable(env, "HOME")) return *home / ".local" / "share" / kAppFolder;
    throw StorageError("data folder", "neither XDG_DATA_HOME nor HOME is set to an absolute path; pass --data-dir DIR");
}

std::filesystem::path DataFolder::Resolve(std::string_view relative) const {
    std::filesystem::path path(relative);
    if (relative.empty()) throw StorageError(path, "an empty file name is not allowed in the data folder");
    // System calls stop at the first NUL, so a name with one in the middle would reach the file
    // named by the part before it. The message shows '?' because it would be cut there too.
    if (relative.find('\0') != std::string_view::npos) {
        std::string shown(relative);
        std::replace(shown.begin(), shown.end(), '\0', '?');
        throw StorageError(shown, "a file name with a NUL character is not allowed in the data folder");
    }
    // operator/ drops the left side when the right one is absolute, so root_ / "/etc" would be
    // "/etc".
    if (path.has_root_name() || path.has_root_directory())
        throw StorageError(path, "an absolute path is not allowed; name a file inside the data folder " + root_.string());
    // This has to run before lexically_normal, which folds ".." away; even "a/../b" is refused,
    // though it would end inside.
    for (const auto& part : path)
        if (part == "..")
            throw StorageError(path, "'..' is not allowed; the path must stay inside the data folder " + root_.string());
    return (root_ / path).lexically_normal();
}

} // namespace platform
