/*
 * Supplies a device id that lasts between runs, plus a model name and a kernel description read
 * from the machine. DeviceId looks in memory first, then in its file in the data folder, and makes
 * a new UUID when neither yields one; the other functions are static and keep no state.
 */
#include "platform/storage/device_info.h"

#include "platform/storage/safe_file.h"
#include "platform/storage/uuid.h"

#include <algorithm>
#include <cctype>
#include <sys/utsname.h>

namespace platform {
namespace {

constexpr const char* kDeviceIdFile = "device_id";
constexpr const char* kProductNameFile = "/sys/devices/virtual/dmi/id/product_name";

std::string Trimmed(std::string_view text) {
    // isspace is undefined for negative values other than EOF, so the char goes through unsigned
    // char first.
    auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return std::string(text);
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

DeviceInfo::DeviceInfo(DataFolder folder, WarningSink warn) : folder_(std::move(folder)), warn_(std::move(warn)) {}

const std::string& DeviceInfo::DeviceId() {
    if (id_) return *id_;
    std::filesystem::path file = folder_.Resolve(kDeviceIdFile);
    if (std::optional<std::string> stored = ReadFileIfPresent(file)) {
        std::string text = Trimmed(*stored);
        // An id stored in capitals is accepted and lowered in memory only; the file keeps its
        // spelling.
        if (IsUuidText(text)) return id_.emplace(Lower(std::move(text)));
        std::filesystem::path aside = MoveAside(file);
        warn_(file.string() + ": not a device id (expected 8-4-4-4-12 hex digits); moved aside to " +
              aside.filename().string() + " and making a new one");
    }
    std::string fresh = NewRandomUuid();
    // The write comes before the caching: if it throws, id_ stays empty and the next call tries
    // again, so no id is handed out that was not stored.
    WriteFileAtomically(file, fresh + "\n");
    return id_.emplace(std::move(fresh));
}

std::string DeviceInfo::Model() { return ModelFrom(kProductNameFile); }

std::string DeviceInfo::ModelFrom(const std::filesystem::path& productNameFile) {
    std::optional<std::string> name;
    try {
        name = ReadFileIfPresent(productNameFile);
    } catch (const std::exception&) {
        // Some machines keep the DMI files root-only; that is no reason to fail.
    }
    std::string model = name ? Trimmed(*name) : std::string();
    // A missing, unreadable or blank file ends here as an empty model.
    return model.empty() ? "Desktop" : model;
}

std::string DeviceInfo::OperatingSystem() {
    utsname system{};
    if (::uname(&system) != 0) return "Unknown";
    return std::string(system.sysname) + " " + system.release + " " + system.machine;
}

} // namespace platform
