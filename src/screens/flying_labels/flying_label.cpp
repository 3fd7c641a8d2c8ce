/*
 * Shows a text that pops up, rises and fades out, then can be reused. ShowLabel starts the life
 * time and the entry tweens, Tick moves the label and counts the time down, and HideLabel fades it
 * and switches the object off.
 */
#include "screens/flying_labels/flying_label.h"

#include "platform/base/format.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "screens/toolkit/tween_extensions.h"

namespace Corvane {

void FlyingLabel::OnCreated() {
    Initialize();
    _isFree = true;
}

platform::Label* FlyingLabel::TextLabel() { return Object().Get<platform::Label>(); }

// With prefix "+", postfix " XP" and value 50 the caption reads "+50 XP".
void FlyingLabel::Value(int aValue) {
    _value = aValue;
    Caption(platform::Format("{0}{1}{2}", prefix, aValue, postfix));
}

std::string FlyingLabel::Caption() const {
    const platform::Label* label = Object().Get<platform::Label>();
    return label ? label->Text() : std::string();
}

void FlyingLabel::Caption(const std::string& aText) {
    if (platform::Label* label = TextLabel()) label->SetText(aText);
}

void FlyingLabel::ShowLabel() {
    _isVisible = true;
    _isFree = false;
    _lifeTime = initialLifeTime;
    platform::Widget* widget = Widget();
    if (!widget) return;
    // Ends a fade-out left from the last use, whose completion would switch the reused label off.
    _tweenAlpha.Kill();
    _tweenAlpha = DoAlpha(*widget, 0.0f, 1.0f, 0.5f);
    _tweenAlpha.SetEase(platform::Ease::OutCirc);
    _tweenScale.Kill();
    _tweenScale = DoScale(*widget, {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, 0.25f);
    _tweenScale.SetEase(platform::Ease::OutBack);
}

void FlyingLabel::HideLabel() {
    // Marked free as the fade begins, not when it ends, so a label can be free and still visible.
    _isFree = true;
    platform::Widget* widget = Widget();
    _tweenAlpha.Kill();
    if (!widget) {
        Object().SetActive(false);
        _isVisible = false;
        return;
    }
    // The tween may outlive the label, so the callback holds a handle and checks it instead of
    // capturing this.
    platform::Handle<FlyingLabel> self(this);
    _tweenAlpha = DoAlpha(*widget, 0.0f, 1.0f);
    _tweenAlpha.SetEase(platform::Ease::InCubic);
    _tweenAlpha.OnComplete([self] {
        if (FlyingLabel* label = self.Get()) {
            label->Object().SetActive(false);
            label->_isVisible = false;
        }
    });
}

void FlyingLabel::Tick(float aDeltaTime) {
    platform::Transform& t = GetTransform();
    platform::Vector3 p = t.LocalPosition();
    p.y += aDeltaTime * flyingSpeed;
    t.SetLocalPosition(p);
    _lifeTime -= aDeltaTime;
    // The label keeps rising while it fades; the free check stops the fade from being restarted on
    // each tick.
    if (_lifeTime <= 0.0f && !_isFree) HideLabel();
}

} // namespace Corvane
