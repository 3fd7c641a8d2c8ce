#pragma once
// The boot scene's bootstrapper: fills the injection container when its object is created,
// starts the game before the first frame, then drives the entity engine every frame and every
// physics step. The boot scene loads first, so its per-frame hook runs before any level's.
#include <string>

#include "framework/inject/i_inject_container.h"
#include "framework/inject/kiv_abstract_bootstrapper.h"
#include "platform/data/asset_ref.h"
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

    // UiRoot, UiCamera and LevelManager, injected at start, join with the widget toolkit and the
    // level manager.

    // The pool presets preloaded at start, in this order.
    static constexpr const char* kSoundsPool = "Pools/sounds_pool";
    static constexpr const char* kEffectsPool = "Pools/effects_pool";

    void Configure(Kivhold::Inject::IInjectContainer& aContainer) override;

    // Subscribed to the FPS monitor's critical-frame-rate event once it exists.
    void CriticalFpsHandler(float aFps);

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

private:
    void ResetResumeLocation();
    void PreloadPools();
    void OnPoolsLoaded();
};

} // namespace Corvane
