#pragma once
// Teaches the fans: asks for a tap on a fan's button and goes once one of its fans runs. A fan
// switched on before the prompt shows does not count. It shows at any level number: the first
// bubble level comes after the catapult tutorials' last level.
#include <vector>

#include "level/active/active_object.h"
#include "level/tutorials/tutorial_step.h"
#include "platform/scene/handle.h"

namespace Corvane {

class TutorialSwitchFan : public TutorialStep {
public:
    TutorialSwitchFan();

    // Authored: the fans it waits for.
    std::vector<platform::Handle<ActiveObject>> Fans;

protected:
    void OnFirstFrame() override;
    bool ShowsAt(int) const override { return true; }
    void OnFrame() override;
    void Finish() override;
};

} // namespace Corvane
