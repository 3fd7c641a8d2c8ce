#pragma once
// A headless world over a temporary assets folder whose build list names a boot scene and
// level scenes, with a boot object carrying LevelLoader and LevelManager, and a fresh engine.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/kiv_engine.h"
#include "level/active/manager_controllers.h"
#include "platform/data/build_list.h"
#include "platform/data/resources.h"
#include "platform/log/capture.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/world.h"
#include "game/game_types.h"
#include "shell/level/level_loader.h"
#include "shell/level/level_manager.h"
#include "shell/level/levels_preset.h"
#include "shell/log/log.h"
#include "support/temp_assets.h"

namespace level_test {

// A level: the registry on its root, an active "Stage" with one entity, and an inactive entity
// under the stage that registration must skip.
inline std::string LevelFile(const std::string& aContainer = "Stage") {
    return R"({"format": 1, "objects": [{"id": 1, "name": "Level", "components": [{"type": "ManagerControllers"}],
      "children": [{"id": 2, "name": ")" + aContainer + R"(", "components": [{"type": "KivEntity"}],
        "children": [{"id": 3, "name": "Asleep", "active": false, "components": [{"type": "KivEntity"}]}]}]}]})";
}

class LevelFixture : public testing::Test {
protected:
    // aLevels become Level_0, Level_1, ... in the build list and the preset.
    explicit LevelFixture(int aLevels = 3) {
        Corvane::RegisterGameTypes();
        Kivhold::Core::KivEngine::SetScenario(std::make_shared<Kivhold::Core::KivScenario>("Systems"));
        savedVerbosity = A::verbosity;
        A::verbosity = Verbosity::Verbose;
        std::string list = R"({"format": 1, "scenes": [{"name": "Boot", "file": "scenes/Boot.json"})";
        assets.Write("scenes/Boot.json", R"({"format": 1, "objects": []})");
        for (int i = 0; i < aLevels; ++i) {
            const std::string name = "Level_" + std::to_string(i);
            list += R"(, {"name": ")" + name + R"(", "file": "levels/)" + name + R"(.json"})";
            assets.Write("levels/" + name + ".json", LevelFile());
            preset->levels.push_back({name, true});
        }
        assets.Write("levels/NoStage.json", LevelFile("Props"));
        list += R"(, {"name": "NoStage", "file": "levels/NoStage.json"}]})";
        assets.Write("scenes/build.json", list);
        platform::AddBuildListScenes(world.Scenes(), resources, platform::BuildList::Read(resources));
        world.Scenes().LoadNow(0);

        platform::SceneObject& boot = world.CreateObject("Game");
        loader = &boot.Add<Corvane::LevelLoader>();
        manager = &boot.Add<Corvane::LevelManager>();
        manager->levelsPreset = platform::AssetRef<Corvane::LevelsPreset>(preset, "Corvane/LevelsPreset");
        manager->setLoadedSceneAsActive = true;
    }
    ~LevelFixture() override {
        Kivhold::Core::KivEngine::SetScenario(std::make_shared<Kivhold::Core::KivScenario>("Systems"));
        A::verbosity = savedVerbosity;
    }

    // Runs frames until the condition holds; false after aLimit frames.
    template <class F>
    bool RunUntil(F aCondition, int aLimit = 120) {
        for (int i = 0; i < aLimit; ++i) {
            if (aCondition()) return true;
            world.RunFrame();
        }
        return aCondition();
    }

    bool Loaded(const std::string& aName) const { return loader->HasScene && loader->CurrentScene == aName; }

    test_support::TempAssets assets;
    platform::World world{true};
    platform::Resources resources{assets.Root()};
    std::shared_ptr<Corvane::LevelsPreset> preset = std::make_shared<Corvane::LevelsPreset>();
    Corvane::LevelLoader* loader = nullptr;
    Corvane::LevelManager* manager = nullptr;
    Verbosity savedVerbosity = Verbosity::Normal;
};

} // namespace level_test
