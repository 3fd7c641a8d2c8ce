/*
 * Replaces one file from a lazily started thread. Write leaves a job in a single slot; Run takes
 * it out, makes the bytes and writes them, then stores an outcome that TakeOutcome hands over
 * once. One mutex guards the slot, flags and outcome, while wake_ rouses the thread and idle_
 * releases callers of Wait.
 */
#include "platform/storage/background_writer.h"

#include "platform/storage/safe_file.h"

#include <exception>
#include <utility>

namespace platform {

BackgroundWriter::BackgroundWriter(std::filesystem::path target) : target_(std::move(target)) {}

BackgroundWriter::~BackgroundWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
}

void BackgroundWriter::Write(std::uint64_t version, std::function<std::string()> content) {
    {
        std::lock_guard lock(mutex_);
        waiting_ = Job{version, std::move(content)};
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    }
    wake_.notify_one();
}

void BackgroundWriter::Wait() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !waiting_ && !writing_; });
}

std::optional<BackgroundWriter::Outcome> BackgroundWriter::TakeOutcome() {
    std::lock_guard lock(mutex_);
    return std::exchange(outcome_, std::nullopt);
}

void BackgroundWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        // A waiting write goes out before the thread stops, so nothing asked for is dropped at exit.
        wake_.wait(lock, [this] { return waiting_ || stopping_; });
        if (!waiting_) return;
        Job job = std::move(*waiting_);
        waiting_.reset();
        writing_ = true;
        // Making the bytes and writing them run unlocked, so Write and TakeOutcome need not wait
        // for the disk; writing_ keeps Wait blocked meanwhile.
        lock.unlock();

        Outcome outcome{job.version, {}};
        try {
            WriteFileAtomically(target_, job.content());
        } catch (const std::exception& error) {
            outcome.error = error.what();
            // An empty error means success to whoever reads the outcome, so a blank what() needs
            // some text.
            if (outcome.error.empty()) outcome.error = "unknown error";
        }

        lock.lock();
        outcome_ = std::move(outcome);
        writing_ = false;
        // A job queued during this write keeps Wait blocked until it has ended too.
        if (!waiting_) idle_.notify_all();
    }
}

} // namespace platform
