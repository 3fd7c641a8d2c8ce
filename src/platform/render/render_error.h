#pragma once
// Failures of the renderer that the caller can report: a file that will not decode, a
// context that cannot be made, a shader the driver rejects.
#include <stdexcept>
#include <string>

namespace platform {

class RenderError : public std::runtime_error {
public:
    explicit RenderError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace platform
