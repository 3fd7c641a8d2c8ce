#pragma once
// Crash-safe replacement of one file, done on a thread of its own so the caller never waits on
// the disk. Writes run one at a time in the order asked; a write asked for while another runs
// replaces the one still waiting, if any, so the newest content always lands last.
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace platform {

class BackgroundWriter {
public:
    explicit BackgroundWriter(std::filesystem::path target);
    // Finishes the write in progress and the one waiting before it returns.
    ~BackgroundWriter();
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    // Queues `content` (called on the writer's thread to make the bytes) under `version`.
    void Write(std::uint64_t version, std::function<std::string()> content);
    // Returns once nothing is waiting or being written.
    void Wait();

    struct Outcome {
        std::uint64_t version = 0;
        std::string error;  // empty when the file was written
    };
    // The outcome of the latest write that ended since the last call, if any.
    std::optional<Outcome> TakeOutcome();

private:
    struct Job {
        std::uint64_t version;
        std::function<std::string()> content;
    };
    void Run();

    std::filesystem::path target_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::optional<Job> waiting_;
    bool writing_ = false;
    bool stopping_ = false;
    std::optional<Outcome> outcome_;
    std::thread thread_;  // started by the first write
};

} // namespace platform
