/*
 * Reads whole files, replaces them atomically and sets damaged ones aside, using POSIX calls
 * directly. A replacement is written to a temporary file, flushed, closed and renamed over the
 * target, and then the folder is flushed; that order is what makes it survive a crash. The
 * temporary's name carries the writer's pid, which the sweep later reads back to tell whether the
 * writer is gone. Copies of damaged files take the same atomic path under a fresh name.
 */
#include "platform/storage/safe_file.h"

#include "platform/storage/storage_error.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// Shared by the writer and the sweep; after a change, temporaries left under the old mark are no
// longer recognised.
constexpr const char* kTemporaryMark = ".tmp-";

// Closes the descriptor on every path out of a function.
class FileDescriptor {
public:
    // Takes ownership of fd. A negative value is allowed, so the result of open can be wrapped
    // before it is checked.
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
        // Cleared even when close fails, so the destructor cannot close the number again after it
        // may have been reused for another file.
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

void WriteAll(int fd, std::string_view bytes, const std::filesystem::path& file) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            // A signal arrived before any byte was taken, so the same bytes are tried again.
            if (errno == EINTR) continue;
            ThrowOsError(file, "cannot write", errno);
        }
        // write may take only part: if it accepts 4096 of 10000 bytes, the next pass starts at the
        // remaining 5904.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void SyncFolder(const std::filesystem::path& folder) {
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() < 0) ThrowOsError(folder, "cannot open the folder to flush it", errno);
    if (::fsync(fd.Get()) != 0) ThrowOsError(folder, "cannot flush the folder", errno);
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    // A bare name such as "prefs.json" has an empty parent path, which cannot be opened, so the
    // current folder stands in.
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

} // namespace

std::optional<std::string> ReadFileIfPresent(const std::filesystem::path& file) {
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) {
        // Also the answer when a folder along the path is missing. An existing empty file gives an
        // empty string instead.
        if (errno == ENOENT) return std::nullopt;
        ThrowOsError(file, "cannot open for reading", errno);
    }
    std::string content;
    char buffer[16384];
    for (;;) {
        ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            // A folder in the file's place is caught here, since opening it for reading succeeds
            // and only read refuses.
            ThrowOsError(file, "cannot read", errno);
        }
        if (got == 0) break;
        content.append(buffer, static_cast<std::size_t>(got));
    }
    return content;
}

void WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
    // The pid keeps two processes sharing a data folder from writing into one temporary file,
    // and tells a stale one from one still being written.
    std::filesystem::path temporary = target;
    // Added to the full path, as in "prefs.json.tmp-4242", so both names share a folder and the
    // rename stays within one file system. Two threads writing the same target would share this
    // name, so such writes must not overlap.
    temporary += kTemporaryMark + std::to_string(::getpid());

    FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.Get() < 0) ThrowOsError(target, "cannot create the temporary file " + temporary.string(), errno);
    try {
        WriteAll(fd.Get(), bytes, temporary);
        // Must come before the rename; otherwise the new name could reach the disk ahead of the
        // data, and a power cut would leave a truncated file.
        if (::fsync(fd.Get()) != 0) ThrowOsError(temporary, "cannot flush", errno);
        if (fd.Close() != 0) ThrowOsError(temporary, "cannot close", errno);
        if (::rename(temporary.c_str(), target.c_str()) != 0) ThrowOsError(target, "cannot replace", errno);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    // Outside the try block because after the rename there is no temporary file left to remove.
    SyncFolder(FolderOf(target));
}

std::vector<std::string> RemoveStaleTemporaries(const std::filesystem::path& folder) {
    std::vector<std::string> removed;
    std::error_code error;
    // The error-code overloads keep this from throwing when the folder cannot be listed; the loop
    // just ends with what was removed so far.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        // Searches from the end because the target's own name may contain the mark as well.
        const std::size_t mark = name.rfind(kTemporaryMark);
        if (mark == std::string::npos || mark == 0) continue;
        const std::string digits = name.substr(mark + std::strlen(kTemporaryMark));
        // Nine digits at most keep the number within a 32-bit pid, and with the other tests they
        // ensure that stol cannot throw.
        if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) continue;
        const pid_t pid = static_cast<pid_t>(std::stol(digits));
        // This process has written nothing yet, and its own next write reuses the name anyway.
        if (pid <= 0 || pid == ::getpid()) continue;
        // Signal 0 delivers nothing and only asks whether the process exists. If the pid now
        // belongs to an unrelated process, the file stays for a later sweep. A pid of 0 would
        // address this process's own group, hence the test above.
        if (::kill(pid, 0) == 0 || errno != ESRCH) continue;  // alive, or someone else's
        struct stat info {};
        // lstat looks at the entry itself, so a symbolic link is left alone whatever it points to.
        if (::lstat(it->path().c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        if (::unlink(it->path().c_str()) == 0) removed.push_back(name);
    }
    return removed;
}

namespace {

// "<name>.corrupt-<UTC date>-<time>", with a counter when that is taken.
std::filesystem::path AsideName(const std::filesystem::path& file) {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);

    std::filesystem::path base = file;
    base += std::string(".corrupt-") + stamp;
    std::filesystem::path aside = base;
    struct stat info {};
    // lstat also counts a dangling link as taken. The first name has no counter, so a second file
    // in the same second ends in "-2".
    for (int counter = 2; ::lstat(aside.c_str(), &info) == 0; ++counter) {
        // Starts again from the base so that counters do not pile up as "-2-3".
        aside = base;
        aside += "-" + std::to_string(counter);
    }
    return aside;
}

} // namespace

std::filesystem::path MoveAside(const std::filesystem::path& file) {
    std::filesystem::path aside = AsideName(file);
    if (::rename(file.c_str(), aside.c_str()) != 0)
        ThrowOsError(file, "cannot move the damaged file aside to " + aside.string(), errno);
    return aside;
}

std::filesystem::path KeepCopy(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::path copy = AsideName(file);
    WriteFileAtomically(copy, bytes);
    return copy;
}

} // namespace platform
