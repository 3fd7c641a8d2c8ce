/*
 * Reads, writes and checks files by names relative to the data folder. Each call first passes its
 * name through FullPath, so a refused name throws before the disk is touched; the reads share
 * ReadExisting and the writes share WriteFileAtomically.
 */
#include "platform/storage/files.h"

#include "platform/storage/safe_file.h"
#include "platform/storage/storage_error.h"

#include <cerrno>
#include <sys/stat.h>

namespace platform {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

} // namespace

bool Files::Exists(std::string_view relative) const {
    std::filesystem::path path = FullPath(relative);
    struct stat info {};
    // stat follows symbolic links, so a link to a regular file counts as well.
    if (::stat(path.c_str(), &info) == 0) return S_ISREG(info.st_mode);
    // ENOTDIR means a parent in the path is not a folder, so nothing can exist below it; other
    // errors leave the answer open and throw.
    if (errno == ENOENT || errno == ENOTDIR) return false;
    ThrowOsError(path, "cannot look up", errno);
}

std::string Files::ReadExisting(std::string_view relative) const {
    std::filesystem::path path = FullPath(relative);
    std::optional<std::string> content = ReadFileIfPresent(path);
    // ReadFileIfPresent reports a missing file as no value; here that becomes an ENOENT error.
    if (!content) ThrowOsError(path, "cannot open for reading", ENOENT);
    return std::move(*content);
}

std::string Files::ReadAllText(std::string_view relative) const {
    std::string text = ReadExisting(relative);
    // Only one mark goes: the bytes EF BB BF 41 become "A". ReadAllBytes keeps all four.
    if (std::string_view(text).starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
    return text;
}

std::vector<std::uint8_t> Files::ReadAllBytes(std::string_view relative) const {
    std::string content = ReadExisting(relative);
    return std::vector<std::uint8_t>(content.begin(), content.end());
}

void Files::WriteAllText(std::string_view relative, std::string_view text) const {
    WriteFileAtomically(FullPath(relative), text);
}

void Files::WriteAllBytes(std::string_view relative, std::span<const std::uint8_t> bytes) const {
    WriteFileAtomically(FullPath(relative),
                        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void Files::CreateDirectory(std::string_view relative) const {
    std::filesystem::path path = FullPath(relative);
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) throw StorageError(path, "cannot create the folder: " + error.message());
}

} // namespace platform
