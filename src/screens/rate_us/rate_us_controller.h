#pragma once
// Asks for one to five stars. A rating with stars floats a smiley up and closes the popup; the
// rating is only logged. Every close runs the opener's callback once, a quarter second later.
#include <functional>
#include <memory>

#include "framework/tasks/delayed_call.h"
#include "platform/flow/one_shot.h"
#include "screens/rate_us/rate_us_view.h"
#include "shell/game/screen_controller.h"
#include "shell/save/save_box.h"

namespace Corvane {

class RateUsController : public ScreenController<RateUsController, RateUsView> {
public:
    static constexpr float kMaybeLaterDelay = 2.5f;
    static constexpr float kRatedCloseDelay = 1.25f;
    static constexpr float kNextDelay = 0.25f;
    static constexpr const char* kNoStarsText = "Tap on a star to rate us :)";

    void Show() override;
    void Hide() override;
    RateUsController& OnNext(std::function<void()> aCallback);

    void RateHandler(int aStars);
    void MaybeLaterHandler();

private:
    void Subscribe(bool aValue);

    bool _isHasHandlers = false;
    SaveBox _saveBox;  // kept for a rating that is stored one day
    platform::OneShot<> _nextCallback;
    std::shared_ptr<Kivhold::Core::DelayedCall> _maybeLaterCall;
};

} // namespace Corvane
