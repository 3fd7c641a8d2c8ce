/*
 * Builds the text of storage errors, using the system's own words for an errno value.
 */
#include "platform/storage/storage_error.h"

#include <cstring>
#include <string>

namespace platform {

// The base class is initialised before path_, so the message is built before path is moved from.
StorageError::StorageError(std::filesystem::path path, std::string_view problem)
    : std::runtime_error(path.string() + ": " + std::string(problem)), path_(std::move(path)) {}

void ThrowOsError(const std::filesystem::path& path, std::string_view action, int errorNumber) {
    throw StorageError(path, std::string(action) + ": " + std::strerror(errorNumber));
}

} // namespace platform
