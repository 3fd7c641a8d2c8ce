/*
 * Queues a press, a release and a rest as tasks and runs the queue from the frame hook. Press and
 * Release return false until their half cycle is over, and share _time, which each sets back to
 * zero for the other. Both pass their progress to Pose, which moves the hand.
 */
#include "screens/tutorials/tutorial_tap_to_play.h"

#include "framework/tasks/kiv_task_manager.h"
#include "platform/math/quaternion.h"
#include "platform/scene/world.h"

namespace Corvane {

// The queued tasks capture a bare this, so the queue is killed before the object goes.
TutorialTapToPlay::~TutorialTapToPlay() {
    if (_tasks) _tasks->Kill();
}

void TutorialTapToPlay::OnFirstFrame() {
    Initialize();
    if (platform::Transform* hand = handPivot.Get()) _handRest = hand->LocalPosition();
    // Driven from this component's frame hook, so it pauses with the object and ends with it.
    _tasks = Kivhold::Tasks::KivTaskManager::Do(true);
    _tasks->SetUpdateMode(Kivhold::Tasks::UpdateMode::Manual);
    _tasks->Task([this] { return Press(); }).Task([this] { return Release(); }).Delay(kRest);
}

void TutorialTapToPlay::OnFrame() {
    if (_tasks) _tasks->Execute();
}

// Position is rebuilt from _handRest on each call, so the offsets of repeated presses don't add
// up.
void TutorialTapToPlay::Pose(platform::Vector3 aFrom, platform::Vector3 aTo, float aValue, float aPressed) {
    platform::Transform* hand = handPivot.Get();
    if (!hand) return;
    hand->SetLocalRotation(platform::SlerpUnclamped(platform::Quaternion::FromEuler(aFrom), platform::Quaternion::FromEuler(aTo), aValue));
    hand->SetLocalPosition(_handRest + pressOffset * aPressed);
}

bool TutorialTapToPlay::Press() {
    _time += GetWorld()->GetTime().DeltaTime();
    const float v = rotationCurve.Evaluate(_time / rotationDuration);
    Pose(fromRotation, toRotation, v, v);
    if (_time < rotationDuration) return false;
    _time = 0.0f;
    return true;
}

bool TutorialTapToPlay::Release() {
    _time += GetWorld()->GetTime().DeltaTime();
    const float v = rotationCurve.Evaluate(_time / rotationDuration);
    // The press share runs backwards here: v = 0.25 leaves 0.75 of pressOffset, and the ripple's
    // alpha is the same 0.75.
    Pose(toRotation, fromRotation, v, 1.0f - v);
    if (platform::Sprite* wave = handWave.Get()) {
        wave->GetTransform().SetLocalScale(fromScale + (toScale - fromScale) * v);
        wave->SetAlpha(1.0f - v);
    }
    if (_time < rotationDuration) return false;
    _time = 0.0f;
    return true;
}

} // namespace Corvane
