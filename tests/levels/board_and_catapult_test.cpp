// A level with a drawing location and a catapult location: a tap on the board does not shoot.
// Played through the game binary with the shipped assets and a solution of taps.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "levels/game_run.h"
#include "platform/storage/temp_folder.h"
#include "support/shipped_assets.h"

namespace {

using levels_test::LevelLine;
using levels_test::RunGame;

constexpr const char* kLevel = "Draw08";
constexpr const char* kHeader =
    R"({"format":1,"seed":1,"frameTime":0.016666666666666666,"screen":[414,896],"framesFrom":"location"})";

int LevelIndex() {
    const auto levels = levels_test::ShippedLevels();
    return static_cast<int>(std::find(levels.begin(), levels.end(), kLevel) - levels.begin());
}

std::string Pointer(long frame, const char* type, double x, double y) {
    return nlohmann::json{{"frame", frame}, {"events", {{{"pointer", type}, {"x", x}, {"y", y}}}}}.dump() + "\n";
}

class BoardAndCatapult : public testing::Test {
protected:
    // The shipped assets with the level's solution replaced by `script`.
    std::string Play(const std::string& script) {
        std::filesystem::copy(test_support::ShippedAssets(), folder_.Path() / "assets", std::filesystem::copy_options::recursive);
        std::ofstream(folder_.Path() / "assets" / "levels" / (std::string(kLevel) + ".solution.json")) << kHeader << "\n" << script;
        storage_test::TempFolder data;
        return RunGame(folder_.Path() / "assets", "--autoplay --levels 1 --level " + std::to_string(index) +
                                                      " --data-dir '" + data.Path().string() + "'")
            .output;
    }

    const int index = LevelIndex();
    storage_test::TempFolder folder_;
};

// Taps on the board lay nothing and shoot nothing: the level still waits 30 s later.
TEST_F(BoardAndCatapult, TapsOnTheBoardDoNotShoot) {
    std::string script = R"({"location":0})" "\n";
    for (long frame : {30L, 90L, 150L}) {
        script += Pointer(frame, "down", 207, 448);
        script += Pointer(frame + 1, "up", 207, 448);
    }
    script += R"({"end":1800})" "\n";
    const std::string output = Play(script);
    const std::size_t line = output.find(LevelLine(index, kLevel) + "NOT won (not won after ");
    ASSERT_NE(line, std::string::npos) << output;
    EXPECT_EQ(output.compare(output.find(')', line) - 10, 11, "location 0)"), 0) << output;
}

} // namespace
