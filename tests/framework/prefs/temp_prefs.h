#pragma once
// A preferences store over a fresh temporary folder, removed afterwards. Reopen() drops the
// store (saving what it had) and opens a new one over the same file, as the next run would.
#include "platform/storage/preferences.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace prefs_test {

class TempPrefs {
public:
    TempPrefs() {
        std::string pattern = (std::filesystem::temp_directory_path() / "corvane-prefs-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        folder_ = pattern;
        Reopen();
    }
    ~TempPrefs() {
        store_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    TempPrefs(const TempPrefs&) = delete;
    TempPrefs& operator=(const TempPrefs&) = delete;

    platform::Preferences& Store() { return *store_; }
    const std::filesystem::path& Folder() const { return folder_; }

    void Reopen() {
        store_.reset();
        store_ = std::make_unique<platform::Preferences>(folder_ / "prefs.json",
                                                         [this](std::string_view m) { warnings.emplace_back(m); });
    }

    std::vector<std::string> warnings;

private:
    std::filesystem::path folder_;
    std::unique_ptr<platform::Preferences> store_;
};

} // namespace prefs_test
