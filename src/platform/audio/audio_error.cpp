/*
 * Builds the message from the path before moving it into file_, since the base class is
 * initialised first.
 */
#include "platform/audio/audio_error.h"

#include <string>

namespace platform {

AudioError::AudioError(std::filesystem::path file, std::string_view problem)
    : std::runtime_error(file.string() + ": " + std::string(problem)), file_(std::move(file)) {}

} // namespace platform
