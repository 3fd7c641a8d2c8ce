/*
 * Listens for the boot scene loader's failure event and answers it in one of two ways: it returns
 * to the previous level and shows a toast, or it sets a flag that RunMustEnd reports. The handler
 * captures this, so the destructor has to remove the subscription.
 */
#include "app/load_failures.h"

#include "framework/core/kiv_engine.h"
#include "platform/log/console.h"
#include "platform/scene/world.h"
#include "screens/popup/popup_notify_controller.h"
#include "shell/game/menu.h"
#include "shell/level/level_loader.h"
#include "shell/level/level_manager.h"

namespace app {

LoadFailures::LoadFailures(platform::World& world, bool windowed) : world_(world), windowed_(windowed) {
    loader_ = world_.FindFirst<Corvane::LevelLoader>();
    if (loader_)
        subscription_ = loader_->EventFailLoading.Add(
            [this](const std::string& scene, const std::string& why) { Failed(scene, why); });
}

LoadFailures::~LoadFailures() {
    if (loader_) loader_->EventFailLoading.Remove(subscription_);
}

void LoadFailures::Failed(const std::string& scene, const std::string& why) {
    // The loader has logged the error itself.
    Corvane::LevelManager* manager = world_.FindFirst<Corvane::LevelManager>();
    // The operands are tested left to right, so a headless run never calls LoadPreviousLevel, and
    // a false result from that call ends the run as well.
    if (!windowed_ || !manager || !manager->LoadPreviousLevel()) {
        platform::console::Error("The level `" + scene + "` cannot be loaded; stopping.");
        end_ = true;
        return;
    }
    auto menu = Kivhold::Core::KivEngine::Get<Corvane::Menu>();
    if (auto toast = menu ? menu->GetController<Corvane::PopupNotifyController>() : nullptr)
        toast->SetDescription("Can't load " + scene + ": " + why).Show();
}

} // namespace app
