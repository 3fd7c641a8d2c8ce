#include "app/game_run.h"

#include <atomic>
#include <csignal>
#include <string>

#include "platform/data/assets_root.h"
#include "platform/data/build_list.h"
#include "platform/data/data_file_error.h"
#include "platform/data/resources.h"
#include "platform/log/console.h"
#include "platform/math/random.h"
#include "platform/scene/world.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/storage.h"
#include "platform/storage/storage_error.h"

namespace app {
namespace {

std::atomic<bool> stopRequested{false};

extern "C" void RequestStop(int) { stopRequested = true; }

void ReportDataError(const platform::DataFileError& error) {
    for (const platform::DataIssue& issue : error.Issues()) platform::console::Error(issue.Text());
}

void SeedRandom(const Options& options) {
    platform::Random& random = platform::Random::Shared();
    // A fresh clock seed is drawn here too, so the logged seed is the one the run uses.
    random.Reseed(options.seed ? *options.seed : platform::Random::FromClock().Seed());
    platform::console::Log("Random seed: " + std::to_string(random.Seed()));
}

void OpenStorage(const Options& options) {
    std::optional<std::filesystem::path> chosen;
    if (options.dataDir) chosen = *options.dataDir;
    platform::storage::Open(platform::DataFolder::Choose(chosen));
    if (options.clear) {
        platform::storage::Prefs().DeleteAll();
        platform::storage::Prefs().Save();
        platform::console::Log("Saved progress erased.");
    }
}

} // namespace

int RunGame(const Options& options) {
    try {
        OpenStorage(options);
    } catch (const platform::StorageError& error) {
        platform::console::Error(std::string("cannot open the data folder: ") + error.what());
        return 1;
    }
    SeedRandom(options);

    std::optional<std::filesystem::path> assets = platform::FindAssetsRoot();
    if (!assets) {
        platform::console::Error(std::string("cannot find the assets folder; set ") + platform::kAssetsVariable);
        return 2;
    }

    platform::World world(/*headless=*/true);
    platform::Resources resources(*assets);
    try {
        platform::BuildList list = platform::BuildList::Read(resources);
        platform::AddBuildListScenes(world.Scenes(), resources, list);
        world.Scenes().LoadNow(0);
    } catch (const platform::DataFileError& error) {
        ReportDataError(error);
        return 2;
    }

    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    long frames = 0;
    while (!stopRequested && (!options.frames || frames < *options.frames)) {
        world.RunFrame();
        platform::storage::FlushPending();
        ++frames;
    }
    platform::storage::FlushPending();
    platform::console::Log("Stopped after " + std::to_string(frames) + " frames.");
    return 0;
}

} // namespace app
