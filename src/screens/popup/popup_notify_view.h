#pragma once
// A one-line toast: the text rises into place, stays, then fades away upwards (1.75 s).
#include <string>

#include "platform/flow/event.h"
#include "platform/scene/handle.h"
#include "platform/tween/tween.h"
#include "platform/ui/label.h"
#include "platform/ui/widget.h"
#include "screens/toolkit/ui_element.h"

namespace Corvane {

using PopupNotifyViewDelegate = platform::Event<>;

class PopupNotifyView : public UIElement {
public:
    static constexpr float kFadeTime = 0.25f;
    static constexpr float kRiseTime = 1.5f;
    static constexpr float kStartY = -100.0f;
    static constexpr float kEndY = 25.0f;

    PopupNotifyViewDelegate EventComplete;

    // Authored.
    platform::Handle<platform::Label> description;
    platform::Handle<platform::Widget> container;

    PopupNotifyView& SetDescription(const std::string& aValue);
    // A toast already running keeps going (with the new text).
    PopupNotifyView& Show();
    // A toast always runs to its end.
    PopupNotifyView& Hide() { return *this; }

    bool IsAnimating() const { return _isAnimate; }

private:
    void Risen();

    bool _isAnimate = false;
    platform::TweenHandle _tweenAlpha;
    platform::TweenHandle _tweenPosition;
};

} // namespace Corvane
