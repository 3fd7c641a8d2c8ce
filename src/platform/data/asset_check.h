#pragma once
// The data-file checker behind tools/check_assets: reads every file under an assets folder
// the way the game would and reports every problem.
//   - scenes, prefabs and assets load without errors (see data_format.h);
//   - scenes/build.json exists, and every scene it names is a scene file that loads;
//   - every JSON file is one of those kinds (level solutions, *.solution.json, are input
//     scripts and are left to the solution tests);
//   - no resource path names two files, and no file or link leads out of the folder.
// The types the files name must be registered before the check.
#include <filesystem>
#include <functional>
#include <vector>

#include "platform/data/data_file_error.h"
#include "platform/data/resources.h"

namespace platform {

struct AssetCheck {
    std::size_t files = 0;  // files looked at
    std::vector<DataIssue> issues;
};

// setup runs on the checker's resource store before anything is read: modules add the loaders
// of their resource kinds there (sounds, ...), so references to those resolve as in the game.
AssetCheck CheckAssets(const std::filesystem::path& root, const std::function<void(Resources&)>& setup = {});

} // namespace platform
