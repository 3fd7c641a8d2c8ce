/*
 * Puts chosen screens up without playing the game. On its first frame the component moves under
 * the UI root, then may hide the transition, show a toast and press a button, and finally opens
 * the listed screens in order through the menu's controllers. Screens are picked by name and
 * filled with fixed sample values. A controller that is not found is passed over silently, while
 * an unknown name is logged as a warning.
 */
#include "screens/preview/screen_preview.h"

#include "framework/core/kiv_engine.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/type_registry.h"
#include "platform/scene/world.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/widget.h"
#include "screens/debriefing/debriefing_controller.h"
#include "screens/flying_coins/flying_coins_controller.h"
#include "screens/gameover/gameover_controller.h"
#include "screens/ingame/ingame_controller.h"
#include "screens/lobby/lobby_controller.h"
#include "screens/popup/popup_notify_controller.h"
#include "screens/toolkit/toolkit_types.h"
#include "screens/transition/transition_controller.h"
#include "shell/game/menu.h"
#include "shell/log/log.h"

namespace Corvane {

void ScreenPreview::OnFirstFrame() {
    platform::World* world = GetWorld();
    platform::UiRoot* root = world ? world->FindFirst<platform::UiRoot>() : nullptr;
    // Without a root none of the later steps run, not even the toast or the screens.
    if (!root) {
        A::Error("No UI root to preview the screens on.", "[ScreenPreview]", this);
        return;
    }
    Object().SetParent(&root->Object(), false);
    if (platform::Widget* widget = Object().Get<platform::Widget>())
        widget->SetAnchor(&root->Object(), -10.0f, 10.0f, 10.0f, -10.0f);

    auto menu = Kivhold::Core::KivEngine::Get<Menu>();
    if (!menu) return;
    if (hideTransition)
        if (auto transition = menu->GetController<TransitionController>()) transition->Hide();
    // An empty text means no toast; otherwise the text is set before the toast starts.
    if (!popupText.empty())
        if (auto popup = menu->GetController<PopupNotifyController>()) popup->SetDescription(popupText).Show();
    // Sent before the screens open, so what they do on showing comes after the press.
    if (UIButtonTrigger* button = pressButton.Get()) button->OnUiPress(true);
    for (const std::string& name : screens) ShowScreen(name);
}

void ScreenPreview::ShowScreen(const std::string& aName) {
    // Fetched again here, so the method does not depend on its caller having checked the menu.
    auto menu = Kivhold::Core::KivEngine::Get<Menu>();
    if (!menu) return;
    if (aName == "Lobby") {
        // The lobby gives way to the HUD by itself after 3 s, so this preview does not stay as it
        // is.
        if (auto lobby = menu->GetController<LobbyController>()) lobby->Show();
    } else if (aName == "InGame") {
        if (auto hud = menu->GetController<InGameController>()) {
            hud->SetCurrentLevel(3);
            hud->SetNextLevel(4);
            hud->Show();
            // Both button calls pass true because either one with false would hide the shared bar.
            hud->ShowRestartButton(true).ShowClearButton(true).ShowCashBar(true).ShowProgressBar(true);
            // The counter reads 120 at once, while the bar eases from its present value to 0.6.
            hud->SetCashValue(120).SetProgress(0.6f);
        }
    } else if (aName == "Debriefing") {
        if (auto debriefing = menu->GetController<DebriefingController>()) debriefing->Show();
    } else if (aName == "GameOver") {
        if (auto gameOver = menu->GetController<GameOverController>()) gameOver->Show();
    } else if (aName == "Coins") {
        auto coins = menu->GetController<FlyingCoinsController>();
        auto hud = menu->GetController<InGameController>();
        // Needs the HUD as well, since the coins fly to its counter; list InGame before Coins to
        // have the HUD shown and filled first.
        if (coins && hud) coins->SpawnCoins(8, {0, 0, 0}, hud->GetCashBarPosition());
    } else {
        // Names are compared exactly, so a different case ends up here too.
        A::Warning("No screen named `" + aName + "` to preview.", "[ScreenPreview]", this);
    }
}

void RegisterPreviewTypes() {
    static const bool registered = [] {
        // ScreenPreview names no base type, but its button handle refers to a toolkit type.
        RegisterToolkitTypes();
        platform::TypeRegistry::Global()
            .AddComponentType<ScreenPreview>("ScreenPreview")
            .Field("hideTransition", &ScreenPreview::hideTransition)
            .Field("popupText", &ScreenPreview::popupText)
            .Field("pressButton", &ScreenPreview::pressButton)
            .Field("screens", &ScreenPreview::screens);
        return true;
    }();
    (void)registered;
}

} // namespace Corvane
