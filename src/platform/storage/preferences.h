#pragma once
// Typed key-value preferences kept in one file (see prefs_format.h for its layout).
//
// Sets change the store in memory; a save writes the whole file crash-safely when anything
// changed. The game saves in the background (SaveInBackground), at once for progress and at the
// end of every frame for the rest (storage::FlushPending), so a batch of sets in one frame costs
// one write, a set that leaves the value as it was costs none, and no frame waits on the disk.
#include "platform/storage/background_writer.h"
#include "platform/storage/prefs_format.h"
#include "platform/storage/warning_sink.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace platform {

class Preferences {
public:
    // Reads `file` when it exists; a missing file is an empty store. A file that is not JSON or
    // not of the expected shape is moved aside with a warning naming it and what was wrong, and
    // the store starts empty. A file that cannot be read at all throws StorageError.
    explicit Preferences(std::filesystem::path file, WarningSink warn = ConsoleWarnings());
    // Waits for a background write in progress, then writes what is still unsaved; a failure
    // here becomes a warning.
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // Each getter returns `fallback` when the key is absent or holds another type. An entry of
    // another type that came from the file is a damaged value: the first read of it warns,
    // naming the key, and a copy of the file as it was read is kept beside it (once per run,
    // "<file>.corrupt-<UTC date>-<time>"); the other entries are used as they are.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    // A set replaces the entry whatever its type was. Keys and texts must be valid UTF-8
    // (std::invalid_argument otherwise).
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file now when something is not saved yet, after any background write. Throws
    // StorageError; the changes then stay pending for the next try.
    void Save();
    // Hands the whole store to the background writer when it changed since it was last handed
    // over, and returns at once; never throws. A write that fails is reported once through the
    // warning sink (by a later call on this thread), the changes stay in memory, and the next
    // save writes them again; a failure alone does not start a retry at every frame.
    void SaveInBackground();
    // Returns once the background writes are on disk (or failed, which is then reported).
    void WaitForSaves();
    // True while a change is not known to be on disk: pending, being written or failed.
    bool HasUnsavedChanges() const { return savedVersion_ != version_; }

    const std::filesystem::path& File() const { return file_; }

private:
    void Load();
    void Put(std::string_view key, PrefValue value);
    void Changed() { ++version_; }
    template <class T> const T* Find(std::string_view key) const;
    void ReportWrongType(const std::string& key, const PrefValue& found, const char* expected) const;
    // Takes in the background writer's latest outcome.
    void CollectOutcome();
    // Once per distinct failure; `closing` leaves out the promise of a next try.
    void ReportFailure(const std::string& error, bool closing);

    std::filesystem::path file_;
    WarningSink warn_;
    PrefEntries entries_;
    // The file as read, and the keys still holding what it had, to judge and keep a wrong type.
    std::string loadedText_;
    std::set<std::string, std::less<>> asLoaded_;
    mutable std::set<std::string, std::less<>> reportedTypes_;
    mutable std::string keptCopy_;  // the copy's file name once made
    // Every change counts up; what is on disk and what was last handed over are known by count.
    std::uint64_t version_ = 0;
    std::uint64_t savedVersion_ = 0;
    std::uint64_t handedVersion_ = 0;
    std::string reportedFailure_;  // the last failure warned about, so it is said once
    std::unique_ptr<BackgroundWriter> writer_;  // made by the first background save
};

} // namespace platform
