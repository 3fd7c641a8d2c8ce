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
    // Still to come, in this order after Game: the widget toolkit's UI root and UI camera (the
    // first of each in the scene), LevelManager and ResizeScreenHandler (on this object), and
    // KivCameraShake (on mainCamera).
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
    // " b" + buildVersion->value) and its critical-frame-rate event (CriticalFpsHandler); the
    // remote configuration's update event (UpdateConfigHandler); activating the UI root's
    // inactive direct children.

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
    // The FPS monitor's Execute() follows here once it exists.
}

void Game::OnPhysicsStep() { KivEngine::ExecuteFixed(); }

void Game::CriticalFpsHandler(float aFps) {
    A::Warning("Got critical " + platform::FormatCustom(aFps, "0.00", platform::CurrentCulture()) + " fps!");
}

} // namespace Corvane
