#pragma once
// What the settings and rate-us pop-ups share: a darkening background, a top strip that slides
// in from above the screen, and a panel that pops up a quarter second later. Hide plays it
// backwards and deactivates the view when the strip has left.
#include "framework/inject/inject_attribute.h"
#include "platform/scene/handle.h"
#include "platform/tween/tween.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget.h"
#include "screens/toolkit/resize_screen_handler.h"
#include "screens/toolkit/ui_element.h"

namespace Corvane {

class PopupPanelView : public UIElement {
public:
    static constexpr float kBackgroundAlpha = 0.75f;

    // Authored.
    platform::Handle<platform::Widget> top;
    platform::Handle<platform::Widget> popup;
    platform::Handle<platform::Sprite> background;

    std::shared_ptr<Corvane::ResizeScreenHandler> ResizeScreenHandler;
    static auto InjectMembers() { return std::tuple{Kivhold::Inject::Injected(&PopupPanelView::ResizeScreenHandler)}; }

    // The top strip's rest place: its upper edge 10 units above the view's.
    void UpdateVisual();

protected:
    void OnCreated() override;

    void ShowPanel();
    void HidePanel();

private:
    float TopRestY();
    float TopOffY();

    platform::TweenHandle _tweenBgAlpha;
    platform::TweenHandle _tweenTopPosition;
    platform::TweenHandle _tweenTopAlpha;
    platform::TweenHandle _tweenPopupAlpha;
    platform::TweenHandle _tweenPopupScale;
};

} // namespace Corvane
