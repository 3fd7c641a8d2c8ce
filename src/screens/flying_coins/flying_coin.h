#pragma once
// One coin of the reward flight: waits its delay, bursts out to a spot near its start, waits
// there, then flies to the target along a curve.
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/tween/curve.h"
#include "platform/tween/tween.h"
#include "screens/toolkit/ui_element.h"

namespace Corvane {

enum class FlyingCoinState { Delay, Spawn, Wait, Fly, Finish };

class FlyingCoin : public UIElement {
public:
    // Authored.
    platform::Vector2 randomScale{0.5f, 1.0f};
    float spawnDelay = 0.15f;
    float spawnRandomness = 0.1f;
    float spawnAngle = 360.0f;
    platform::Vector2 spawnDistance{5.0f, 20.0f};
    float spawnDuration = 1.0f;
    platform::Curve spawnCurve;
    float waitTime = 0.25f;
    float waitTimeRandomness = 0.2f;
    float flyingDuration = 5.0f;
    platform::Curve flyCurve;

    bool IsFree() const { return _isFree; }
    FlyingCoinState State() const { return _state; }
    FlyingCoinState PrevState() const { return _prevState; }
    void SetPrevState(FlyingCoinState aState) { _prevState = aState; }

    // Positions are local to the coins' container (origin at the screen centre).
    void Spawn(platform::Vector3 aFrom, platform::Vector3 aTo);
    void UpdateLogic(float aDeltaTime);
    // Back to the pool: hidden and free.
    void Free();

protected:
    void OnCreated() override;

private:
    bool _isFree = true;
    FlyingCoinState _state = FlyingCoinState::Finish;
    FlyingCoinState _prevState = FlyingCoinState::Finish;
    platform::Vector3 _initPlace;
    platform::Vector3 _waitPlace;
    platform::Vector3 _targetPlace;
    float _delay = 0.0f;
    float _waitTime = 0.0f;
    float _time = 0.0f;
    platform::TweenHandle _tweenAlpha;
};

} // namespace Corvane
