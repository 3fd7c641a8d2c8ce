#pragma once
// Calls a function after some seconds of game time (or real time, with SetUpdate(true)):
//   auto restart = KivDelayed::Call(2.0f, [this] { Restart(); });
//   restart->Kill();
// A delay of 0 runs on the next pass of the frame loop, never inside Call.
#include <functional>
#include <memory>
#include <utility>

#include "framework/tasks/kiv_delayed_call_scenario.h"

namespace Kivhold::Core {

class KivDelayed {
public:
    KivDelayed() = delete;

    // Made on first use, in the engine's root at priority -1: after the game's own scenarios.
    static KivDelayedCallScenario& Scenario();

    static std::shared_ptr<DelayedCall> Call(float aDelay, std::function<void()> aFunc);

    // The arguments are stored with the call and passed when it runs.
    template <class F, class... Args>
        requires(sizeof...(Args) >= 1 && sizeof...(Args) <= 4 && std::is_invocable_v<F&, Args&...>)
    static std::shared_ptr<DelayedCall> Call(float aDelay, F aFunc, Args... aArgs) {
        return Call(aDelay, std::function<void()>([aFunc = std::move(aFunc), ... aArgs = std::move(aArgs)]() mutable {
                        aFunc(aArgs...);
                    }));
    }

private:
    static inline bool _isInitialized = false;
    static inline std::shared_ptr<KivDelayedCallScenario> _scenario;
};

} // namespace Kivhold::Core
