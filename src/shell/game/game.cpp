#include "shell/game/game.h"

#include <memory>
#include <vector>

#include "framework/cameras/kiv_camera_shake.h"
#include "framework/core/kiv_engine.h"
#include "framework/inject/kiv_inject.h"
#include "framework/pools/kiv_pool_loader_system.h"
#include "platform/base/culture.h"
#include "platform/base/format.h"
#include "platform/base/number_text.h"
#include "platform/scene/handle.h"
#include "platform/scene/world.h"
#include "platform/storage/storage.h"
#include "platform/storage/storage_error.h"
#include "monetisation/remote_config/config_id.h"
#include "monetisation/remote_config/remote_config.h"
#include "shell/game/game_template.h"
#include "shell/game/gameplay.h"
#include "shell/game/menu.h"
#include "shell/save/save_box_loader.h"

namespace Corvane {

using Kivhold::Core::KivEngine;

namespace {

// The container shares the scene's component without owning it.
template <class T>
std::shared_ptr<T> Unowned(T* aComponent) {
    return std::shared_ptr<T>(std::shared_ptr<T>(), aComponent);
}

} // namespace

void Game::Configure(Kivhold::Inject::IInjectContainer& aContainer) {
    aContainer.RegisterSingleton(Unowned(this));
    // The widget toolkit's UI root and UI camera (the first of each in the scene) come here.
    // Without a LevelManager on this object the injection at start names the missing type.
    if (auto* levelManager = Object().Get<Corvane::LevelManager>()) aContainer.RegisterSingleton(Unowned(levelManager));
    if (platform::CameraComponent* camera = mainCamera.Get()) {
        if (auto* shake = camera->Object().Get<Kivhold::Cameras::KivCameraShake>())
            aContainer.RegisterSingleton(Unowned(shake));
    }
    // ResizeScreenHandler (on this object) comes here.
}

void Game::OnFirstFrame() {
    if (Clear) {
        try {
            platform::storage::Prefs().DeleteAll();
            platform::storage::Prefs().Save();
        } catch (const platform::StorageError& error) {
            // The store keeps the change and writes it at the end of the frame; start goes on.
            A::Error(std::string("Can't erase the saved data: ") + error.what(), "[Game]");
        }
    }
    ResetResumeLocation();
    Kivhold::Inject::KivInject::InjectMono(this);

    A::verbosity = verbosity;
    A::stripHtmlTags = stripHtmlTags;
    A::Verbose("<b>" + std::string(GameTemplate::Name) + "</b> v" + std::string(GameTemplate::Version));

    if (platform::World* world = GetWorld()) world->GetTime().SetTargetFrameRate(60);

    // Still to come here, in this order: the FPS monitor's version text ("v" + app version +
    // " b" + buildVersion->value) and its critical-frame-rate event (CriticalFpsHandler).
    if (RemoteConfig::IsInitialized())
        RemoteConfig::Current()->EventConfigUpdate.Add(Life(), this, &Game::UpdateConfigHandler);
    // Activating the UI root's inactive direct children comes here.

    KivEngine::Add<Menu>(1);
    KivEngine::Add<Gameplay>(2);

    // Still to come: the eleven screen controllers through Menu::Create<T>(), Transition first
    // and RateUs last, then TransitionController::ShowImmediately().

    PreloadPools();
}

void Game::ResetResumeLocation() {
    // A level always starts at its first location after the app restarts.
    SaveBox box = SaveBoxLoader::Load();
    box.indLocation = 0;
    try {
        SaveBoxLoader::Write(box);
    } catch (const platform::StorageError& error) {
        A::Error(std::string("Can't write the saved progress: ") + error.what(), "[Game]");
    }
}

void Game::PreloadPools() {
    // A preset that does not load is asserted and left out by the loader; the game still loads
    // its level once the others are made.
    auto loader = std::make_shared<Kivhold::Pools::KivPoolLoaderSystem>();
    loader->countPerStep = 10;
    loader->AddPreset(kSoundsPool).AddPreset(kEffectsPool);
    platform::Handle<Game> self(this);
    loader->OnComplete([self] {
        if (Game* game = self.Get()) game->OnPoolsLoaded();
    });
    loader->StartLoading();
}

void Game::OnPoolsLoaded() {
    // The one-shot callback hides the transition (TransitionController::Hide()) once it exists.
    LevelManager->OnLoaded([] {});
    LevelManager->LoadLevel(FirstLevelIndex());
    // StatsWrapper::GameStarted() follows here once analytics exist.
}

int Game::FirstLevelIndex() {
    SaveBox box = SaveBoxLoader::Load();
    const int total = LevelManager->TotalLevels();
    if (box.levelIndex >= total) {
        box.levelIndex = 0;
        try {
            SaveBoxLoader::Write(box);
        } catch (const platform::StorageError& error) {
            A::Error(std::string("Can't write the saved progress: ") + error.what(), "[Game]");
        }
    }
    if (!_startLevel) return box.levelIndex;
    if (*_startLevel >= 0 && *_startLevel < total) return *_startLevel;
    A::Error(platform::Format("There is no level {0} (levels 0 to {1}); playing the saved level {2}.", *_startLevel,
                              total - 1, box.levelIndex),
             "[Game]");
    return box.levelIndex;
}

void Game::OnFrame() {
    KivEngine::Execute();
    // The FPS monitor's Execute() follows here once it exists.
}

void Game::OnPhysicsStep() { KivEngine::ExecuteFixed(); }

void Game::UpdateConfigHandler() {
    if (RemoteConfig* config = RemoteConfig::Current())
        config->EventConfigUpdate.Remove(this, &Game::UpdateConfigHandler);
    std::vector<int> setup{1, 20};
    RemoteConfig::GetConfigAsInt(ConfigId::InterSetup, '/', setup);
    const bool useDelay = setup[0] > 0;
    const int delay = setup[1];
    // AdWrapper::IsUseDelayBetweenInterstitials and DelayBetweenInterstitials take these once
    // the ads facade exists.
    A::Verbose(platform::Format("IsUseDelay: {0}, Delay: {1} sec.", useDelay, delay), "[InterstitialSettings]");
}

void Game::CriticalFpsHandler(float aFps) {
    A::Warning("Got critical " + platform::FormatCustom(aFps, "0.00", platform::CurrentCulture()) + " fps!");
}

} // namespace Corvane
