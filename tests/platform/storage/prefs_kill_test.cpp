// A writer killed at any moment must leave a whole earlier state: never a half file, never an
// empty one, never an older state than one it had already reported saved.
#include "platform/storage/preferences.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using platform::Preferences;

// Every entry follows from "counter", so any mix of two states shows.
void WriteState(Preferences& prefs, int counter) {
    prefs.SetInt("counter", counter);
    prefs.SetFloat("half", static_cast<float>(counter) * 0.5f);
    prefs.SetString("text", std::string(static_cast<std::size_t>(counter % 3000), static_cast<char>('a' + counter % 26)));
    prefs.SetInt("key" + std::to_string(counter % 50), counter);
}

void ExpectWholeState(const Preferences& prefs, int counter) {
    EXPECT_EQ(prefs.GetFloat("half", -1.0f), static_cast<float>(counter) * 0.5f);
    EXPECT_EQ(prefs.GetString("text", "missing"),
              std::string(static_cast<std::size_t>(counter % 3000), static_cast<char>('a' + counter % 26)));
    EXPECT_EQ(prefs.GetInt("key" + std::to_string(counter % 50), -1), counter);
}

// The child: continue from the file, report the first saved counter through the pipe, then write
// until killed, the way the game does (in the background) or directly.
[[noreturn]] void RunWriter(const std::filesystem::path& file, int reportFd, bool background) {
    Preferences prefs(file, [](std::string_view) { ::_exit(3); });
    int counter = prefs.GetInt("counter");
    for (int round = 0; round < 10'000'000; ++round) {
        WriteState(prefs, ++counter);
        if (background) {
            prefs.SaveInBackground();
            if (round == 0) prefs.WaitForSaves();
        } else {
            prefs.Save();
        }
        if (round == 0 && ::write(reportFd, &counter, sizeof counter) != sizeof counter) ::_exit(4);
    }
    ::_exit(0);
}

// Kills and reaps the child however the round ends, so a failed assertion leaves no writer behind.
class Child {
public:
    explicit Child(pid_t pid) : pid_(pid) {}
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() {
        if (pid_ > 0) KillAndReap();
    }
    // The wait status.
    int KillAndReap() {
        ::kill(pid_, SIGKILL);
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {}
        pid_ = -1;
        return status;
    }

private:
    pid_t pid_;
};

TEST(PreferencesUnderKill, AlwaysLeavesAWholeEarlierState) {
    storage_test::TempFolder dir;
    const std::filesystem::path file = dir / "prefs.json";
    {
        Preferences first(file);
        WriteState(first, 0);
    }
    std::mt19937 random(20240601);
    int committed = 0;
    for (int round = 0; round < 200; ++round) {
        int report[2];
        ASSERT_EQ(::pipe(report), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(report[0]);
            RunWriter(file, report[1], round % 2 == 1);
        }
        Child writer(child);
        ::close(report[1]);
        int reported = 0;
        ASSERT_EQ(::read(report[0], &reported, sizeof reported), static_cast<ssize_t>(sizeof reported))
            << "the writer died before its first save, round " << round;
        ::close(report[0]);

        // Up to 2 ms more of writing; a delay of 0 kills right after the first save.
        ::usleep(static_cast<useconds_t>(random() % 2000));
        int status = writer.KillAndReap();
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, round " << round;

        std::vector<std::string> warnings;
        Preferences after(file, [&](std::string_view m) { warnings.emplace_back(m); });
        ASSERT_TRUE(warnings.empty()) << "round " << round << ": " << warnings.front();
        int counter = after.GetInt("counter", -1);
        ASSERT_GE(counter, reported) << "a reported save was lost, round " << round;
        ExpectWholeState(after, counter);
        if (testing::Test::HasFailure()) FAIL() << "round " << round << ", counter " << counter;
        committed = counter;
    }
    EXPECT_GE(committed, 200);
}

} // namespace
