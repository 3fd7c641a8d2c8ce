#pragma once
// The error the storage module throws: it always names the file and, when the OS refused, its reason.
#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace platform {

class StorageError : public std::runtime_error {
public:
    // what() reads "<path>: <problem>".
    StorageError(std::filesystem::path path, std::string_view problem);

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Throws a StorageError such as "/data/prefs.json: cannot open for writing: Permission denied".
[[noreturn]] void ThrowOsError(const std::filesystem::path& path, std::string_view action, int errorNumber);

} // namespace platform
