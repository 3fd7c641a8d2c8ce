#pragma once
// A headless world with the preferences store over a temporary data folder, a resource store
// over a temporary assets folder, a fresh entity engine and no injector; the log facade's
// settings are put back afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "framework/core/kiv_engine.h"
#include "framework/inject/kiv_inject.h"
#include "framework/pools/kiv_pool.h"
#include "framework/tasks/kiv_delayed.h"
#include "platform/data/resources.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/world.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/storage.h"
#include "platform/ui/ui_camera.h"
#include "platform/ui/ui_root.h"
#include "screens/toolkit/resize_screen_handler.h"
#include "game/game.h"
#include "shell/level/level_loader.h"
#include "shell/level/level_manager.h"
#include "shell/level/levels_preset.h"
#include "game/game_types.h"
#include "shell/log/log.h"

namespace game_test {

// A folder under the system's temporary folder, removed afterwards.
class TempDir {
public:
    explicit TempDir(const std::string& aLeaf) {
        static std::mt19937_64 names{std::random_device{}()};
        base_ = std::filesystem::temp_directory_path() / ("corvane-game-" + std::to_string(names()));
        path_ = base_ / aLeaf;
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(base_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    void Write(const std::string& aFile, const std::string& aText) const {
        const std::filesystem::path file = path_ / aFile;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << aText;
    }

private:
    std::filesystem::path base_;
    std::filesystem::path path_;
};

// The shipped screen views, so the controllers the start creates find theirs.
inline void CopyShippedViews(const std::filesystem::path& aAssets) {
    std::filesystem::copy(std::filesystem::path(CORVANE_SOURCE_DIR) / "assets" / "UI", aAssets / "UI",
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

class GameFixture : public testing::Test {
protected:
    GameFixture() {
        Corvane::RegisterGameTypes();
        platform::storage::Open(platform::DataFolder(data.Path()));
        // The delayed-call scenario joins the engine's root by itself only once per process (made
        // here, before the root is replaced, if it is not yet): join it to this test's root,
        // emptied of an earlier test's calls.
        auto& delayed = Kivhold::Core::KivDelayed::Scenario();
        delayed.Clear();
        Kivhold::Core::KivEngine::SetScenario(std::make_shared<Kivhold::Core::KivScenario>("Systems"));
        Kivhold::Core::KivEngine::Add(std::shared_ptr<Kivhold::Core::ISystem>(std::shared_ptr<void>{}, &delayed), -1);
        Kivhold::Pools::KivPool::Reset();
        world.Scenes().CreateScene("Boot");
        CopyShippedViews(assets.Path());
    }
    ~GameFixture() override {
        Kivhold::Core::KivEngine::SetScenario(std::make_shared<Kivhold::Core::KivScenario>("Systems"));
        Kivhold::Pools::KivPool::Reset();
        Kivhold::Inject::KivInject::SetInjector(nullptr);
        Corvane::Game::SetStartLevel(std::nullopt);
        platform::storage::Close();
        A::verbosity = savedVerbosity;
        A::stripHtmlTags = savedStrip;
    }

    // The boot object with its level loader and manager (over a preset listing aLevels), resize
    // handler and Game, after the scene's UI root; the Game's creation hook (the container) has run.
    Corvane::Game& AddGame(const std::vector<std::string>& aLevels = {}) {
        if (!world.FindFirst<platform::UiRoot>()) {
            platform::SceneObject& ui = world.CreateObject("UI Root");
            ui.Add<platform::UiRoot>();
            ui.Add<platform::UiCamera>();
        }
        platform::SceneObject& boot = world.CreateObject("Game");
        boot.Add<Corvane::LevelLoader>();
        auto preset = std::make_shared<Corvane::LevelsPreset>();
        for (const std::string& level : aLevels) preset->levels.push_back({level, true});
        boot.Add<Corvane::LevelManager>().levelsPreset = platform::AssetRef<Corvane::LevelsPreset>(preset, "Corvane/LevelsPreset");
        boot.Add<Corvane::ResizeScreenHandler>();
        return boot.Add<Corvane::Game>();
    }

    Verbosity savedVerbosity = A::verbosity;
    bool savedStrip = A::stripHtmlTags;
    TempDir data{"data"};
    TempDir assets{"assets"};
    platform::World world{true};
    platform::Resources resources{assets.Path()};
};

} // namespace game_test
