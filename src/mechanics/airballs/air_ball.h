#pragma once
// The balloon that swallows bubbles: each one inflates it a little and counts down the number
// shown on it. It says when the first bubble came, each bubble, and when the count hit zero.
#include "platform/flow/event.h"
#include "platform/physics/components/listeners.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Transform;
class WorldText;
}

namespace Corvane {

class MoveUpPerformer;

class AirBall : public platform::Component, public platform::TriggerListener {
public:
    platform::Event<> EventFirstTriggered;
    platform::Event<> EventTriggered;
    platform::Event<> EventFull;

    // Authored.
    float koefScale = 0.01f;
    int CountNeed = 50;
    bool ShowOverCount = true;
    platform::Handle<platform::Transform> Balloon;
    platform::Handle<platform::WorldText> CounterText;

    void StartMoveUp();
    void OnTriggerBegin(platform::Collider& other) override;

    int Counter() const { return _counter; }
    bool HasTriggered() const { return _hasTriggered; }

protected:
    void OnFirstFrame() override;

private:
    void ShowCounter();

    bool _hasTriggered = false;
    int _counter = 0;
    platform::Handle<MoveUpPerformer> _moveUpPerformer;
};

} // namespace Corvane
