#pragma once
// A fresh folder named "assets" under the system's temporary folder, removed afterwards, for
// tests that read data files the way the game does.
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace test_support {

class TempAssets {
public:
    TempAssets() {
        static std::mt19937_64 names{std::random_device{}()};
        base_ = std::filesystem::temp_directory_path() / ("corvane-assets-" + std::to_string(names()));
        root_ = base_ / "assets";
        std::filesystem::create_directories(root_);
    }
    ~TempAssets() {
        std::error_code ignored;
        std::filesystem::remove_all(base_, ignored);
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    const std::filesystem::path& Root() const { return root_; }
    // The folder the assets folder is in, for files that must lie outside it.
    const std::filesystem::path& Outside() const { return base_; }

    void Write(const std::string& file, const std::string& text) const {
        const std::filesystem::path path = root_ / file;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

private:
    std::filesystem::path base_;
    std::filesystem::path root_;
};

} // namespace test_support
