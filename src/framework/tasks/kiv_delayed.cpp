/*
 * Hands delayed calls to one shared scenario, which is created on first use and ticks them.
 */
#include "framework/tasks/kiv_delayed.h"

#include "framework/core/kiv_engine.h"

namespace Kivhold::Core {

KivDelayedCallScenario& KivDelayed::Scenario() {
    if (!_isInitialized) {
        _scenario = KivEngine::Add<KivDelayedCallScenario>(-1);
        _isInitialized = true;
    }
    return *_scenario;
}

std::shared_ptr<DelayedCall> KivDelayed::Call(float aDelay, std::function<void()> aFunc) {
    auto call = std::make_shared<DelayedCall>(aDelay, std::move(aFunc));
    Scenario().Add(call);
    return call;
}

void DelayedCall::Kill() {
    // Emptied first because Remove is deferred during a pass: a call still to be visited then
    // finds no function to run.
    _process = nullptr;
    KivDelayed::Scenario().Remove(this);
}

} // namespace Kivhold::Core
