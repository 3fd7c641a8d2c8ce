#pragma once
// Paths below the assets folder. A path is '/'-separated and relative, and it can only name
// something inside the folder: no "..", no absolute paths, and no symbolic link that leads out.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Why `path` cannot name anything below the assets folder, or nothing when it can. Checks the
// spelling only: not empty, not absolute, no backslash, NUL or drive letter, no empty, "." or
// ".." segment. One spelling per file keeps the resource cache to one entry per file.
std::optional<std::string> AssetPathProblem(std::string_view path);

// root/path, when the spelling is fine and, with every symbolic link resolved, the result is
// still inside root. The file does not have to exist. Otherwise nothing, and `problem` (if
// given) says why.
std::optional<std::filesystem::path> ResolveInsideAssets(const std::filesystem::path& root, std::string_view path,
                                                         std::string* problem = nullptr);

} // namespace platform
