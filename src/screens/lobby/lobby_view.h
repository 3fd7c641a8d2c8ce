#pragma once
// The lobby: the level number at the top, the settings button at the bottom. The strips slide
// in from beyond the screen's edges and out again.
#include "framework/inject/inject_attribute.h"
#include "platform/flow/event.h"
#include "platform/scene/handle.h"
#include "platform/tween/tween.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "screens/toolkit/resize_screen_handler.h"
#include "screens/toolkit/ui_button_trigger.h"
#include "screens/toolkit/ui_element.h"

namespace Corvane {

class LobbyView : public UIElement {
public:
    static constexpr float kSlideTime = 0.5f;

    platform::Event<> EventSettings;

    // Authored.
    platform::Handle<platform::Widget> top;
    platform::Handle<platform::Widget> bottom;
    platform::Handle<platform::Label> lblLevel;
    platform::Handle<platform::Sprite> backLevel;
    platform::Handle<UIButtonTrigger> btnSettings;

    std::shared_ptr<Corvane::ResizeScreenHandler> ResizeScreenHandler;
    static auto InjectMembers() { return std::tuple{Kivhold::Inject::Injected(&LobbyView::ResizeScreenHandler)}; }

    LobbyView& Show();
    LobbyView& Hide();

    int CurrentLevel() const { return _currentLevel; }
    void SetCurrentLevel(int aLevel);

    // Rest places of the strips for the view's current height.
    void UpdateVisual();

protected:
    void OnCreated() override;

private:
    void SettingsClicked() { EventSettings.Raise(); }
    float HalfHeight();

    int _currentLevel = 0;
    platform::TweenHandle _tweenTop;
    platform::TweenHandle _tweenBottom;
    platform::TweenHandle _tweenAlpha;
    bool _isHasHandlers = false;
};

} // namespace Corvane
