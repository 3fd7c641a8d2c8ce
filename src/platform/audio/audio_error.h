#pragma once
// The error the audio module throws for a sound file it cannot use. It names the file and what
// is wrong with it, and where in the file when that helps ("at byte 36").
#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace platform {

class AudioError : public std::runtime_error {
public:
    // what() reads "<file>: <problem>".
    AudioError(std::filesystem::path file, std::string_view problem);

    const std::filesystem::path& File() const { return file_; }

private:
    std::filesystem::path file_;
};

} // namespace platform
