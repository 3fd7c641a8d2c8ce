/*
 * Builds a ring of dots from a template on the first frame, then runs a fading light round it. A
 * dot's time value is its brightness: OnFrame turns it into alpha, lets it decay, and at a fixed
 * interval refills the next lead dot. Show and Hide fade the view's own widget through one shared
 * tween, apart from the dots' brightness.
 */
#include "screens/transition/preloader_view.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/math/quaternion.h"
#include "platform/scene/world.h"
#include "platform/scene/transform.h"
#include "platform/tween/tweens.h"
#include "screens/toolkit/tween_extensions.h"
#include "shell/log/log.h"

namespace Corvane {

void PreloaderView::OnFirstFrame() { Build(); }

void PreloaderView::Build() {
    if (_isInit) return;
    // Set before the checks below, so a build that stops early isn't tried again and the ring
    // stays empty.
    _isInit = true;
    _nextIndex = 0;
    _interval = fadeTime * 0.5f;
    _items.clear();
    const platform::SceneObject* dot = dotPrefab.Get();
    if (!dot || count <= 0) {
        A::Assert(!dot, "The preloader `" + Object().Name() + "` has no dot template.", "[PreloaderView]", this, false);
        return;
    }
    platform::World* world = GetWorld();
    if (!world) return;
    _items.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // With 8 dots the step is 45 degrees: dot 0 sits at (radius, 0), dot 2 at (0, radius), and
        // each dot is turned by its own angle.
        const float degrees = static_cast<float>(i) * (360.0f / static_cast<float>(count));
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        platform::SceneObject& copy = world->Instantiate(*dot, &Object());
        platform::Transform& t = copy.GetTransform();
        t.SetLocalRotation(platform::Quaternion::FromEuler({0.0f, 0.0f, degrees}));
        t.SetLocalPosition({std::cos(radians) * radius, std::sin(radians) * radius, 0.0f});
        Item item;
        if (platform::Sprite* sprite = copy.Get<platform::Sprite>()) {
            // Falling start values give the ring a tail from the outset: with a fade time of 0.25
            // they are 0.25, 0.125, 0.083 and so on.
            sprite->SetAlpha(fadeTime / static_cast<float>(i + 1));
            item.sprite = sprite;
            item.time = sprite->Alpha();  // what the sprite keeps, clamped
        }
        // A copy without a sprite still takes its place, so indices keep matching ring positions.
        _items.push_back(item);
    }
}

void PreloaderView::OnFrame() {
    if (_items.empty()) return;
    const float dt = GetWorld()->GetTime().DeltaTime();
    for (Item& item : _items) {
        // The 0.1 keeps spent dots faintly visible, and a full dot asks for 1.1. fadeTime is the
        // divisor, so it must be above zero.
        if (platform::Sprite* sprite = item.sprite.Get()) sprite->SetAlpha(item.time / fadeTime + 0.1f);
        item.time = std::max(0.0f, item.time - fadeSpeed * dt);
    }
    _interval -= dt;
    if (_interval < 0.0f) {
        // The interval restarts in full, so a long frame moves the lead one dot at most. With the
        // defaults that is a step every 0.125 s or so, while a dot takes 1 s to go dark.
        _interval = fadeTime * 0.5f;
        // The lead starts at 0 and steps down, so with 8 dots the first one refilled is 7, then 6.
        _nextIndex = _nextIndex == 0 ? static_cast<int>(_items.size()) - 1 : _nextIndex - 1;
        _items[static_cast<std::size_t>(_nextIndex)].time = fadeTime;
    }
}

void PreloaderView::Show(bool aAnimate) {
    SetActive(true);
    // A pending hide would deactivate the view when it completes, so it is stopped even when no
    // new fade follows.
    _tweenAlpha.Kill();
    platform::Widget* widget = Widget();
    if (!widget) return;
    if (aAnimate) {
        _tweenAlpha = DoAlpha(*widget, 0.0f, 1.0f, 0.25f);
        _tweenAlpha.SetEase(platform::Ease::OutSine);
    } else {
        widget->SetAlpha(1.0f);
    }
}

void PreloaderView::Hide(bool aAnimate) {
    _tweenAlpha.Kill();
    platform::Widget* widget = Widget();
    // Without a widget there is nothing to fade, so even an animated hide takes effect at once.
    if (!aAnimate || !widget) {
        SetActive(false);
        return;
    }
    platform::Handle<PreloaderView> self(this);
    _tweenAlpha = DoAlpha(*widget, 0.0f, 0.25f);
    _tweenAlpha.SetEase(platform::Ease::InSine).OnComplete([self] {
        if (PreloaderView* view = self.Get()) view->SetActive(false);
    });
}

} // namespace Corvane
