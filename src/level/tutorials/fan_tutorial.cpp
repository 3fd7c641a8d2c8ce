/*
 * A tutorial step that polls its fans each frame instead of waiting for catapult events, hence the
 * empty event list given to the base.
 */
#include "level/tutorials/fan_tutorial.h"

#include "shell/log/log.h"

namespace Corvane {

TutorialSwitchFan::TutorialSwitchFan() : TutorialStep(0.8f, {}) {}

void TutorialSwitchFan::OnFirstFrame() {
    if (Fans.empty()) A::Warning("fan tutorial " + Object().Name() + " names no fan: it stays up", "[Tutorial]", this);
    TutorialStep::OnFirstFrame();
}

void TutorialSwitchFan::OnFrame() {
    TutorialStep::OnFrame();
    // The base call just above may have deactivated the object because the level is over.
    if (!IsShown() || !Object().ActiveInHierarchy()) return;
    for (const auto& fan : Fans)
        if (const ActiveObject* running = fan.Get(); running && running->IsActive) {
            Finish();
            return;
        }
}

void TutorialSwitchFan::Finish() { Object().SetActive(false); }

} // namespace Corvane
