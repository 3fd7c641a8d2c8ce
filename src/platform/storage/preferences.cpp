/*
 * Holds typed entries in memory and tracks what is on disk with three counters: a real change
 * raises version_, a handover to the writer copies it to handedVersion_, and a successful write
 * brings savedVersion_ up. Background results arrive only when CollectOutcome polls for them, so
 * warnings come out on the calling thread. Load remembers the text and keys it read, which lets a
 * getter tell a damaged file value from a type set during this run.
 */
#include "platform/storage/preferences.h"

#include "platform/storage/safe_file.h"
#include "platform/storage/storage_error.h"

#include <cstring>
#include <stdexcept>
#include <type_traits>

namespace platform {
namespace {

void RequireUtf8(std::string_view what, std::string_view key, std::string_view text) {
    // A key that is itself invalid is shown as "?", which keeps the message valid UTF-8.
    if (!IsValidUtf8(text))
        throw std::invalid_argument("preference \"" + std::string(IsValidUtf8(key) ? key : "?") + "\": the " +
                                    std::string(what) + " is not valid UTF-8");
}

// Bitwise, so that setting NaN again counts as unchanged too.
bool SameValue(const PrefValue& a, const PrefValue& b) {
    if (a.index() != b.index()) return false;
    // The index check above guarantees that b holds a float too. By bits 0.0f and -0.0f differ, so
    // swapping one for the other counts as a change.
    if (const float* x = std::get_if<float>(&a)) return std::memcmp(x, &std::get<float>(b), sizeof(float)) == 0;
    return a == b;
}

} // namespace

Preferences::Preferences(std::filesystem::path file, WarningSink warn) : file_(std::move(file)), warn_(std::move(warn)) {
    Load();
}

Preferences::~Preferences() {
    try {
        // An exception leaving a destructor would end the process, so a failed last save is turned
        // into a warning.
        Save();
    } catch (const std::exception& error) {
        ReportFailure(error.what(), true);
    }
}

void Preferences::Load() {
    std::optional<std::string> text = ReadFileIfPresent(file_);
    if (!text) return;
    try {
        // Parsing comes first: if it throws, the loaded text and keys stay empty and the store has
        // nothing in it.
        entries_ = ParsePrefs(*text);
        loadedText_ = std::move(*text);
        for (const auto& entry : entries_) asLoaded_.insert(entry.first);
    } catch (const PrefsFormatError& error) {
        // With the damaged file moved away, the next save cannot overwrite its content.
        std::filesystem::path aside = MoveAside(file_);
        warn_(file_.string() + ": " + error.what() + "; moved aside to " + aside.filename().string() +
              " and starting from defaults");
    }
}

namespace {

template <class T> const char* TypeName() {
    if constexpr (std::is_same_v<T, int>) return "an int";
    else if constexpr (std::is_same_v<T, float>) return "a float";
    else return "a string";
}

const char* TypeOf(const PrefValue& value) {
    return std::holds_alternative<int>(value) ? TypeName<int>() : std::holds_alternative<float>(value) ? TypeName<float>() : TypeName<std::string>();
}

} // namespace

template <class T> const T* Preferences::Find(std::string_view key) const {
    auto entry = entries_.find(key);
    if (entry == entries_.end()) return nullptr;
    const T* value = std::get_if<T>(&entry->second);
    // Only a key untouched since loading is reported, and once. A mismatch with a value set in
    // this run just yields the fallback.
    if (!value && asLoaded_.contains(key) && !reportedTypes_.contains(key))
        ReportWrongType(entry->first, entry->second, TypeName<T>());
    return value;
}

void Preferences::ReportWrongType(const std::string& key, const PrefValue& found, const char* expected) const {
    reportedTypes_.insert(key);
    std::string kept;
    if (keptCopy_.empty()) {
        try {
            // Made from the text in memory, because a save may have rewritten the file since. If
            // this fails, keptCopy_ stays empty and the next damaged key tries again.
            keptCopy_ = KeepCopy(file_, loadedText_).filename().string();
        } catch (const std::exception& error) {
            kept = "; no copy of the file could be kept: " + std::string(error.what());
        }
    }
    if (!keptCopy_.empty()) kept = "; a copy of the file is kept as " + keptCopy_;
    warn_(file_.string() + ": \"" + key + "\" holds " + TypeOf(found) + " where " + expected +
          " is expected, so its default is used" + kept);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Preferences::Put(std::string_view key, PrefValue value) {
    RequireUtf8("key", key, key);
    // Done before the comparison below, since even setting an equal value means the caller has now
    // chosen this type.
    if (auto loaded = asLoaded_.find(key); loaded != asLoaded_.end()) asLoaded_.erase(loaded);
    auto entry = entries_.find(key);
    if (entry == entries_.end()) {
        entries_.emplace(std::string(key), std::move(value));
    } else {
        if (SameValue(entry->second, value)) return;
        entry->second = std::move(value);
    }
    Changed();
}

void Preferences::SetInt(std::string_view key, int value) { Put(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Put(key, value); }

void Preferences::SetString(std::string_view key, std::string_view value) {
    RequireUtf8("text", key, value);
    Put(key, std::string(value));
}

bool Preferences::HasKey(std::string_view key) const { return entries_.find(key) != entries_.end(); }

void Preferences::DeleteKey(std::string_view key) {
    auto entry = entries_.find(key);
    if (entry == entries_.end()) return;
    // Must precede the erase below, which destroys the key that entry->first refers to.
    asLoaded_.erase(entry->first);
    entries_.erase(entry);
    Changed();
}

void Preferences::DeleteAll() {
    if (entries_.empty()) return;
    asLoaded_.clear();
    entries_.clear();
    Changed();
}

void Preferences::Save() {
    // Both writes use one temporary file, so the background one must be over first.
    WaitForSaves();
    // The background write just waited for may already have saved everything.
    if (!HasUnsavedChanges()) return;
    // If this throws, the counters keep their values and the changes still count as unsaved.
    WriteFileAtomically(file_, FormatPrefs(entries_));
    savedVersion_ = handedVersion_ = version_;
    reportedFailure_.clear();
}

void Preferences::SaveInBackground() {
    CollectOutcome();
    // With version_ and handedVersion_ at 5 and savedVersion_ at 3, write 5 is still under way or
    // has failed, so nothing is queued. The next change makes version_ 6 and gets through.
    if (version_ == savedVersion_ || version_ == handedVersion_) return;
    if (!writer_) writer_ = std::make_unique<BackgroundWriter>(file_);
    // The lambda owns a copy of the entries taken on this thread, so later sets cannot disturb the
    // formatting on the writer's thread.
    writer_->Write(version_, [entries = entries_] { return FormatPrefs(entries); });
    handedVersion_ = version_;
}

void Preferences::WaitForSaves() {
    if (!writer_) return;
    writer_->Wait();
    CollectOutcome();
}

void Preferences::CollectOutcome() {
    if (!writer_) return;
    std::optional<BackgroundWriter::Outcome> outcome = writer_->TakeOutcome();
    if (!outcome) return;
    if (!outcome->error.empty()) {
        if (outcome->version > savedVersion_) ReportFailure(outcome->error, false);
        return;
    }
    // Takes the number that was written, not version_: if 5 reached the disk after a set made it
    // 6, change 6 remains unsaved.
    if (outcome->version > savedVersion_) savedVersion_ = outcome->version;
    // After a success, the same error is news again and will be warned about.
    reportedFailure_.clear();
}

void Preferences::ReportFailure(const std::string& error, bool closing) {
    if (error == reportedFailure_) return;
    reportedFailure_ = error;
    warn_("preferences not saved: " + error +
          (closing ? std::string() : "; the changes are kept and written again at the next save"));
}

} // namespace platform
