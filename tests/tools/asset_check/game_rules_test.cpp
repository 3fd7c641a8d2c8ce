// The data-file checker on copies of the shipped assets with one fault each: trees whose files
// all load but that break when played, and a file that cannot be read.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <sys/wait.h>

#include "game_checks.h"
#include "platform/audio/components/audio_clip_asset.h"
#include "platform/data/asset_check.h"
#include "game/game_types.h"
#include "support/shipped_assets.h"
#include "support/temp_assets.h"

namespace Corvane::asset_check {
namespace {

using Json = nlohmann::ordered_json;

// Each instance is a full copy of the shipped assets in a temporary folder of its own, deleted
// with the instance, so a test can break files without touching the real ones or another copy.
class ShippedCopy {
public:
    ShippedCopy() {
        // The target folder already exists, so the copy puts the contents of the shipped folder
        // straight into it rather than one level deeper.
        std::filesystem::copy(test_support::ShippedAssets(), tree_.Root(), std::filesystem::copy_options::recursive);
    }
    const std::filesystem::path& Root() const { return tree_.Root(); }

    void Edit(const std::string& file, const std::function<void(Json&)>& edit) const {
        Json document;
        // The unnamed stream closes at the end of this statement, before the same file is reopened
        // and truncated below. A missing or malformed file makes the parse throw, so a wrong name
        // fails the test.
        std::ifstream(Root() / file) >> document;
        edit(document);
        std::ofstream(Root() / file, std::ios::trunc) << document.dump(1);
    }

    // Every line both checks give, as check_assets prints them.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const platform::DataIssue& issue : platform::CheckAssets(Root(), platform::AddAudioLoaders).issues)
            lines.push_back(issue.Text());
        for (const platform::DataIssue& issue : CheckGameRules(Root(), platform::AddAudioLoaders))
            lines.push_back(issue.Text());
        return lines;
    }

private:
    test_support::TempAssets tree_;
};

// Removes the components of that type from every object of a scene file's tree.
void DropComponents(Json& objects, const std::string& type) {
    for (Json& object : objects) {
        if (object.contains("components")) {
            Json& components = object["components"];
            // Goes from the back because erase moves later elements down: with three components
            // and a match at 1, the old element 2 lands at 1 and has already been looked at.
            // Testing i before the decrement ends the loop at 0 without wrapping the unsigned
            // index.
            for (std::size_t i = components.size(); i-- > 0;)
                if (components[i].value("type", "") == type) components.erase(i);
        }
        if (object.contains("children")) DropComponents(object["children"], type);
    }
}

class GameRulesTest : public ::testing::Test {
protected:
    // Runs once before the suite's first test, since CheckGameRules needs the types registered.
    // The checker binary is another process and registers its own.
    static void SetUpTestSuite() { RegisterGameTypes(); }
};

TEST_F(GameRulesTest, TheShippedAssetsKeepTheRules) {
    EXPECT_THAT(CheckGameRules(test_support::ShippedAssets(), platform::AddAudioLoaders), ::testing::IsEmpty());
}

struct Fault {
    const char* what;
    const char* file;
    std::function<void(Json&)> edit;
    const char* expected;  // the start of the line that reports it
};

TEST_F(GameRulesTest, EachFaultThatBreaksPlayIsReported) {
    // Array positions such as levels[2] or children.erase(1) refer to the shipped files as they
    // are, so reordering those files means updating this table. The two pool entries stop after
    // "initialSize:" and so accept the wording of whichever check reports the size.
    const Fault faults[] = {
        {"a level the build list lacks", "Corvane/LevelsPreset.json",
         [](Json& d) { d["levels"][2]["sceneName"] = "Level99"; },
         "assets/Corvane/LevelsPreset.json: /levels/2/sceneName: \"Level99\" is not a scene of assets/scenes/build.json"},
        {"no levels", "Corvane/LevelsPreset.json", [](Json& d) { d["levels"] = Json::array(); },
         "assets/Corvane/LevelsPreset.json: /levels: lists no levels"},
        {"a level without a location", "levels/Level01.json",
         [](Json& d) { d["objects"][0]["children"].erase(1); },
         "assets/levels/Level01.json: level Level01 has no Location"},
        {"a generator without cores", "levels/Level08.json",
         [](Json& d) { d["objects"][0]["children"][0]["overrides"][0]["ListCores"] = Json::array(); },
         "assets/levels/Level08.json: the CoresGenerator of \"Level08/Managers/CoresGenerator\" lists no cores"},
        {"a boot scene without Game", "scenes/Boot.json", [](Json& d) { DropComponents(d["objects"], "Game"); },
         "assets/scenes/Boot.json: the boot scene has no Game"},
        {"a boot scene without LevelManager", "scenes/Boot.json",
         [](Json& d) { DropComponents(d["objects"], "LevelManager"); },
         "assets/scenes/Boot.json: the boot scene has no LevelManager"},
        {"an absurd pool size", "Pools/effects_pool.json", [](Json& d) { d["items"][1]["initialSize"] = 2147483647; },
         "assets/Pools/effects_pool.json: /items/1/initialSize:"},
        {"a negative pool size", "Pools/sounds_pool.json", [](Json& d) { d["items"][0]["initialSize"] = -3; },
         "assets/Pools/sounds_pool.json: /items/0/initialSize:"},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.what);
        // A new copy for each entry keeps one fault from showing up in the next.
        ShippedCopy tree;
        tree.Edit(fault.file, fault.edit);
        EXPECT_THAT(tree.Lines(), ::testing::Contains(::testing::StartsWith(fault.expected)));
    }
}

// Runs the checker binary on a folder, as an unprivileged user when we are root (root reads any
// file), and gives its exit status and output.
std::pair<int, std::string> RunChecker(const std::filesystem::path& root) {
    std::string command = std::string(CORVANE_CHECK_ASSETS) + " '" + root.string() + "' 2>&1";
    if (geteuid() == 0) command = "setpriv --reuid=65534 --regid=65534 --clear-groups " + command;
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    // The status -1 does not count as a normal exit, so the caller's WIFEXITED assertion fails and
    // prints this message.
    if (!pipe) return {-1, "cannot run " + command};
    std::array<char, 4096> buffer;
    while (std::fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
    // pclose waits for the checker and gives a wait status, not the exit code, which the caller
    // has to take out with WEXITSTATUS.
    return {pclose(pipe), output};
}

TEST_F(GameRulesTest, AnUnreadableFileIsOneMoreProblem) {
    if (geteuid() == 0 && std::system("setpriv --version >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "needs setpriv to drop root, who can read any file";
    ShippedCopy tree;
    // The checker may run as another user, who needs execute permission on this folder to reach
    // the assets inside it.
    std::filesystem::permissions(tree.Root().parent_path(), std::filesystem::perms::others_exec,
                                 std::filesystem::perm_options::add);
    std::filesystem::permissions(tree.Root() / "levels" / "Level03.json", std::filesystem::perms::none);

    // The checker goes over the levels in three passes, yet one line is expected: the bubble check
    // skips a level that already has an issue, and the game rules drop a scene that fails to load.
    const auto [status, output] = RunChecker(tree.Root());
    ASSERT_TRUE(WIFEXITED(status)) << output;
    EXPECT_EQ(WEXITSTATUS(status), 1) << output;
    // That one line, and the rest of the tree still checked (the level is in the build list).
    EXPECT_THAT(output, ::testing::MatchesRegex("assets/levels/Level03.json: cannot be read\n"
                                                "check_assets: [0-9]+ files, 1 problems\n"));
}

} // namespace
} // namespace Corvane::asset_check
