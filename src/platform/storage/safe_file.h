#pragma once
// Whole-file reads and crash-safe whole-file replacement. Every failure throws StorageError.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The file's bytes, or nothing when it does not exist. Any other failure (a folder in its place,
// no permission) throws.
std::optional<std::string> ReadFileIfPresent(const std::filesystem::path& file);

// Replaces `target` so that a crash or power cut at any moment leaves either the old or the new
// content, never a mix: the bytes go to a temporary file in the same folder, which is fsynced and
// renamed over the target, and then the folder itself is fsynced so the rename is on disk too.
// The folder must exist. On failure the old file is untouched and the temporary file removed.
void WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes);

// Removes the temporary files that writers killed mid-write left in `folder` ("<name>.tmp-<pid>"
// of a process that is gone); returns their names. Call it once the folder is this process's
// own; a temporary file of a live process, and anything that is not a plain file, stays.
std::vector<std::string> RemoveStaleTemporaries(const std::filesystem::path& folder);

// Renames a damaged file to "<name>.corrupt-<UTC date>-<time>" (with a counter when that exists),
// so that it is kept for a person to look at; returns the new path.
std::filesystem::path MoveAside(const std::filesystem::path& file);
// Writes `bytes` (what `file` held) under the same kind of name, leaving `file` in place.
std::filesystem::path KeepCopy(const std::filesystem::path& file, std::string_view bytes);

} // namespace platform
