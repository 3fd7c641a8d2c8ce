/*
 * Moves one pooled coin through Delay, Spawn, Wait, Fly and Finish. Spawn rolls the random delay,
 * scale and resting spot and rewinds the states; UpdateLogic then has to be called with the frame
 * time to advance them. The coin stops at Finish and does not free itself, so its owner must
 * notice that state and call Free.
 */
#include "screens/flying_coins/flying_coin.h"

#include <cmath>
#include <numbers>

#include "framework/utils/kiv_random.h"
#include "platform/scene/transform.h"
#include "screens/toolkit/tween_extensions.h"

namespace Corvane {

using Kivhold::Utils::KivRandom;

void FlyingCoin::OnCreated() {
    Initialize();
    Free();
}

// Kills the fade first, so that it does not go on changing the alpha of a coin that has gone back
// to the pool.
void FlyingCoin::Free() {
    _tweenAlpha.Kill();
    Object().SetActive(false);
    _isFree = true;
}

void FlyingCoin::Spawn(platform::Vector3 aFrom, platform::Vector3 aTo) {
    Object().SetActive(true);
    GetTransform().SetLocalPosition(aFrom);
    const float scale = KivRandom::Range(randomScale, platform::Random::ForLooks());
    GetTransform().SetLocalScale({scale, scale, scale});
    _isFree = false;
    _delay = spawnDelay + KivRandom::Randomness(spawnRandomness, platform::Random::ForLooks());
    const float angle = KivRandom::Range(0.0f, spawnAngle, platform::Random::ForLooks()) * std::numbers::pi_v<float> / 180.0f;
    const float distance = KivRandom::Range(spawnDistance, platform::Random::ForLooks());
    _initPlace = aFrom;
    _targetPlace = aTo;
    // Polar offset from the start: an angle of 90 degrees and a distance of 10 put the resting
    // spot 10 units above it.
    _waitPlace = {aFrom.x + std::cos(angle) * distance, aFrom.y + std::sin(angle) * distance, 0.0f};
    _waitTime = waitTime + KivRandom::Randomness(waitTimeRandomness, platform::Random::ForLooks());
    _state = FlyingCoinState::Delay;
    // Set to Delay so that the owner, comparing the two states, can see the later change to Spawn.
    _prevState = FlyingCoinState::Delay;
    // The coin is already active during its delay but stays invisible until the fade-in begins.
    SetAlpha(0.0f);
    _time = 0.0f;
}

// An update makes at most one state change, and time left over is not carried into the next state.
void FlyingCoin::UpdateLogic(float aDeltaTime) {
    switch (_state) {
        case FlyingCoinState::Delay:
            _delay -= aDeltaTime;
            if (_delay <= 0.0f) {
                _state = FlyingCoinState::Spawn;
                _time = 0.0f;
                if (platform::Widget* widget = Widget()) {
                    _tweenAlpha = DoAlpha(*widget, 1.0f, 0.25f);
                    _tweenAlpha.SetEase(platform::Ease::OutSine);
                }
            }
            break;
        case FlyingCoinState::Spawn: {
            _time += aDeltaTime;
            // Time is advanced before the curve is read, so the last step may evaluate it slightly
            // past 1.
            const float e = spawnCurve.Evaluate(_time / spawnDuration);
            platform::Vector3 p = _initPlace + (_waitPlace - _initPlace) * e;
            p.z = 0.0f;
            GetTransform().SetLocalPosition(p);
            if (_time > spawnDuration) _state = FlyingCoinState::Wait;
            break;
        }
        case FlyingCoinState::Wait:
            _waitTime -= aDeltaTime;
            if (_waitTime <= 0.0f) {
                _state = FlyingCoinState::Fly;
                _time = 0.0f;
            }
            break;
        case FlyingCoinState::Fly: {
            _time += aDeltaTime;
            const float e = flyCurve.Evaluate(_time / flyingDuration);
            // Starts from the resting spot where the burst ended, and unlike the burst keeps the
            // target's z.
            GetTransform().SetLocalPosition(_waitPlace + (_targetPlace - _waitPlace) * e);
            if (_time > flyingDuration) _state = FlyingCoinState::Finish;
            break;
        }
        case FlyingCoinState::Finish:
            break;
    }
}

} // namespace Corvane
