// check_assets [FOLDER]: checks every data file under the assets folder (default: the one the
// game would use) and the game's rules on them, and prints each problem as
// "file: path: message". Exit code 0 when all is well, 1 when there are problems, 2 when no
// folder was found. It never stops at a problem: whatever goes wrong is one more line.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game_checks.h"
#include "platform/audio/components/audio_clip_asset.h"
#include "platform/data/asset_check.h"
#include "platform/data/assets_root.h"
#include "game/game_types.h"

int main(int argc, char** argv) {
    if (argc > 2 || (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h"))) {
        std::fprintf(stderr, "usage: check_assets [ASSETS_FOLDER]\n");
        return 2;
    }
    std::optional<std::filesystem::path> root =
        argc == 2 ? std::optional<std::filesystem::path>(argv[1]) : platform::FindAssetsRoot();
    if (!root) {
        std::fprintf(stderr, "check_assets: no assets folder found; name one or set %s\n", platform::kAssetsVariable);
        return 2;
    }
    // Every type the game's data files may name, from the platform up.
    Corvane::RegisterGameTypes();
    std::size_t files = 0;
    std::vector<platform::DataIssue> issues;
    try {
        platform::AssetCheck check = platform::CheckAssets(*root, platform::AddAudioLoaders);
        files = check.files;
        issues = std::move(check.issues);
        for (platform::DataIssue& issue : Corvane::asset_check::CheckGameRules(*root, platform::AddAudioLoaders))
            issues.push_back(std::move(issue));
    } catch (const std::exception& error) {
        issues.push_back({root->string(), "", std::string("the check stopped: ") + error.what()});
    }
    std::set<std::string> printed;
    std::size_t problems = 0;
    for (const platform::DataIssue& issue : issues) {
        const std::string text = issue.Text();
        if (!printed.insert(text).second) continue;
        std::printf("%s\n", text.c_str());
        ++problems;
    }
    std::printf("check_assets: %zu files, %zu problems\n", files, problems);
    return problems == 0 ? 0 : 1;
}
