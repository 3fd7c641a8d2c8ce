/*
 * Detector events come in through the On handlers, which move the target and then raise this
 * component's own events for press, drag and release. `_needSlowdown` links the phases: a press
 * sets it, and a release outside the bounds clears it, so coasting follows only a release inside
 * them. Tweens are killed on a press and on a release, before anything else moves the target.
 */
#include "level/camera/scroll_target_performer.h"

#include <algorithm>
#include <cmath>

#include "level/camera/swipe_y_detector.h"
#include "platform/tween/tweens.h"

namespace Corvane {

namespace {
constexpr float kSpringBackDuration = 0.2f;
}

void ScrollTargetPerformer::Activate() {
    StopTargetMoves();
    _needSlowdown = false;
    SwipeYDetector* detector = swipeXDetector.Get();
    if (!detector) return;
    detector->Activate();
    detector->EventDown.Add(Life(), this, &ScrollTargetPerformer::OnDown);
    detector->EventSwipe.Add(Life(), this, &ScrollTargetPerformer::OnSwipe);
    detector->EventUp.Add(Life(), this, &ScrollTargetPerformer::OnUp);
    detector->EventSlowdown.Add(Life(), this, &ScrollTargetPerformer::OnSlowdown);
}

void ScrollTargetPerformer::Deactivate() {
    if (SwipeYDetector* detector = swipeXDetector.Get()) {
        detector->Deactivate();
        detector->EventDown.Remove(this, &ScrollTargetPerformer::OnDown);
        detector->EventSwipe.Remove(this, &ScrollTargetPerformer::OnSwipe);
        detector->EventUp.Remove(this, &ScrollTargetPerformer::OnUp);
        detector->EventSlowdown.Remove(this, &ScrollTargetPerformer::OnSlowdown);
    }
    StopTargetMoves();
    _needSlowdown = false;
}

// Writes x without clamping, so the bounds are up to the caller. The lock test here is also what
// holds back coasting, since OnSlowdown does not look at Lock itself.
void ScrollTargetPerformer::SetPosition(float newPosX) {
    if (Lock) return;
    platform::Transform* moved = target.Get();
    if (!moved) return;
    platform::Vector3 position = moved->Position();
    position.x = newPosX;
    moved->SetPosition(position);
}

void ScrollTargetPerformer::SetClampForPositions(float minY, float maxY) { ClampXPosition = {minY, maxY}; }

void ScrollTargetPerformer::StopTargetMoves() { platform::KillTweensOf(target); }

void ScrollTargetPerformer::OnDown() {
    if (Lock) return;
    // A press during the spring-back has to stop it, or the tween would keep pulling x away from
    // the finger.
    StopTargetMoves();
    _needSlowdown = true;
    _distSwipeMoved = 0.0f;
    EventDown.Raise();
}

void ScrollTargetPerformer::OnSwipe(float step) {
    if (Lock) return;
    platform::Transform* moved = target.Get();
    if (!moved) return;
    SetPosition(moved->Position().x + step);  // not clamped while the finger is down
    // Adds up the path, not the net shift: steps of 3 and -2 report 5, although the target ends up
    // only 1 away.
    _distSwipeMoved += std::fabs(step);
    EventSwipe.Raise(step, _distSwipeMoved);
}

void ScrollTargetPerformer::OnUp() {
    if (Lock) return;
    _distSwipeMoved = 0.0f;
    StopTargetMoves();
    if (platform::Transform* moved = target.Get()) {
        // With bounds of -5 and 5, a release at 6.5 springs back to 5 in 0.2 s. Coasting is
        // switched off for that case, because its steps would write x while the tween is running.
        // A release at 4 starts no tween and may coast.
        const float x = moved->Position().x;
        // The tween library's default curve springs it back.
        if (x > ClampXPosition.y) {
            platform::MoveAxisTo(*moved, platform::Axis::X, ClampXPosition.y, kSpringBackDuration);
            _needSlowdown = false;
        } else if (x < ClampXPosition.x) {
            platform::MoveAxisTo(*moved, platform::Axis::X, ClampXPosition.x, kSpringBackDuration);
            _needSlowdown = false;
        }
    }
    EventUp.Raise();
}

// Coasting stops at the bound: from 4.8 a step of 0.5 lands on 5 when that is the highest x, and
// further steps in that direction leave it there.
void ScrollTargetPerformer::OnSlowdown(float step) {
    if (!_needSlowdown) return;
    platform::Transform* moved = target.Get();
    if (!moved) return;
    // max then min: bounds authored the wrong way round must not be undefined behaviour.
    SetPosition(std::min(std::max(moved->Position().x + step, ClampXPosition.x), ClampXPosition.y));
}

} // namespace Corvane
