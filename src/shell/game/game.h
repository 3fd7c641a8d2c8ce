#pragma once
// The boot scene's bootstrapper: fills the injection container when its object is created,
// starts the game before the first frame, then drives the entity engine every frame and every
// physics step. The boot scene loads first, so its per-frame hook runs before any level's.
#include <memory>
#include <string>
#include <tuple>

#include "framework/inject/i_inject_container.h"
#include "framework/inject/inject_attribute.h"
#include "framework/inject/kiv_abstract_bootstrapper.h"
#include "platform/data/asset_ref.h"
#include "platform/ui/ui_camera.h"
#include "platform/ui/ui_root.h"
#include "shell/game/build_version.h"
#include "shell/log/log.h"

namespace Corvane {

class Game : public Kivhold::Inject::KivAbstractBootstrapper {
public:
    // Authored, in this order. The audio mixer and the main camera (with its camera shake) join
    // with the modules that provide them.
    platform::AssetRef<BuildVersion> buildVersion;
    bool Clear = false;  // erase every stored preference at start
    Verbosity verbosity = Verbosity::Verbose;
    bool stripHtmlTags = false;

    // Injected at start. LevelManager joins with the level manager.
    std::shared_ptr<platform::UiRoot> UiRoot;
    std::shared_ptr<platform::UiCamera> UiCamera;

    static auto InjectMembers() {
        return std::tuple{Kivhold::Inject::Injected(&Game::UiRoot), Kivhold::Inject::Injected(&Game::UiCamera)};
    }

    // The pool presets preloaded at start, in this order.
    static constexpr const char* kSoundsPool = "Pools/sounds_pool";
    static constexpr const char* kEffectsPool = "Pools/effects_pool";

    void Configure(Kivhold::Inject::IInjectContainer& aContainer) override;

    // Subscribed to the FPS monitor's critical-frame-rate event.
    void CriticalFpsHandler(float aFps);

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

private:
    void ResetResumeLocation();
    void PreloadPools();
    void OnPoolsLoaded();
    void ActivateUiRootChildren();
};

} // namespace Corvane
