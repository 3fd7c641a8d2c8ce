/*
 * Writes the requested location into the save the first time the loader announces a load, then
 * ignores later announcements. The handler captures this, so the destructor has to unsubscribe it.
 */
#include "app/start_location.h"

#include <string>

#include "platform/log/console.h"
#include "platform/scene/world.h"
#include "platform/storage/storage_error.h"
#include "shell/level/level_loader.h"
#include "shell/save/save_box_loader.h"

namespace app {

StartLocation::StartLocation(platform::World& world, int location) : location_(location) {
    loader_ = world.FindFirst<Corvane::LevelLoader>();
    if (!loader_) {
        platform::console::Warning("--location: no level loader in the boot scene; the level starts at its first location");
        return;
    }
    loading_ = loader_->EventBeginLoading.Add([this](const std::string&, float) {
        if (saved_) return;
        // Set before the write, so a failed save is not retried on a later level.
        saved_ = true;
        // The whole box is loaded first so that writing it back changes only the location.
        Corvane::SaveBox box = Corvane::SaveBoxLoader::Load();
        box.indLocation = location_;
        try {
            Corvane::SaveBoxLoader::Write(box);
        } catch (const platform::StorageError& error) {
            platform::console::Error(std::string("--location: can't save the start location: ") + error.what());
        }
    });
}

StartLocation::~StartLocation() {
    if (loader_) loader_->EventBeginLoading.Remove(loading_);
}

} // namespace app
