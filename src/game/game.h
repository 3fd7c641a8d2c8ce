#pragma once
// The boot scene's bootstrapper: fills the injection container when its object is created,
// starts the game before the first frame, then drives the entity engine every frame and every
// physics step. The boot scene loads first, so its per-frame hook runs before any level's.
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "framework/inject/i_inject_container.h"
#include "framework/inject/inject_attribute.h"
#include "framework/inject/kiv_abstract_bootstrapper.h"
#include "platform/audio/audio_mixer.h"
#include "platform/data/asset_ref.h"
#include "platform/render/components/camera_component.h"
#include "platform/scene/handle.h"
#include "platform/ui/ui_camera.h"
#include "platform/ui/ui_root.h"
#include "shell/game/build_version.h"
#include "shell/level/level_manager.h"
#include "shell/log/log.h"

namespace Corvane {

class Game : public Kivhold::Inject::KivAbstractBootstrapper {
public:
    // Authored, in this order. The audio mixer is the world's sound device's, not authored.
    platform::AssetRef<BuildVersion> buildVersion;
    platform::Handle<platform::CameraComponent> mainCamera;  // carries the camera shake
    bool Clear = false;  // erase every stored preference at start
    Verbosity verbosity = Verbosity::Verbose;
    bool stripHtmlTags = false;

    // Injected at start.
    std::shared_ptr<platform::UiRoot> UiRoot;
    std::shared_ptr<platform::UiCamera> UiCamera;
    std::shared_ptr<Corvane::LevelManager> LevelManager;

    static auto InjectMembers() {
        return std::tuple{Kivhold::Inject::Injected(&Game::UiRoot), Kivhold::Inject::Injected(&Game::UiCamera),
                          Kivhold::Inject::Injected(&Game::LevelManager)};
    }

    // --level N: the level index the first load plays instead of the saved one; the saved
    // progress is left as it is.
    static void SetStartLevel(std::optional<int> aLevelIndex) { _startLevel = aLevelIndex; }

    // The pool presets preloaded at start, in this order.
    static constexpr const char* kSoundsPool = "Pools/sounds_pool";
    static constexpr const char* kEffectsPool = "Pools/effects_pool";

    void Configure(Kivhold::Inject::IInjectContainer& aContainer) override;

    // The mixer whose "Volume" the sound setting sets: the one every sound of the game goes through.
    platform::AudioMixer& audioMixer();

    // Subscribed to the FPS monitor's critical-frame-rate event.
    void CriticalFpsHandler(float aFps);
    // Subscribed to the remote configuration's update event; runs at most once per start.
    void UpdateConfigHandler();

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

private:
    void ResetResumeLocation();
    void ApplySoundSetting();
    void PreloadPools();
    void OnPoolsLoaded();
    int FirstLevelIndex();
    void ActivateUiRootChildren();

    static inline std::optional<int> _startLevel;
};

} // namespace Corvane
