/*
 * Turns pointer callbacks into button events, with a press animation and disabled and loading
 * looks. The accessors initialize on demand, so other components may drive a button before its
 * creation hook has run. The disabled flag gates the hover, press and click callbacks, while the
 * loading flag changes the look alone; a caller that wants no clicks while loading must disable
 * the button too.
 */
#include "screens/toolkit/ui_button_trigger.h"

#include "platform/scene/transform.h"
#include "platform/tween/tweens.h"
#include "shell/log/log.h"

namespace Corvane {

void UIButtonTrigger::Initialize() {
    if (_isInitialized) return;
    _isInitialized = true;
    _t = &GetTransform();
    _widget = Object().Get<platform::Widget>();
    // The toolkit has no button feedback of its own to switch off: the press animation is the
    // only one.
}

void UIButtonTrigger::SetDisabled(bool aValue) {
    Initialize();
    _isDisabled = aValue;
    RefreshVisual();
}

void UIButtonTrigger::SetLoading(bool aValue) {
    _isLoading = aValue;
    RefreshVisual();
}

void UIButtonTrigger::RefreshVisual() {
    // This writes the alpha outright: a button faded to 0 jumps back to 1, or to 0.5 when
    // disabled, on any change of either state.
    SetAlpha(_isDisabled ? 0.5f : 1.0f);
    // This switches the spinner's object directly, so its own Active() value and any show or hide
    // fade it has are bypassed.
    if (UIElement* spinner = preloader.Get()) spinner->Object().SetActive(_isLoading);
    if (platform::Sprite* sprite = icon.Get()) sprite->Object().SetActive(!_isLoading);
}

float UIButtonTrigger::Alpha() {
    Initialize();
    return _widget ? _widget->Alpha() : 0.0f;
}

void UIButtonTrigger::SetAlpha(float aAlpha) {
    Initialize();
    if (_widget) _widget->SetAlpha(aAlpha);
}

float UIButtonTrigger::Scale() {
    Initialize();
    // Reads x alone, which stands for all three axes as long as the scale is uniform, as SetScale
    // and the press animation leave it.
    return _t->LocalScale().x;
}

void UIButtonTrigger::SetScale(float aValue) {
    Initialize();
    _t->SetLocalScale({aValue, aValue, aValue});
}

platform::Widget* UIButtonTrigger::Widget() {
    Initialize();
    return _widget;
}

void UIButtonTrigger::SetActive(bool aValue) {
    _isActive = aValue;
    Object().SetActive(aValue);
}

std::string UIButtonTrigger::Caption() const {
    const platform::Label* text = label.Get();
    return text ? text->Text() : std::string();
}

void UIButtonTrigger::SetCaption(const std::string& aText) {
    platform::Label* text = label.Get();
    if (!text) {
        A::Warning("Button `" + Object().Name() + "` has no assigned label!", "[ButtonTrigger]");
        return;
    }
    text->SetText(aText);
}

void UIButtonTrigger::OnUiHover(bool aIsOver) {
    if (_isDisabled) return;
    (aIsOver ? EventOver : EventOut).Raise();
}

void UIButtonTrigger::OnUiPress(bool aIsDown) {
    if (_isDisabled) return;
    // Down shrinks to 0.9 in 0.1 s, up returns to 1 in 0.25 s. The release target is 1 whatever
    // scale the button had before the press.
    if (isAnimate) ScaleTo(aIsDown ? kPressedScale : 1.0f, aIsDown ? kPressTime : kReleaseTime);
    (aIsDown ? EventDown : EventUp).Raise();
}

void UIButtonTrigger::OnUiClick() {
    if (_isDisabled) return;
    EventClick.Raise();
}

void UIButtonTrigger::ScaleTo(float aScale, float aDuration) {
    Initialize();
    // One tween at a time: a quick release takes over from the scale reached so far instead of
    // competing with the press.
    _tween.Kill();
    _tween = platform::ScaleTo(*_t, {aScale, aScale, aScale}, aDuration);
    _tween.SetEase(platform::Ease::OutCubic);
}

} // namespace Corvane
