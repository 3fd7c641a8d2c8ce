#pragma once
// The full-screen cover: fades in over the level, stays while the caller swaps levels behind
// it, fades out. May carry a preloader ring.
#include <functional>

#include "platform/flow/event.h"
#include "platform/flow/one_shot.h"
#include "platform/scene/handle.h"
#include "platform/tween/tween.h"
#include "screens/toolkit/ui_element.h"
#include "screens/transition/preloader_view.h"

namespace Corvane {

class TransitionView : public UIElement {
public:
    static constexpr float kFadeTime = 0.25f;

    platform::Event<> EventShowComplete;
    platform::Event<> EventHideComplete;

    // Authored; may be empty.
    platform::Handle<PreloaderView> preloader;

    // Fades in from transparent after aDelay seconds, restarting a fade that runs.
    TransitionView& Show(float aDelay);
    // Fades out from where it is, then hides.
    TransitionView& Hide();
    // One-shot: run after the event of the next finished show or hide, then cleared.
    TransitionView& OnShowComplete(std::function<void()> aCallback);
    TransitionView& OnHideComplete(std::function<void()> aCallback);

private:
    void ShowFinished();
    void HideFinished();

    platform::OneShot<> _showFinishCallback;
    platform::OneShot<> _hideFinishCallback;
    platform::TweenHandle _tweenAlpha;
};

} // namespace Corvane
