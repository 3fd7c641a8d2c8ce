#pragma once
// The process-wide store the game uses once the app has chosen the data folder. Tests build
// their own Preferences, Files and DeviceInfo over a temporary folder instead.
#include "platform/storage/data_folder.h"
#include "platform/storage/device_info.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "platform/storage/warning_sink.h"

namespace platform::storage {

inline constexpr const char* kPreferencesFile = "prefs.json";

// Takes `folder` for this process (FolderLock: throws FolderInUseError when another copy of
// the game has it), sweeps temporary files that killed writers left there, and opens
// <folder>/prefs.json and the rest over it. Opening again replaces the previous
// store, which saves what it had pending first. The store left open at exit is closed by the
// process's own teardown, so a background write in progress still completes.
void Open(DataFolder folder, WarningSink warn = ConsoleWarnings());
bool IsOpen();
// Writes pending changes and forgets the folder. When the write fails (StorageError) the store
// stays open, so nothing is lost.
void Close();

// These throw std::logic_error before Open.
const DataFolder& Folder();
Preferences& Prefs();
Files& DataFiles();
DeviceInfo& Device();

// Called by the frame loop at the end of every frame: hands the preferences set during the frame
// to the background writer in one go (Preferences::SaveInBackground). Does nothing before Open or
// when nothing changed; never throws.
void FlushPending();

} // namespace platform::storage
