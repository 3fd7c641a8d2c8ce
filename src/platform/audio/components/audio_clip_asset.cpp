/*
 * Wraps loaded sound clips as assets and turns the clip reader's failures into the data module's
 * load errors.
 */
#include "platform/audio/components/audio_clip_asset.h"

#include <string>

#include "platform/audio/audio_error.h"
#include "platform/data/data_file_error.h"
#include "platform/data/resources.h"

namespace platform {

// The clip must not be null. Its name is read through clip_ because the parameter has already been
// moved from.
AudioClipAsset::AudioClipAsset(std::shared_ptr<const AudioClip> clip) : clip_(std::move(clip)) {
    SetName(clip_->Name());
}

void AddAudioLoaders(Resources& resources) {
    resources.AddLoader(".wav", [](const std::filesystem::path& file, const std::string& shownName) -> std::shared_ptr<Asset> {
        try {
            return std::make_shared<AudioClipAsset>(AudioClip::Load(file));
        } catch (const AudioError& error) {
            // The reader names the absolute path; messages name files below the assets folder.
            std::string reason = error.what();
            const std::string prefix = error.File().string() + ": ";
            // Cut only at the very start: "<path>: reason" becomes "reason", and other text passes
            // whole.
            if (reason.compare(0, prefix.size(), prefix) == 0) reason.erase(0, prefix.size());
            throw DataFileError(shownName, "", reason);
        }
    });
}

} // namespace platform
