#pragma once
// The animator: plays the states of its controller on its object, in the world's Animation
// stage every frame (after tweens, before the late per-frame hooks), on scaled time.
//
// Each frame, while enabled on an active object: a set trigger with a transition from the
// current state (or from any state) changes state and is consumed; the clip time moves on by
// the frame time times the animator's and the state's speed; events between the old and the
// new time fire once per pass, in time order; a clip that reaches its end takes an at-end
// transition if it has one; then the clip's pose at the current time is applied. A looping clip
// starts over; a clamped one holds its last pose. Speed 0 freezes the time (no events) but the
// pose is still applied, so Play(state, layer, t) followed by speed 0 shows that frame.
// Disabling the animator stops it where it is and keeps the pose.
//
// Only layer 0 exists; playing on another layer is an error in the log. A controller with
// problems (see AnimatorController::FindProblems) is reported once, naming its file and the
// place, and the animator then plays what it can.
#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/anim/animator_controller.h"
#include "platform/data/asset_ref.h"
#include "platform/scene/component.h"
#include "platform/scene/world.h"

namespace platform {

class Animator : public Component {
public:
    AssetRef<AnimatorController> controller;
    float speed = 1.0f;

    // Starts the state at normalizedTime (0 the start, 1 the end) of its clip, even when it is
    // already playing. layer -1 is the default layer, 0.
    void Play(std::string_view state, int layer, float normalizedTime = 0.0f);
    void Play(std::string_view state) { Play(state, -1, 0.0f); }

    // Stays set until a transition consumes it or it is reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const { return triggers_.find(std::string(name)) != triggers_.end(); }

    // The state playing ("" before the first frame when nothing was played).
    std::string_view StateName() const;
    bool IsInState(std::string_view name) const { return state_ && StateName() == name; }
    // Seconds into the current pass of the clip.
    float StateTime() const { return time_; }
    // Passes completed plus the part of this one: 0.5 half-way through, 2.25 a quarter into
    // the third pass of a looping clip; a clamped clip stops at 1.
    float NormalizedTime() const;

    // One evaluation with this much scaled time; what the Animation stage does each frame.
    void Advance(float deltaTime);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    const AnimState* CurrentState() const;
    const AnimationClip* CurrentClip() const;
    bool EnsureStarted();
    void Enter(std::size_t state, float normalizedTime);
    bool TakeTriggerTransition();
    bool TakeEndTransition();
    void MoveTime(float delta, bool& passEnded);
    void FireEvents(float from, float to, bool includeEnd);
    void ApplyPose();
    // Notices a new controller: forgets the state and reports the controller's problems once.
    void Bind();

    std::optional<std::size_t> state_;
    float time_ = 0.0f;
    int passes_ = 0;
    bool ended_ = false;           // a clamped clip at its end
    unsigned generation_ = 0;      // bumped on every state change, so events can see a Play
    std::set<std::string, std::less<>> triggers_;
    const AnimatorController* checked_ = nullptr;
    StageHandle stage_;
    World* stage_world_ = nullptr;
};

} // namespace platform
