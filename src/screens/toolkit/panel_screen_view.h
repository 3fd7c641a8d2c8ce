#pragma once
// What the win and fail screens share: a darkening background over the level, a top strip with
// the level caption that slides in, and a popup panel that pops up after a short delay.
#include "framework/inject/inject_attribute.h"
#include "platform/scene/handle.h"
#include "platform/tween/tween.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "screens/toolkit/resize_screen_handler.h"
#include "screens/toolkit/ui_button_trigger.h"
#include "screens/toolkit/ui_element.h"

namespace Corvane {

class PanelScreenView : public UIElement {
public:
    // Authored.
    platform::Handle<platform::Sprite> background;
    platform::Handle<platform::Widget> top;
    platform::Handle<platform::Widget> popup;
    platform::Handle<platform::Label> lblLevel;

    std::shared_ptr<Corvane::ResizeScreenHandler> ResizeScreenHandler;
    static auto InjectMembers() { return std::tuple{Kivhold::Inject::Injected(&PanelScreenView::ResizeScreenHandler)}; }

    int LevelValue() const { return _levelValue; }
    // "level {0}".
    void SetLevelValue(int aValue);

    // The top strip's rest place for the view's current height.
    void UpdateVisual();

protected:
    void OnCreated() override;

    // Activates and animates the panel in; the background ends at aBackgroundAlpha and the
    // panel pops up aPopupDelay seconds after the strip starts.
    void ShowPanel(float aBackgroundAlpha, float aPopupDelay = 0.5f);
    // Animates it out after aDelay seconds, then deactivates.
    void HidePanel(float aDelay = 0.25f);
    // Fades a button in (activating it) or out (deactivating it after).
    static void ShowButton(UIButtonTrigger* aButton, bool aValue, platform::TweenHandle& aTween);

private:
    float TopRestY();
    float TopOffY();

    int _levelValue = 0;
    platform::TweenHandle _tweenBgAlpha;
    platform::TweenHandle _tweenTopPosition;
    platform::TweenHandle _tweenTopAlpha;
    platform::TweenHandle _tweenPopupAlpha;
    platform::TweenHandle _tweenPopupScale;
};

} // namespace Corvane
