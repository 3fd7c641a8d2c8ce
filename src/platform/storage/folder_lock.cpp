#include "platform/storage/folder_lock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace platform {
namespace {

// The owner's process id as it wrote it, or "" when there is none to show.
std::string OwnerOf(int fd) {
    char text[32] = {};
    ssize_t got = ::pread(fd, text, sizeof text - 1, 0);
    if (got <= 0) return {};
    std::string owner(text, static_cast<std::size_t>(got));
    while (!owner.empty() && (owner.back() == '\n' || owner.back() == ' ')) owner.pop_back();
    if (owner.empty() || owner.find_first_not_of("0123456789") != std::string::npos) return {};
    return owner;
}

void RecordOwner(int fd) {
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Only there to name the owner in the other copy's message, so a failure changes nothing.
    if (::ftruncate(fd, 0) == 0 && ::pwrite(fd, pid.data(), pid.size(), 0) < 0) {}
}

} // namespace

FolderLock::FolderLock(const DataFolder& folder, const WarningSink& warn) {
    const std::filesystem::path file = folder.Resolve(kLockFile);
    bool onFile = true;
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        // A folder that takes no files (read-only, say) can still be locked itself.
        onFile = false;
        fd = ::open(folder.Root().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    if (fd < 0) {
        warn(folder.Root().string() + ": cannot lock the data folder (" + std::strerror(errno) +
             "); another copy of the game could overwrite its progress");
        return;
    }
    int result;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        const int error = errno;
        const std::string owner = onFile ? OwnerOf(fd) : std::string();
        ::close(fd);
        if (error == EWOULDBLOCK)
            throw FolderInUseError(folder.Root(), "already in use by another copy of the game" +
                                                      (owner.empty() ? std::string() : " (process " + owner + ")") +
                                                      "; only one copy at a time can use a data folder");
        warn(folder.Root().string() + ": cannot lock the data folder (" + std::strerror(error) +
             "); another copy of the game could overwrite its progress");
        return;
    }
    if (onFile) RecordOwner(fd);
    fd_ = fd;
}

FolderLock::FolderLock(FolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FolderLock::~FolderLock() {
    // Closing the last descriptor drops the lock; the file stays for the next owner.
    if (fd_ >= 0) ::close(fd_);
}

} // namespace platform
