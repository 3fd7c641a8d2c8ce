// check_assets [FOLDER]: checks every data file under the assets folder (default: the one the
// game would use) and prints each problem as "file: path: message". Exit code 0 when all is
// well, 1 when there are problems, 2 when no folder was found.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/audio/components/audio_clip_asset.h"
#include "platform/data/asset_check.h"
#include "platform/audio/components/audio_clip_asset.h"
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
    const platform::AssetCheck check = platform::CheckAssets(*root, platform::AddAudioLoaders);
    for (const platform::DataIssue& issue : check.issues) std::printf("%s\n", issue.Text().c_str());
    std::printf("check_assets: %zu files, %zu problems\n", check.files, check.issues.size());
    return check.issues.empty() ? 0 : 1;
}
