#pragma once
// File helpers over the data folder. Names are relative to the folder and may not leave it;
// every failure throws StorageError naming the full path and the OS error.
#include "platform/storage/data_folder.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Files {
public:
    explicit Files(DataFolder folder) : folder_(std::move(folder)) {}

    const DataFolder& Folder() const { return folder_; }
    std::filesystem::path FullPath(std::string_view relative) const { return folder_.Resolve(relative); }

    // True for a regular file (a folder of that name does not count).
    bool Exists(std::string_view relative) const;
    // The text as stored, without a leading UTF-8 byte-order mark if some other tool wrote one.
    std::string ReadAllText(std::string_view relative) const;
    std::vector<std::uint8_t> ReadAllBytes(std::string_view relative) const;
    // Both writes are UTF-8/bytes as given (no byte-order mark) and crash-safe like the preferences.
    // The folder the file goes into must exist.
    void WriteAllText(std::string_view relative, std::string_view text) const;
    void WriteAllBytes(std::string_view relative, std::span<const std::uint8_t> bytes) const;
    // Creates the folder and any missing parents; an existing folder is fine.
    void CreateDirectory(std::string_view relative) const;

private:
    std::string ReadExisting(std::string_view relative) const;

    DataFolder folder_;
};

} // namespace platform
