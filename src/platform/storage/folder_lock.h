#pragma once
// Makes one process the owner of a data folder while it runs, so that two copies of the game
// never save over each other's progress. The lock is an advisory flock on "<folder>/instance.lock"
// (on the folder itself when no file can be made there): the kernel drops it when its owner ends,
// however it ends, so a crashed game never leaves the folder locked.
#include "platform/storage/data_folder.h"
#include "platform/storage/storage_error.h"
#include "platform/storage/warning_sink.h"

namespace platform {

inline constexpr const char* kLockFile = "instance.lock";

// Another process owns the folder.
class FolderInUseError : public StorageError {
public:
    using StorageError::StorageError;
};

class FolderLock {
public:
    // Takes the folder, or throws FolderInUseError naming the folder (and the owner's process id
    // when it left one). Where the system cannot lock at all, the folder is used unlocked with a
    // warning: the game is still better played than refused.
    FolderLock(const DataFolder& folder, const WarningSink& warn);
    ~FolderLock();
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&&) = delete;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool Held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

} // namespace platform
