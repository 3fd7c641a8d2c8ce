#pragma once
// What the game may know about the device: its model, operating system and a stable id.
#include "platform/storage/data_folder.h"
#include "platform/storage/warning_sink.h"

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

class DeviceInfo {
public:
    explicit DeviceInfo(DataFolder folder, WarningSink warn = ConsoleWarnings());

    // A random UUID made on first use and kept in <data folder>/device_id, apart from the
    // preferences, so erasing the saved progress keeps it. A damaged file is moved aside with a
    // warning and a new id is made. Throws StorageError when the file cannot be read or written.
    const std::string& DeviceId();

    // The machine's product name on desktop, "Desktop" when it does not give one.
    static std::string Model();
    // The same from a given product-name file (tests hand in their own).
    static std::string ModelFrom(const std::filesystem::path& productNameFile);
    // The kernel's name, release and machine, e.g. "Linux 6.1.0-18-amd64 x86_64".
    static std::string OperatingSystem();

private:
    DataFolder folder_;
    WarningSink warn_;
    std::optional<std::string> id_;
};

} // namespace platform
