#include "game/game.h"

#include <memory>
#include <vector>

#include "framework/cameras/kiv_camera_shake.h"
#include "framework/core/kiv_engine.h"
#include "framework/inject/kiv_inject.h"
#include "framework/pools/kiv_pool_loader_system.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/components/audio_service.h"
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
#include "game/gameplay.h"
#include "shell/game/menu.h"
#include "shell/level/level_loader.h"
#include "shell/save/save_box_loader.h"
#include "monetisation/ads/ad_wrapper.h"
#include "monetisation/analytics/stats_wrapper.h"
#include "screens/debriefing/debriefing_controller.h"
#include "screens/flying_coins/flying_coins_controller.h"
#include "screens/flying_labels/flying_labels_controller.h"
#include "screens/fps/fps_monitor.h"
#include "screens/gameover/gameover_controller.h"
#include "screens/ingame/ingame_controller.h"
#include "screens/leaderboard/leadboard_controller.h"
#include "screens/lobby/lobby_controller.h"
#include "screens/popup/pause_controller.h"
#include "screens/popup/popup_notify_controller.h"
#include "screens/rate_us/rate_us_controller.h"
#include "screens/settings/settings_controller.h"
#include "screens/toolkit/resize_screen_handler.h"
#include "screens/transition/transition_controller.h"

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
    // The first UI root and UI camera of the scene. The boot scene must have them: without one
    // the start's injection fails, and that failure is reported where it happens.
    platform::World* world = GetWorld();
    if (platform::UiRoot* root = world ? world->FindFirst<platform::UiRoot>() : nullptr)
        aContainer.RegisterSingleton(Unowned(root));
    else
        A::Error("The boot scene has no UI root.", "[Game]");
    if (platform::UiCamera* camera = world ? world->FindFirst<platform::UiCamera>() : nullptr)
        aContainer.RegisterSingleton(Unowned(camera));
    else
        A::Error("The boot scene has no UI camera.", "[Game]");
    if (auto* levelManager = Object().Get<Corvane::LevelManager>())
        aContainer.RegisterSingleton(Unowned(levelManager));
    else
        A::Error("The Game object has no LevelManager.", "[Game]");
    // The camera shake is optional: only the hazards ask for it.
    if (platform::CameraComponent* camera = mainCamera.Get()) {
        if (auto* shake = camera->Object().Get<Kivhold::Cameras::KivCameraShake>())
            aContainer.RegisterSingleton(Unowned(shake));
    }
    if (ResizeScreenHandler* resize = Object().Get<ResizeScreenHandler>())
        aContainer.RegisterSingleton(Unowned(resize));
    else
        A::Error("The Game object has no ResizeScreenHandler.", "[Game]");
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
    ApplySoundSetting();
    Kivhold::Inject::KivInject::InjectMono(this);

    A::verbosity = verbosity;
    A::stripHtmlTags = stripHtmlTags;
    A::Verbose("<b>" + std::string(GameTemplate::Name) + "</b> v" + std::string(GameTemplate::Version));

    if (platform::World* world = GetWorld()) world->GetTime().SetTargetFrameRate(60);

    const BuildVersion* build = buildVersion.Get();
    FpsMonitor::SetVersion("v" + std::string(GameTemplate::Version) + " b" + (build ? build->value : std::string("0")));
    FpsMonitor::EventCriticalFpsReached().Add(Life(), this, &Game::CriticalFpsHandler);
    // Level loads drop frames; the monitor looks away while they run.
    LevelLoader::EventHardWork().Add(Life(), [](bool aBegins) {
        if (aBegins) FpsMonitor::BeginHardCalculations();
        else FpsMonitor::EndHardCalculations();
    });
    if (RemoteConfig::IsInitialized())
        RemoteConfig::Current()->EventConfigUpdate.Add(Life(), this, &Game::UpdateConfigHandler);
    ActivateUiRootChildren();

    KivEngine::Add<Menu>(1);
    KivEngine::Add<Gameplay>(2);

    // The screen controllers in their start order; those of screens still to come are left out.
    auto menu = KivEngine::Get<Menu>();
    auto transition = menu->Create<TransitionController>();
    menu->Create<FlyingCoinsController>();
    menu->Create<LobbyController>();
    menu->Create<InGameController>();
    menu->Create<DebriefingController>();
    menu->Create<GameOverController>();
    menu->Create<PopupNotifyController>();
    menu->Create<LeadboardController>();
    menu->Create<FlyingLabelsController>();
    menu->Create<SettingsController>();
    menu->Create<RateUsController>();
    menu->Create<PauseController>();
    transition->ShowImmediately();

    PreloadPools();
}

void Game::ActivateUiRootChildren() {
    // One level only: views keep their own inactive children.
    platform::UiRoot* root = UiRoot.get();
    if (!root) return;
    platform::SceneObject& rootObject = root->Object();
    for (std::size_t i = 0; i < rootObject.ChildCount(); ++i) {
        platform::SceneObject& child = rootObject.Child(i);
        if (!child.ActiveSelf()) child.SetActive(true);
    }
}

void Game::ResetResumeLocation() {
    // A level always starts at its first location after the app restarts.
    SaveBox box = SaveBoxLoader::Load();
    box.indLocation = 0;
    SaveBoxLoader::Write(box);  // a failed write is reported by the store, which retries later
}

platform::AudioMixer& Game::audioMixer() {
    platform::World* world = GetWorld();
    return platform::AudioService::DeviceFor(world ? *world : platform::World::Current()).Mixer();
}

void Game::ApplySoundSetting() {
    // A player who switched sound off stays muted after a restart.
    audioMixer().SetParameter(platform::AudioMixer::kVolume, SettingsController::VolumeFor(SaveBoxLoader::Load().enableSounds));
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
    // The cover stays fully visible until the first level has loaded.
    LevelManager->OnLoaded([] {
        if (auto menu = KivEngine::Get<Menu>())
            if (auto transition = menu->GetController<TransitionController>()) transition->Hide();
    });
    LevelManager->LoadLevel(FirstLevelIndex());
    StatsWrapper::GameStarted();
}

int Game::FirstLevelIndex() {
    SaveBox box = SaveBoxLoader::Load();
    const int total = LevelManager->TotalLevels();
    // A hand-edited or damaged index would otherwise load nothing, at every start.
    if (box.levelIndex < 0 || box.levelIndex >= total) {
        box.levelIndex = 0;
        SaveBoxLoader::Write(box);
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
    FpsMonitor::Execute();
}

void Game::OnPhysicsStep() { KivEngine::ExecuteFixed(); }

void Game::UpdateConfigHandler() {
    if (RemoteConfig* config = RemoteConfig::Current())
        config->EventConfigUpdate.Remove(this, &Game::UpdateConfigHandler);
    std::vector<int> setup{1, 20};
    RemoteConfig::GetConfigAsInt(ConfigId::InterSetup, '/', setup);
    const bool useDelay = setup[0] > 0;
    const int delay = setup[1];
    AdWrapper::SetUseDelayBetweenInterstitials(useDelay);
    AdWrapper::SetDelayBetweenInterstitials(static_cast<float>(delay));
    A::Verbose(platform::Format("IsUseDelay: {0}, Delay: {1} sec.", useDelay, delay), "[InterstitialSettings]");
}

void Game::CriticalFpsHandler(float aFps) {
    A::Warning("Got critical " + platform::FormatCustom(aFps, "0.00", platform::CurrentCulture()) + " fps!");
}

} // namespace Corvane
