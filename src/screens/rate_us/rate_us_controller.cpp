/*
 * Runs the rate-us pop-up from showing to the caller's next step. Show connects the view's events
 * and brings the "maybe later" button in after a delay. Either that button or a rating leads to
 * MaybeLaterHandler, which hides the view and, after a further delay, invokes the callback given
 * to OnNext.
 */
#include "screens/rate_us/rate_us_controller.h"

#include "framework/core/kiv_engine.h"
#include "framework/tasks/kiv_delayed.h"
#include "platform/base/format.h"
#include "screens/popup/popup_notify_controller.h"
#include "shell/game/menu.h"
#include "shell/log/log.h"

namespace Corvane {

using Kivhold::Core::KivDelayed;
using Kivhold::Core::KivEngine;

namespace {
constexpr const char* kSender = "[RateUsController]";

// Delayed steps find the controller when they run, so none outlives it.
template <class F>
void WithRateUs(F aStep) {
    if (auto menu = KivEngine::Get<Menu>())
        if (auto rateUs = menu->GetController<RateUsController>()) aStep(*rateUs);
}
} // namespace

void RateUsController::Subscribe(bool aValue) {
    RateUsView* view = View();
    // The flag changes only along with the view's events, so repeated calls neither add handlers
    // twice nor remove them twice.
    if (!view || _isHasHandlers == aValue) return;
    if (aValue) {
        view->EventMaybeLater.Add(this, &RateUsController::MaybeLaterHandler);
        view->EventRate.Add(this, &RateUsController::RateHandler);
    } else {
        view->EventMaybeLater.Remove(this, &RateUsController::MaybeLaterHandler);
        view->EventRate.Remove(this, &RateUsController::RateHandler);
    }
    _isHasHandlers = aValue;
}

RateUsController& RateUsController::OnNext(std::function<void()> aCallback) {
    _nextCallback.Set(std::move(aCallback));
    return *this;
}

void RateUsController::Show() {
    RateUsView* view = View();
    if (!view) return;
    Subscribe(true);
    view->Reset();
    view->ShowMaybeLaterButton(false);
    // A timer left from an earlier Show would bring the button in too early for this one.
    if (_maybeLaterCall) _maybeLaterCall->Kill();
    _maybeLaterCall = KivDelayed::Call(kMaybeLaterDelay, [] {
        WithRateUs([](RateUsController& rateUs) {
            if (RateUsView* v = rateUs.View()) v->ShowMaybeLaterButton(true);
        });
    });
    view->Show();
}

void RateUsController::Hide() {
    Subscribe(false);
    if (RateUsView* view = View()) view->Hide();
}

void RateUsController::RateHandler(int aStars) {
    if (aStars < 1) {
        if (auto menu = KivEngine::Get<Menu>())
            if (auto popup = menu->GetController<PopupNotifyController>()) popup->SetDescription(kNoStarsText).Show();
        // Handlers and timer are left alone, so the player can still choose stars or wait for the
        // other button.
        return;
    }
    if (_maybeLaterCall) _maybeLaterCall->Kill();
    // Disconnecting now keeps further taps during the closing delay from rating again or closing
    // twice; the later Hide finds nothing left to remove.
    Subscribe(false);
    if (RateUsView* view = View()) view->SpawnSmile(aStars);
    KivDelayed::Call(kRatedCloseDelay, [aStars] {
        WithRateUs([aStars](RateUsController& rateUs) {
            A::Log(platform::Format("Set rating {0}", aStars), kSender);
            A::Warning("System rating popup is not implemented yet!", kSender);
            rateUs.MaybeLaterHandler();
        });
    });
}

void RateUsController::MaybeLaterHandler() {
    Hide();
    KivDelayed::Call(kNextDelay, [] { WithRateUs([](RateUsController& rateUs) { rateUs._nextCallback.Invoke(); }); });
}

} // namespace Corvane
