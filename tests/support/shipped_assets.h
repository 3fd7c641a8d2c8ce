#pragma once
// The assets folder the game ships, for tests that check or load the real data files.
#include <filesystem>

namespace test_support {

inline std::filesystem::path ShippedAssets() { return std::filesystem::path(CORVANE_SOURCE_DIR) / "assets"; }

} // namespace test_support
