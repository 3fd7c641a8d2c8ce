#pragma once
// Decides a bubble level by its air ball: full wins; once the first bubble came, FailWaitFrames
// physics steps without another one lose. The first bubble also stops every tube and cup after
// DelayAllDeactivate seconds, so what is already on its way must fill the ball.
#include "level/active/active_object.h"
#include "platform/scene/handle.h"

namespace Corvane {

class AirBall;
class TubeController;

class AirBallController : public ActiveObject {
public:
    // Authored.
    platform::Handle<Corvane::TubeController> TubeController;  // not read: the registry's is used
    int FailWaitFrames = 120;
    float YCamPosition = 0.0f;  // not read
    float DelayAllDeactivate = 0.0f;

    void Activate() override;
    void StartAiballUp();
    void RemoveListeners();
    void OnEventAirBallFirstTriggered();
    void OnEventAirBallTriggered();
    void OnEventAirBallFull();

    bool IsWatching() const { return _startWaitFail; }
    AirBall* GetAirBall() const { return _airBall.Get(); }

protected:
    void OnPhysicsStep() override;

private:
    void StopAll();

    platform::Handle<AirBall> _airBall;
    bool _startWaitFail = false;
    int _failWaitCounter = 0;
};

} // namespace Corvane
