#include "level/outcome/level_start_controller.h"

#include <exception>
#include <string>

#include "level/active/game_data.h"
#include "level/active/manager_controllers.h"
#include "level/camera/level_camera.h"
#include "level/locations/locations_controller.h"
#include "level/outcome/level_outcome.h"
#include "level/outcome/screens_access.h"
#include "level/shooting/i_path_drawing.h"
#include "level/shooting/move_controller.h"
#include "level/shooting/touch_detector.h"
#include "monetisation/analytics/stats_wrapper.h"
#include "platform/data/resources.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/scene/world.h"
#include "screens/debriefing/debriefing_controller.h"
#include "screens/gameover/gameover_controller.h"
#include "screens/ingame/ingame_controller.h"
#include "screens/lobby/lobby_controller.h"
#include "framework/inject/kiv_abstract_bootstrapper.h"
#include "shell/level/levels_preset.h"
#include "shell/log/log.h"
#include "shell/save/save_box_loader.h"

namespace Corvane {

namespace {
constexpr int kBootSceneIndex = 0;
constexpr const char* kLevelsPreset = "Corvane/LevelsPreset";
constexpr const char* kSender = "[LevelStartController]";

// The scene's place in the level list; the build order's convention (boot scene, then the
// levels) when the list does not name it.
int LevelIndexOf(const platform::Scene& scene) {
    if (auto* resources = platform::Resources::CurrentOrNull())
        if (auto preset = std::dynamic_pointer_cast<LevelsPreset>(resources->Fetch(kLevelsPreset).asset))
            for (std::size_t i = 0; i < preset->levels.size(); ++i)
                if (preset->levels[i].sceneName == scene.Name()) return static_cast<int>(i);
    return scene.BuildIndex() - 1;
}

// The boot scene is in when build index 0 is loaded, or when its bootstrapper (the game) runs in
// a scene made at run time (as the tests make it).
bool BootSceneLoaded() {
    platform::World& world = platform::World::Current();
    return world.Scenes().IsLoaded(kBootSceneIndex) ||
           world.FindFirst<Kivhold::Inject::KivAbstractBootstrapper>() != nullptr;
}
template <class T>
void ActivateRegistered(const char* aName) {
    if (T* found = ManagerControllers::GetController<T>())
        found->Activate();
    else
        A::Warning(std::string("the level has no ") + aName, kSender);
}
} // namespace

void LevelStartController::OnFirstFrame() {
    if (BootSceneLoaded()) {
        _levelIndex = SaveBoxLoader::Load().displayLevelIndex;
        Activate();
    } else {
        StartThroughBootScene();
    }
}

void LevelStartController::StartThroughBootScene() {
    platform::World& world = platform::World::Current();
    platform::Scene* scene = Object().GetScene();
    if (!scene) scene = world.Scenes().ActiveScene();
    if (!scene) return;
    GameData::LastSceneLoaded = scene->Name();
    const int levelIndex = LevelIndexOf(*scene);
    try {
        SaveBox box = SaveBoxLoader::Load();
        box.levelIndex = levelIndex;
        box.displayLevelIndex = levelIndex + 1;
        SaveBoxLoader::Write(box);
    } catch (const std::exception& error) {
        // The boot scene then plays the saved level instead; better than no game at all.
        A::Error(std::string("could not save the level to play: ") + error.what(), kSender, this);
    }
    A::Log("opened on its own: playing it as level " + std::to_string(levelIndex + 1) + " through the boot scene",
           kSender, this);
    world.Scenes().LoadAsync(kBootSceneIndex, platform::LoadMode::Single);
}

void LevelStartController::Activate() {
    ActiveObject::Activate();
    platform::World::Current().GetTime().SetTimeScale(TimeScale);
    if (platform::SceneObject* canvas = Canvas.Get()) canvas->SetActive(true);

    if (auto lobby = MenuScreen<LobbyController>()) lobby->Show();
    if (auto gameOver = MenuScreen<GameOverController>()) gameOver->Hide();
    if (auto debriefing = MenuScreen<DebriefingController>()) debriefing->Hide();

    // A target level holds all three; each one left out is said here.
    ActivateRegistered<LevelCamera>("LevelCamera");
    ActivateRegistered<TouchDetector>("TouchDetector");
    ActivateRegistered<LocationsController>("LocationsController");
    StatsWrapper::LevelStarted(_levelIndex);
}

void LevelStartController::OnRestartLevel() {
    if (auto* touch = ManagerControllers::GetController<TouchDetector>()) touch->Deactivate();
    if (auto* locations = ManagerControllers::GetController<LocationsController>()) locations->Deactivate();
    if (auto* move = ManagerControllers::GetController<MoveController>()) move->Deactivate();
    if (auto* path = ManagerControllers::GetController<IPathDrawing>()) path->Deactivate();
}

void LevelStartController::OnFrame() {
    platform::Input* input = platform::Input::CurrentOrNull();
    if (!input) return;
    if (input->KeyPressed(platform::Key::F)) LevelOutcome::Fail();
    if (input->KeyPressed(platform::Key::W)) LevelOutcome::Win();
    if (input->KeyPressed(platform::Key::R)) Restart();
}

void LevelStartController::Restart() {
    // After a fail the game over restarts the level by itself; going through it keeps that to
    // one reload.
    if (LevelOutcome::IsFailed())
        if (auto gameOver = MenuScreen<GameOverController>()) {
            OnRestartLevel();
            gameOver->RestartHandler();
            return;
        }
    if (auto ingame = MenuScreen<InGameController>()) ingame->RestartHandler();
}

} // namespace Corvane
