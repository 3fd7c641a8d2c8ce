#pragma once
// Typed key-value preferences kept in one file (see prefs_format.h for its layout).
//
// Sets change the store in memory; Save() writes the whole file crash-safely when anything
// changed. The frame loop also flushes at the end of every frame (storage::FlushPending), so a
// batch of sets in one frame costs one write, and a set that leaves the value as it was costs none.
#include "platform/storage/prefs_format.h"
#include "platform/storage/warning_sink.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

class Preferences {
public:
    // Reads `file` when it exists; a missing file is an empty store. A file that is not JSON or
    // not of the expected shape is moved aside with a warning naming it and what was wrong, and
    // the store starts empty. A file that cannot be read at all throws StorageError.
    explicit Preferences(std::filesystem::path file, WarningSink warn = ConsoleWarnings());
    // Writes pending changes; a failure here becomes a warning.
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // Each getter returns `fallback` when the key is absent or holds another type.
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

    // Writes the file when something changed since the last write. Throws StorageError; the
    // changes then stay pending for the next try.
    void Save();
    bool HasUnsavedChanges() const { return dirty_; }

    const std::filesystem::path& File() const { return file_; }

private:
    void Load();
    void Put(std::string_view key, PrefValue value);
    template <class T> const T* Find(std::string_view key) const;

    std::filesystem::path file_;
    WarningSink warn_;
    PrefEntries entries_;
    bool dirty_ = false;
};

} // namespace platform
