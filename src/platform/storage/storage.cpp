#include "platform/storage/storage.h"

#include "platform/storage/folder_lock.h"
#include "platform/storage/safe_file.h"

#include <memory>
#include <stdexcept>

namespace platform::storage {
namespace {

// The folder becomes this process's before anything in it is read, so leftovers of earlier
// owners can be told apart and swept.
FolderLock TakeFolder(const DataFolder& folder, const WarningSink& warn) {
    FolderLock lock(folder, warn);
    RemoveStaleTemporaries(folder.Root());
    return lock;
}

struct Store {
    Store(DataFolder chosen, WarningSink warn)
        : folder(chosen), lock(TakeFolder(chosen, warn)), files(chosen), device(chosen, warn),
          prefs(chosen.Resolve(kPreferencesFile), warn) {}

    DataFolder folder;
    FolderLock lock;
    Files files;
    DeviceInfo device;
    Preferences prefs;
};

std::unique_ptr<Store>& Current() {
    static std::unique_ptr<Store> store;
    return store;
}

Store& Require() {
    if (!Current()) throw std::logic_error("the data folder has not been opened yet (platform::storage::Open)");
    return *Current();
}

} // namespace

void Open(DataFolder folder, WarningSink warn) {
    // The old store's destructor saves what it had pending, turning a failure into a warning.
    Current().reset();
    Current() = std::make_unique<Store>(std::move(folder), std::move(warn));
}

bool IsOpen() { return Current() != nullptr; }

void Close() {
    if (!Current()) return;
    // Saving here rather than in the destructor lets a failure reach the caller.
    Current()->prefs.Save();
    Current().reset();
}

const DataFolder& Folder() { return Require().folder; }
Preferences& Prefs() { return Require().prefs; }
Files& DataFiles() { return Require().files; }
DeviceInfo& Device() { return Require().device; }

void FlushPending() {
    if (Current()) Current()->prefs.SaveInBackground();
}

} // namespace platform::storage
