/*
 * Callers may name a store or leave it out; the overloads without one pass
 * platform::storage::Prefs() on, so each load ends in the same Deserialize call and each write in
 * the same Serialize call followed by SaveInBackground.
 */
#include "shell/save/save_box_loader.h"

#include "framework/prefs/kiv_player_prefs.h"
#include "platform/storage/storage.h"

namespace Corvane {

using Kivhold::Prefs::KivPlayerPrefs;

SaveBox& SaveBoxLoader::Load(SaveBox& aSaveBox) { return Load(aSaveBox, platform::storage::Prefs()); }

SaveBox SaveBoxLoader::Load() { return Load(platform::storage::Prefs()); }

SaveBox& SaveBoxLoader::Load(SaveBox& aSaveBox, const platform::Preferences& aStore) {
    KivPlayerPrefs::Deserialize<SaveBox>(aSaveBox, aStore);
    return aSaveBox;
}

SaveBox SaveBoxLoader::Load(const platform::Preferences& aStore) {
    // Starts from the member defaults, so an empty store gives displayLevelIndex 1, not 0.
    SaveBox saveBox;
    Load(saveBox, aStore);
    return saveBox;
}

void SaveBoxLoader::Write(const SaveBox& aSaveBox) { Write(aSaveBox, platform::storage::Prefs()); }

void SaveBoxLoader::Write(const SaveBox& aSaveBox, platform::Preferences& aStore) {
    KivPlayerPrefs::Serialize<SaveBox>(aSaveBox, aStore);
    aStore.SaveInBackground();
}

} // namespace Corvane
