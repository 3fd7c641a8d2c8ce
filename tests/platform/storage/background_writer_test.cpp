/*
 * Checks a writer that puts versioned contents into one file on its own thread: which write lands,
 * what becomes of those overtaken, and how a failure is reported. Content is passed as a function
 * that the writer calls when a write's turn comes. A test can therefore block inside that function
 * and queue more writes while the first is in flight.
 */
#include "platform/storage/background_writer.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace {

using platform::BackgroundWriter;
using storage_test::TempFolder;

// A write that holds the writer's thread until released, so the test decides what is in flight.
struct HeldWrite {
    // Can be fulfilled once, so the function returned by Content must run no more than once per
    // HeldWrite.
    std::promise<void> started;
    std::promise<void> release;
    std::shared_future<void> released{release.get_future().share()};

    std::function<std::string()> Content(std::string bytes) {
        // Captures this, so the HeldWrite has to outlive the writer; the tests declare it first
        // for that reason.
        return [this, bytes = std::move(bytes), go = released] {
            started.set_value();
            go.wait();
            return bytes;
        };
    }
};

TEST(BackgroundWriter, TheNewestWriteLandsLastAndWaitingOnesAreSkipped) {
    TempFolder dir;
    HeldWrite first;
    std::future<void> firstStarted = first.started.get_future();
    std::atomic<int> madeSecond{0};
    BackgroundWriter writer(dir / "prefs.json");
    writer.Write(1, first.Content("one"));
    // Without this wait, write 2 could replace write 1 before it began, and nothing would be in
    // flight.
    firstStarted.wait();
    writer.Write(2, [&] {
        ++madeSecond;
        return std::string("two");
    });
    writer.Write(3, [] { return std::string("three"); });
    first.release.set_value();
    writer.Wait();

    EXPECT_EQ(dir.Read("prefs.json"), "three");
    EXPECT_EQ(madeSecond, 0) << "a write replaced while waiting must not be made";
    std::optional<BackgroundWriter::Outcome> outcome = writer.TakeOutcome();
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->version, 3u);
    EXPECT_EQ(outcome->error, "");
    EXPECT_FALSE(writer.TakeOutcome()) << "an outcome is taken once";
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"prefs.json"}) << "no temporary file is left";
}

TEST(BackgroundWriter, WritesInProgressAndWaitingAtTheEndStillLand) {
    TempFolder dir;
    HeldWrite first;
    std::future<void> firstStarted = first.started.get_future();
    // Declared outside the block because it must be joined after the writer's destructor, which
    // cannot finish until this thread releases the first write.
    std::thread releaser;
    {
        BackgroundWriter writer(dir / "prefs.json");
        writer.Write(1, first.Content("one"));
        firstStarted.wait();
        writer.Write(2, [] { return std::string("two"); });
        // Released only once the destructor has begun waiting.
        releaser = std::thread([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            first.release.set_value();
        });
    }
    releaser.join();
    EXPECT_EQ(dir.Read("prefs.json"), "two");
}

TEST(BackgroundWriter, AFailureIsAnOutcomeNamingTheFile) {
    TempFolder dir;
    // The folder "missing" is never created, so the write cannot succeed.
    BackgroundWriter writer(dir / "missing" / "prefs.json");
    writer.Write(7, [] { return std::string("x"); });
    writer.Wait();
    std::optional<BackgroundWriter::Outcome> outcome = writer.TakeOutcome();
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->version, 7u);
    EXPECT_NE(outcome->error.find((dir / "missing" / "prefs.json").string()), std::string::npos) << outcome->error;
}

} // namespace
