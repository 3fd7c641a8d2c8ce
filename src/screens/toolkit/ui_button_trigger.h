#pragma once
// The button of every screen: five events, a disabled state that swallows the pointer, a
// loading state that swaps the icon for a spinner, a caption, and a shrink-on-press animation.
#include <string>

#include "platform/flow/event.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/tween/tween.h"
#include "platform/ui/label.h"
#include "platform/ui/pointer_receivers.h"
#include "platform/ui/sprite.h"
#include "screens/toolkit/ui_element.h"

namespace Corvane {

using TriggerDelegate = platform::Event<>;

class UIButtonTrigger : public platform::Component,
                        public platform::UiPressReceiver,
                        public platform::UiClickReceiver,
                        public platform::UiHoverReceiver {
public:
    static constexpr float kPressedScale = 0.9f;
    static constexpr float kPressTime = 0.1f;
    static constexpr float kReleaseTime = 0.25f;

    TriggerDelegate EventOver;
    TriggerDelegate EventOut;
    TriggerDelegate EventDown;
    TriggerDelegate EventUp;
    TriggerDelegate EventClick;

    // Authored.
    bool isAnimate = true;
    platform::Handle<platform::Label> label;
    // The spinner shown while loading; any view element (a PreloaderView in practice).
    platform::Handle<UIElement> preloader;
    platform::Handle<platform::Sprite> icon;

    virtual void Initialize();

    bool IsDisabled() const { return _isDisabled; }
    void SetDisabled(bool aValue);
    bool IsLoading() const { return _isLoading; }
    void SetLoading(bool aValue);

    float Alpha();
    void SetAlpha(float aAlpha);
    float Scale();
    void SetScale(float aValue);
    platform::Widget* Widget();

    bool Active() const { return _isActive; }
    void SetActive(bool aValue);

    std::string Caption() const;
    void SetCaption(const std::string& aText);

    void OnUiHover(bool aIsOver) override;
    void OnUiPress(bool aIsDown) override;
    void OnUiClick() override;

protected:
    void OnCreated() override { Initialize(); }

private:
    void RefreshVisual();
    void ScaleTo(float aScale, float aDuration);

    platform::TweenHandle _tween;
    bool _isActive = true;
    bool _isDisabled = false;
    bool _isLoading = false;
    platform::Transform* _t = nullptr;
    platform::Widget* _widget = nullptr;
    bool _isInitialized = false;
};

} // namespace Corvane
