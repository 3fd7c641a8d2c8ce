/*
 * Wraps a sound in a clip with its own number; clips loaded from a file pass the same constructor
 * checks as those built from samples.
 */
#include "platform/audio/audio_clip.h"

#include <atomic>
#include <stdexcept>

namespace platform {
namespace {

std::uint64_t NextClipId() {
    // Relaxed order is enough, since the numbers only have to differ.
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

} // namespace

std::shared_ptr<const AudioClip> AudioClip::Load(const std::filesystem::path& file) {
    return std::make_shared<const AudioClip>(file.stem().string(), ReadWav(file));
}

AudioClip::AudioClip(std::string name, PcmSound sound)
    : name_(std::move(name)), sound_(std::move(sound)), id_(NextClipId()) {
    // Channels are tested first, so the modulo cannot divide by zero. Three samples in stereo are
    // refused as a frame and a half.
    if (sound_.channels < 1 || sound_.channels > 2 || sound_.sampleRate <= 0 ||
        sound_.samples.size() % static_cast<std::size_t>(sound_.channels) != 0) {
        throw std::invalid_argument("AudioClip '" + name_ + "': needs 1 or 2 channels, a positive rate and whole frames");
    }
}

} // namespace platform
