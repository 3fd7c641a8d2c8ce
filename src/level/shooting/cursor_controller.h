#pragma once
// The animated finger that follows the pointer while the player draws. Its object sits in the
// level's overlay and is moved to the pointer every frame; the drawing controllers show it,
// step its animation once per laid segment (at most every frameDelay physics steps) and hide it.
#include "level/active/active_object.h"
#include "platform/anim/animator.h"
#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"

namespace Corvane {

class CursorController : public ActiveObject {
public:
    // Authored.
    platform::Handle<platform::SceneObject> Marker;
    // Step of the animation, as a fraction of its length.
    float SpeedAnim = 0.01f;
    // Physics steps between two animation steps.
    int frameDelay = 3;

    void Activate() override;
    void Deactivate() override;
    void ShowCursor();
    void HideCursor();
    void NextFrame();

    float CurrentFrame() const { return _currentFrame; }

protected:
    // Switches itself on before its first frame, which hides the marker until a stroke.
    void OnFirstFrame() override { Activate(); }
    void OnPhysicsStep() override;
    void OnFrame() override;

private:
    bool TimeRuns() const;

    int _curFrameDelay = 0;
    platform::Handle<platform::Animator> _animator;
    float _currentFrame = 0.0f;
};

} // namespace Corvane
