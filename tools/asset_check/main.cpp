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
#include "mechanics/airballs/bubble_setup_check.h"
#include "mechanics/hazards/hazard_setup_check.h"
#include "platform/data/assets_root.h"
#include "platform/data/data_files.h"
#include "platform/data/resources.h"
#include "platform/scene/scene_object.h"
#include "game/game_types.h"

namespace {

// Level files that load but whose bubble pieces or hazards cannot work (a tube without bubbles,
// a cup without a tube, an air-ball controller without an air ball, a bomb without its radius).
void CheckBubbleLevels(const std::filesystem::path& root, platform::AssetCheck& check) {
    platform::Resources resources(root);
    platform::AddAudioLoaders(resources);
    const std::filesystem::path levels = root / "levels";
    if (!std::filesystem::is_directory(levels)) return;
    for (const auto& entry : std::filesystem::directory_iterator(levels)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".json" || name.find(".solution.") != std::string::npos) continue;
        const std::string file = "levels/" + name;
        const std::string shown = (root.filename() / file).string();
        bool broken = false;
        for (const platform::DataIssue& issue : check.issues) broken = broken || issue.file.find(file) != std::string::npos;
        if (broken) continue;
        try {
            const auto objects = platform::ReadSceneFile(resources, file);
            std::vector<const platform::SceneObject*> roots;
            for (const auto& object : objects) roots.push_back(object.get());
            std::vector<std::string> problems = Corvane::BubbleSetupProblems(roots);
            for (std::string& problem : Corvane::HazardSetupProblems(roots)) problems.push_back(std::move(problem));
            for (const std::string& problem : problems) {
                const std::size_t colon = problem.find(": ");
                check.issues.push_back({shown, problem.substr(0, colon), problem.substr(colon + 2)});
            }
        } catch (const std::exception& error) {
            check.issues.push_back({shown, "", error.what()});
        }
    }
}

} // namespace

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
        CheckBubbleLevels(*root, check);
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
