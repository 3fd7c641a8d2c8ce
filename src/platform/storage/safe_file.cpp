/*
 * Reads, replaces and sets aside whole files with direct POSIX calls. FileDescriptor owns each
 * open descriptor, and failures leave through ThrowOsError with the errno of the call that failed.
 * Replacement depends on its order: write, fsync, close, rename, then fsync of the folder.
 */
#include "platform/storage/safe_file.h"

#include "platform/storage/storage_error.h"

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// Closes the descriptor on every path out of a function.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int Get() const { return fd_; }
    // Closing can report a late write error, so the writer checks it.
    int Close() {
        int result = ::close(fd_);
        // Without this the destructor would close the same number again, and by then it could
        // belong to another open file.
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

void WriteAll(int fd, std::string_view bytes, const std::filesystem::path& file) {
    // write may accept fewer bytes than asked: if 10000 are offered and 4096 taken, the next round
    // offers the remaining 5904. Empty input writes nothing.
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            // A signal arrived before any byte was written, so the same bytes are offered again.
            if (errno == EINTR) continue;
            ThrowOsError(file, "cannot write", errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

// A rename changes the folder's entries, which an fsync of the file itself does not cover.
void SyncFolder(const std::filesystem::path& folder) {
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() < 0) ThrowOsError(folder, "cannot open the folder to flush it", errno);
    if (::fsync(fd.Get()) != 0) ThrowOsError(folder, "cannot flush the folder", errno);
}

// A bare "prefs.json" has an empty parent path, which open would refuse, so it maps to the current
// folder.
std::filesystem::path FolderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

} // namespace

std::optional<std::string> ReadFileIfPresent(const std::filesystem::path& file) {
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) {
        // A missing parent folder also gives ENOENT and so counts as an absent file.
        if (errno == ENOENT) return std::nullopt;
        ThrowOsError(file, "cannot open for reading", errno);
    }
    std::string content;
    char buffer[16384];
    for (;;) {
        ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            ThrowOsError(file, "cannot read", errno);
        }
        // Zero bytes means end of file. An empty file therefore returns an empty string, not
        // nullopt.
        if (got == 0) break;
        content.append(buffer, static_cast<std::size_t>(got));
    }
    return content;
}

void WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
    // The pid keeps two processes sharing a data folder from writing into one temporary file.
    std::filesystem::path temporary = target;
    // += extends the file name instead of adding a path component: with pid 123, "prefs.json"
    // becomes "prefs.json.tmp-123" beside the target.
    temporary += ".tmp-" + std::to_string(::getpid());

    FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.Get() < 0) ThrowOsError(target, "cannot create the temporary file " + temporary.string(), errno);
    try {
        WriteAll(fd.Get(), bytes, temporary);
        // The data must be on disk before the rename, or a power cut could leave the target's name
        // on incomplete content.
        if (::fsync(fd.Get()) != 0) ThrowOsError(temporary, "cannot flush", errno);
        if (fd.Close() != 0) ThrowOsError(temporary, "cannot close", errno);
        if (::rename(temporary.c_str(), target.c_str()) != 0) ThrowOsError(target, "cannot replace", errno);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    SyncFolder(FolderOf(target));
}

std::filesystem::path MoveAside(const std::filesystem::path& file) {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);

    std::filesystem::path base = file;
    base += std::string(".corrupt-") + stamp;
    std::filesystem::path aside = base;
    struct stat info {};
    // rename would silently replace an existing file, so a free name is looked for first: the
    // plain stamp, then "-2", "-3" and so on. lstat also counts a dangling symlink as taken.
    for (int counter = 2; ::lstat(aside.c_str(), &info) == 0; ++counter) {
        aside = base;
        aside += "-" + std::to_string(counter);
    }
    if (::rename(file.c_str(), aside.c_str()) != 0)
        ThrowOsError(file, "cannot move the damaged file aside to " + aside.string(), errno);
    return aside;
}

} // namespace platform
