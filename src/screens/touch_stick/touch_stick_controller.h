#pragma once
// The steering stick's screen. Not made at start: a course level makes it when it starts.
#include <functional>
#include <memory>
#include <tuple>

#include "platform/ui/ui_root.h"
#include "screens/touch_stick/touch_stick_view.h"
#include "shell/game/screen_controller.h"

namespace Corvane {

class TouchStickController : public ScreenController<TouchStickController, TouchStickView> {
public:
    void AddedToEngine() override {
        ScreenController::AddedToEngine();
        // The view is moved to its rest place and under the finger: it is not stretched.
        if (TouchStickView* view = View())
            if (platform::Widget* widget = view->Widget()) widget->ClearAnchors();
    }
    void Show() override {
        if (TouchStickView* view = View()) view->Show();
    }
    void Hide() override {
        if (TouchStickView* view = View()) view->Hide();
    }
    TouchStickController& Reset() {
        if (TouchStickView* view = View()) view->Reset();
        return *this;
    }
    TouchStickController& SetEnable(bool aEnable) {
        if (TouchStickView* view = View()) view->SetEnable(aEnable);
        return *this;
    }
    TouchStickController& SetVisible(bool aVisible) {
        if (TouchStickView* view = View()) view->SetVisible(aVisible);
        return *this;
    }
    TouchStickController& OnTouch(std::function<void()> aCallback) {
        if (TouchStickView* view = View()) view->OnTouch(std::move(aCallback));
        return *this;
    }
    TouchStickController& OnRelease(std::function<void()> aCallback) {
        if (TouchStickView* view = View()) view->OnRelease(std::move(aCallback));
        return *this;
    }

    float StickOffset() const { return View() ? View()->StickOffset() : 0.2f; }
    void StickOffset(float aValue) {
        if (TouchStickView* view = View()) view->StickOffset(aValue);
    }
    platform::Vector2 Direction() const { return View() ? View()->Direction() : platform::Vector2{}; }
    float Angle() const { return View() ? View()->Angle() : 0.0f; }
    float Force() const { return View() ? View()->Distance() : 0.0f; }
    bool IsTouched() const { return View() && View()->IsTouched(); }

protected:
    // The stick is placed by its own rest place, not stretched.
    bool HidesViewWhenCreated() const override { return false; }
};

} // namespace Corvane
