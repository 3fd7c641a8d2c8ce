// Two processes on one data folder: the lock and the sweep of what killed writers left.
#include "platform/storage/folder_lock.h"

#include "platform/storage/safe_file.h"
#include "platform/storage/storage.h"
#include "temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using platform::DataFolder;
using platform::FolderInUseError;
using platform::FolderLock;
using storage_test::TempFolder;
using testing::HasSubstr;

// Passed where no warning is expected; any warning fails the test and shows its text.
void NoWarning(std::string_view message) { ADD_FAILURE() << message; }

// A child process that owns the folder until it is killed.
class OtherOwner {
public:
    // Forks a child that takes the lock and reports through a pipe with one byte. The parent's
    // read blocks until that byte arrives or the child ends, so the outcome is settled when the
    // constructor returns.
    explicit OtherOwner(const std::filesystem::path& folder) {
        int ready[2];
        if (::pipe(ready) != 0) throw std::runtime_error("pipe failed");
        pid_ = ::fork();
        if (pid_ < 0) throw std::runtime_error("fork failed");
        if (pid_ == 0) {
            ::close(ready[0]);
            // The child must not return into the test runner, so every path out of it ends in
            // _exit. If the lock throws, no byte is written, the pipe closes and the parent sees
            // the folder as not held.
            try {
                FolderLock lock(DataFolder(folder), [](std::string_view) {});
                char held = lock.Held() ? 1 : 0;
                if (::write(ready[1], &held, 1) != 1) ::_exit(4);
                // Keeps the lock object alive on the child's stack until the process is killed.
                for (;;) ::pause();
            } catch (...) {
                ::_exit(3);
            }
        }
        ::close(ready[1]);
        char held = 0;
        held_ = ::read(ready[0], &held, 1) == 1 && held == 1;
        ::close(ready[0]);
    }
    ~OtherOwner() { Kill(); }
    OtherOwner(const OtherOwner&) = delete;
    OtherOwner& operator=(const OtherOwner&) = delete;

    bool Held() const { return held_; }
    pid_t Pid() const { return pid_; }
    // The way a crash ends it: no destructor, no clean-up of its own.
    void Kill() {
        // Makes a second call harmless, such as the destructor after an explicit Kill. It also
        // matters because kill with a pid of -1 would signal every process this user may signal.
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        // Waits until the child is really gone, so the caller can take the lock straight away. An
        // interrupted wait is repeated.
        while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {}
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    bool held_ = false;
};

TEST(FolderLock, ASecondOwnerIsRefusedUntilTheFirstIsGoneHoweverItEnded) {
    TempFolder dir;
    OtherOwner other(dir.Path());
    ASSERT_TRUE(other.Held());
    try {
        FolderLock mine(DataFolder(dir.Path()), NoWarning);
        FAIL() << "two owners of one folder";
    } catch (const FolderInUseError& error) {
        EXPECT_THAT(error.what(), HasSubstr(dir.Path().string() + ": already in use by another copy of the game"));
        EXPECT_THAT(error.what(), HasSubstr("(process " + std::to_string(other.Pid()) + ")"));
    }
    // The game's own way in says the same.
    EXPECT_THROW(platform::storage::Open(DataFolder(dir.Path()), NoWarning), FolderInUseError);
    // A refused Open must leave no half-opened store behind.
    EXPECT_FALSE(platform::storage::IsOpen());

    other.Kill();
    FolderLock mine(DataFolder(dir.Path()), NoWarning);
    EXPECT_TRUE(mine.Held());
}

// The lock shuts out other processes, not a second Open in the same one. A single Close then
// suffices, since the folder can be locked again afterwards.
TEST(FolderLock, TheOwnerCanReopenItsOwnFolder) {
    TempFolder dir;
    platform::storage::Open(DataFolder(dir.Path()), NoWarning);
    platform::storage::Open(DataFolder(dir.Path()), NoWarning);
    platform::storage::Close();
    { FolderLock again(DataFolder(dir.Path()), NoWarning); }
    FolderLock afterRelease(DataFolder(dir.Path()), NoWarning);
    EXPECT_TRUE(afterRelease.Held());
}

// A pid that no process has any more: a child that has ended and been reaped.
pid_t GonePid() {
    pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    // Until it is reaped, an ended child still occupies its pid and would look alive.
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {}
    return child;
}

TEST(StaleTemporaries, OnlyThoseOfGoneProcessesAreSwept) {
    TempFolder dir;
    const std::string gone = std::to_string(GonePid());
    // The process that started the test is running and is not this one, so it stands for another
    // live writer.
    const std::string alive = std::to_string(::getppid());
    const std::string mine = std::to_string(::getpid());
    // Besides the live owners, two names are kept for their form: "12ab" is not a whole number,
    // and ".tmp-" has no file name before it.
    for (const std::string& name : std::vector<std::string>{"prefs.json.tmp-" + gone, "device_id.tmp-" + gone, "prefs.json.tmp-" + alive,
                                    "prefs.json.tmp-" + mine, "prefs.json.tmp-12ab", "prefs.json", ".tmp-" + gone})
        dir.Write(name, "x");
    std::filesystem::create_directory(dir / ("notes.tmp-" + gone));  // not a file a writer makes

    std::vector<std::string> removed = platform::RemoveStaleTemporaries(dir.Path());
    std::sort(removed.begin(), removed.end());
    EXPECT_EQ(removed, (std::vector<std::string>{"device_id.tmp-" + gone, "prefs.json.tmp-" + gone}));
    std::vector<std::string> kept = {".tmp-" + gone, "notes.tmp-" + gone, "prefs.json", "prefs.json.tmp-12ab",
                                     "prefs.json.tmp-" + alive, "prefs.json.tmp-" + mine};
    // Where the pids fall in text order changes from run to run, so the expected list is sorted
    // before comparing.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(dir.Names(), kept);
}

TEST(StaleTemporaries, OpeningTheStoreSweepsThem) {
    TempFolder dir;
    const std::string stale = "prefs.json.tmp-" + std::to_string(GonePid());
    // Content cut off midway, as a writer killed during a save would leave it.
    dir.Write(stale, "{\"half\": ");
    platform::storage::Open(DataFolder(dir.Path()), NoWarning);
    platform::storage::Close();
    EXPECT_FALSE(std::filesystem::exists(dir / stale));
}

} // namespace
