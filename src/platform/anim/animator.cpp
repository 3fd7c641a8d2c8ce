/*
 * Plays a controller's states on one scene object, a step per frame. Advance is the spine: it
 * binds the controller, enters a start state if none is set, takes a trigger transition, moves the
 * clip time while firing the events it passes, takes an at-end transition when a pass ended, then
 * applies the pose. Enter bumps generation_ whenever a state starts, and code that has just called
 * event receivers compares that number before it touches time or state again. The state is kept as
 * an index, so it is read through CurrentState, which checks its range.
 */
#include "platform/anim/animator.h"

#include <cmath>

#include "platform/anim/animated_property.h"
#include "platform/data/resources.h"
#include "platform/log/console.h"
#include "platform/scene/message.h"
#include "platform/scene/scene_object.h"

namespace platform {
namespace {

// Walks child names from the object; "" is the object itself.
SceneObject* FindByPath(SceneObject& from, std::string_view path) {
    SceneObject* at = &from;
    // "a/b" takes child "a", leaves "b", then takes "b" and leaves nothing. A missing child makes
    // the pointer null, which ends the walk and is returned.
    while (at && !path.empty()) {
        const std::size_t slash = path.find('/');
        at = at->FindChild(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return at;
}

// Enough passes for any frame; a tiny looping clip at a huge speed would otherwise spin.
constexpr int kMaxPassesPerFrame = 64;

} // namespace

void Animator::OnEnabled() {
    World* world = GetWorld();
    if (!world) return;
    // The stage callback holds a handle instead of this, so it can find out that the animator is
    // gone and do nothing.
    Handle<Animator> self(this);
    stage_world_ = world;
    stage_ = world->AddStage(FrameStage::Animation, [self, world] {
        if (Animator* animator = self.Get())
            if (animator->IsActiveAndEnabled()) animator->Advance(world->GetTime().DeltaTime());
    });
}

void Animator::OnDisabled() {
    // The stage is removed from the world that created it, remembered at enabling, rather than
    // from whatever GetWorld gives now.
    if (stage_world_ && stage_) stage_world_->RemoveStage(stage_);
    stage_ = {};
    stage_world_ = nullptr;
}

const AnimState* Animator::CurrentState() const {
    // The controller's states can be edited while one is playing, so the stored index may lie past
    // the end.
    if (!state_ || !controller || *state_ >= controller->states.size()) return nullptr;
    return &controller->states[*state_];
}

const AnimationClip* Animator::CurrentClip() const {
    const AnimState* state = CurrentState();
    return state ? state->clip.Get() : nullptr;
}

std::string_view Animator::StateName() const {
    const AnimState* state = CurrentState();
    return state ? std::string_view(state->name) : std::string_view();
}

float Animator::NormalizedTime() const {
    const AnimationClip* clip = CurrentClip();
    const float length = clip ? clip->Length() : 0.0f;
    // Without a length there is nothing to divide by: an entered state counts as finished (1), no
    // state as not started (0).
    if (length <= 0.0f) return state_ ? 1.0f : 0.0f;
    return static_cast<float>(passes_) + time_ / length;
}

void Animator::Bind() {
    // Controllers are compared by address, so editing the same one in place neither resets the
    // state nor reports again.
    if (checked_ == controller.Get()) return;
    // Another controller: its states are not the old ones.
    checked_ = controller.Get();
    // Only the state is dropped. Triggers already set stay in triggers_ and can fire a transition
    // of the new controller.
    state_.reset();
    if (!controller) return;
    std::string file = controller.Path();
    if (Resources* resources = Resources::CurrentOrNull()) {
        const std::string loaded = resources->PathOf(*controller);
        if (!loaded.empty()) file = resources->ShownName(loaded + ".json");
    }
    if (file.empty()) file = "controller " + controller->Name();
    for (const auto& problem : controller->FindProblems())
        console::Error(file + ": " + problem.path + ": " + problem.message, this);
}

bool Animator::EnsureStarted() {
    Bind();
    // A state chosen by Play before the first frame is kept, so the start state is not entered
    // over it.
    if (state_) return CurrentState() != nullptr;
    if (!controller) return false;
    const auto start = controller->StartState();
    if (!start) return false;
    Enter(*start, 0.0f);
    return true;
}

void Animator::Enter(std::size_t state, float normalizedTime) {
    // state_ has to be stored before CurrentClip is called below, which finds the clip through it.
    state_ = state;
    ++generation_;
    passes_ = 0;
    ended_ = false;
    time_ = 0.0f;
    const AnimationClip* clip = CurrentClip();
    const float length = clip ? clip->Length() : 0.0f;
    if (!clip || length <= 0.0f || !std::isfinite(normalizedTime) || normalizedTime <= 0.0f) return;
    if (clip->loop) {
        // 2.25 on a looping 4-second clip gives passes_ 2 and time_ 1.
        const float whole = std::floor(normalizedTime);
        passes_ = static_cast<int>(whole);
        time_ = (normalizedTime - whole) * length;
    } else if (normalizedTime >= 1.0f) {
        // Starting at or past the end counts as already ended: MoveTime then returns at once and
        // the last pose is held.
        time_ = length;
        ended_ = true;
    } else {
        time_ = normalizedTime * length;
    }
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    if (layer != -1 && layer != 0) {
        console::Error("Animator: there is only layer 0, not layer " + std::to_string(layer), this);
        return;
    }
    // Binding comes before the lookup; otherwise the next Advance would notice the new controller
    // and forget the state entered here.
    Bind();
    const auto index = controller ? controller->FindState(state) : std::nullopt;
    if (!index) {
        console::Error("Animator: no state \"" + std::string(state) + "\" to play", this);
        return;
    }
    Enter(*index, normalizedTime);
}

void Animator::SetTrigger(std::string_view name) {
    if (controller && !controller->HasTrigger(name))
        console::Warning("Animator: the controller has no trigger \"" + std::string(name) + "\"", this);
    // An unknown name is stored despite the warning, so it can still serve a controller assigned
    // later. Setting a trigger twice counts once.
    triggers_.emplace(name);
}

void Animator::ResetTrigger(std::string_view name) {
    if (auto found = triggers_.find(name); found != triggers_.end()) triggers_.erase(found);
}

// The first matching transition in list order wins, and at most one is taken per call; other
// triggers stay set for later frames. The caller must have made sure there is a controller.
bool Animator::TakeTriggerTransition() {
    const std::string_view current = StateName();
    for (const AnimTransition& t : controller->transitions) {
        if (t.trigger.empty() || (!t.from.empty() && t.from != current)) continue;
        auto set = triggers_.find(t.trigger);
        if (set == triggers_.end()) continue;
        const auto to = controller->FindState(t.to);
        // An unknown target is skipped before the erase, so the trigger is not used up by a
        // transition that cannot happen.
        if (!to) continue;
        triggers_.erase(set);
        Enter(*to, 0.0f);
        return true;
    }
    return false;
}

bool Animator::TakeEndTransition() {
    const std::string_view current = StateName();
    for (const AnimTransition& t : controller->transitions) {
        if (!t.atEnd || !t.trigger.empty() || (!t.from.empty() && t.from != current)) continue;
        if (const auto to = controller->FindState(t.to)) {
            Enter(*to, 0.0f);
            return true;
        }
    }
    return false;
}

void Animator::FireEvents(float from, float to, bool includeEnd) {
    const AnimationClip* clip = CurrentClip();
    if (!clip || clip->events.empty()) return;
    const unsigned generation = generation_;
    // Copied: a receiver may change the controller or play another state.
    const std::vector<ClipEvent> events = clip->events;
    std::vector<const ClipEvent*> due;
    for (const ClipEvent& event : events)
        if (event.time >= from && (event.time < to || (includeEnd && event.time <= to))) due.push_back(&event);
    // The stable sort keeps events of equal time in the order the clip lists them. The pointers
    // refer to the local copy, which must outlive the loop.
    std::stable_sort(due.begin(), due.end(), [](const ClipEvent* a, const ClipEvent* b) { return a->time < b->time; });
    for (const ClipEvent* event : due) {
        SendMessage(Object(), event->method);
        // Once a receiver has started a state, even the same one again, the remaining events
        // belong to playback that is over.
        if (generation_ != generation || IsGone()) return;
    }
}

void Animator::MoveTime(float delta, bool& passEnded) {
    const AnimationClip* clip = CurrentClip();
    if (!clip || delta <= 0.0f || ended_) return;
    const float length = clip->Length();
    const unsigned generation = generation_;
    float from = time_;
    float to = time_ + delta;
    if (!clip->loop) {
        if (to >= length) {
            // Time is stored before events fire, so a Play made by a receiver is not overwritten
            // afterwards.
            time_ = length;
            ended_ = true;
            passEnded = true;
            FireEvents(from, length, true);
        } else {
            time_ = to;
            FireEvents(from, to, false);
        }
        return;
    }
    // An empty looping clip ends a pass on every step, so its at-end transition can still be
    // taken; it also must not reach fmod with a zero length.
    if (length <= 0.0f) {
        passEnded = true;
        return;
    }
    // With length 1, time 0.75 and delta 1.5, to is 2.25: the first pass fires 0.75 to 1, the
    // second 0 to 1, and 0.25 remains. Each pass fires its own events.
    for (int pass = 0; to >= length && pass < kMaxPassesPerFrame; ++pass) {
        time_ = 0.0f;
        ++passes_;
        passEnded = true;
        FireEvents(from, length, true);
        if (generation_ != generation) return;
        to -= length;
        from = 0.0f;
    }
    // If the pass limit was hit, fmod drops the whole passes still left, without counting them or
    // firing their events.
    time_ = std::fmod(to, length);
    FireEvents(from, time_, false);
}

void Animator::ApplyPose() {
    const AnimationClip* clip = CurrentClip();
    if (!clip) return;
    const float time = time_;
    for (const ClipTrack& track : clip->tracks) {
        SceneObject* target = FindByPath(Object(), track.path);
        const AnimatedPropertySetter* setter = FindAnimatedProperty(track.property);
        // A track with no matching object or property is skipped and the others still apply. Paths
        // are resolved on each call, so changes to the hierarchy take effect.
        if (target && setter) (*setter)(*target, track.curve.Evaluate(time));
    }
}

void Animator::Advance(float deltaTime) {
    if (!EnsureStarted()) return;
    TakeTriggerTransition();
    // Read after the trigger transition, so a newly entered state moves at its own speed: 0.02 s
    // at animator speed 2 and state speed 1.5 moves 0.06 s.
    const AnimState* state = CurrentState();
    const float delta = deltaTime * speed * (state ? state->speed : 1.0f);
    const unsigned generation = generation_;
    bool passEnded = false;
    MoveTime(delta, passEnded);
    if (IsGone()) return;
    // A Play made by an event receiver wins over the at-end transition. Time left over past the
    // end is not carried into the next state, which starts at 0 and shows its pose this frame.
    if (generation_ == generation && passEnded) TakeEndTransition();
    ApplyPose();
}

} // namespace platform
