#include "shell/game/game.h"

#include <memory>

#include "framework/core/kiv_engine.h"
#include "framework/inject/kiv_inject.h"
#include "framework/pools/kiv_pool_loader_system.h"
#include "platform/base/culture.h"
#include "platform/base/number_text.h"
#include "platform/data/resources.h"
#include "platform/scene/handle.h"
#include "platform/scene/world.h"
#include "platform/storage/storage.h"
#include "platform/storage/storage_error.h"
#include "shell/game/game_template.h"
#include "shell/game/gameplay.h"
#include "shell/game/menu.h"
#include "shell/save/save_box_loader.h"
#include "screens/fps/fps_monitor.h"
#include "screens/popup/popup_notify_controller.h"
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

bool PresetExists(const char* aPath) {
    platform::Resources* resources = platform::Resources::CurrentOrNull();
    return resources && resources->FileExists(std::string(aPath) + ".json");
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
    // Still to come here: LevelManager (on this object), KivCameraShake (on mainCamera).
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
    Kivhold::Inject::KivInject::InjectMono(this);

    A::verbosity = verbosity;
    A::stripHtmlTags = stripHtmlTags;
    A::Verbose("<b>" + std::string(GameTemplate::Name) + "</b> v" + std::string(GameTemplate::Version));

    if (platform::World* world = GetWorld()) world->GetTime().SetTargetFrameRate(60);

    const BuildVersion* build = buildVersion.Get();
    FpsMonitor::SetVersion("v" + std::string(GameTemplate::Version) + " b" + (build ? build->value : std::string("0")));
    FpsMonitor::EventCriticalFpsReached().Add(Life(), this, &Game::CriticalFpsHandler);
    // Still to come here: the remote configuration's update event (UpdateConfigHandler).
    ActivateUiRootChildren();

    KivEngine::Add<Menu>(1);
    KivEngine::Add<Gameplay>(2);

    // The screen controllers in their start order; those of screens still to come are left out.
    auto menu = KivEngine::Get<Menu>();
    auto transition = menu->Create<TransitionController>();
    menu->Create<PopupNotifyController>();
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
    try {
        SaveBoxLoader::Write(box);
    } catch (const platform::StorageError& error) {
        A::Error(std::string("Can't write the saved progress: ") + error.what(), "[Game]");
    }
}

void Game::PreloadPools() {
    // The presets ship with the instant effects and sounds. Without them a loader would only
    // assert and finish empty, so none is started.
    if (!PresetExists(kSoundsPool) || !PresetExists(kEffectsPool)) {
        A::Verbose("No pool presets yet; pools are not preloaded.", "[Game]");
        return;
    }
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
    // Still to come, in this order: LevelManager.OnLoaded with a one-shot callback hiding the
    // transition; a saved levelIndex at or past LevelManager.TotalLevels reset to 0 and written;
    // LevelManager.LoadLevel(levelIndex); StatsWrapper.GameStarted().
}

void Game::OnFrame() {
    KivEngine::Execute();
    FpsMonitor::Execute();
}

void Game::OnPhysicsStep() { KivEngine::ExecuteFixed(); }

void Game::CriticalFpsHandler(float aFps) {
    A::Warning("Got critical " + platform::FormatCustom(aFps, "0.00", platform::CurrentCulture()) + " fps!");
}

} // namespace Corvane
