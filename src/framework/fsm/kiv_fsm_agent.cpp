/*
 * Builds a state machine from its preset and runs the current state each frame. Creation makes one
 * object per preset state, adds each to the list and then adds the transitions; after that
 * PerformState moves between states. A state is known by its index in the list, which transitions
 * and the current index both use, so the order of the list matters. The current state is held as
 * an index and a handle that change together, and its object is activated just before Enter and
 * deactivated just after Exit.
 */
#include "framework/fsm/kiv_fsm_agent.h"

#include <algorithm>

#include "platform/scene/world.h"
#include "shell/log/log.h"

namespace Kivhold::Fsm {

namespace {
constexpr const char* kSender = "[KivFsmAgent]";
}

void KivFsmAgent::OnCreated() {
    _currentStateIndex = -1;
    const KivFsmPreset* preset = finiteStateMachinePreset.Get();
    // Without a preset the agent stays empty but usable: states can still be added in code.
    if (!preset) {
        A::Warning("KivFsmAgent `" + Object().Name() + "` have no FSM preset.", kSender);
        return;
    }
    Build(*preset);
}

void KivFsmAgent::Build(const KivFsmPreset& aPreset) {
    const auto& items = aPreset.states;
    // Settled before any state is added, because AddState may call Enter, and a state can then
    // already ask for the default index.
    _defaultStateIndex = -1;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].isDefault) {
            _defaultStateIndex = static_cast<int>(i);
            break;
        }
    for (const KivFsmPreset::StateItem& item : items) {
        const platform::Prefab* stateTemplate = item.stateTemplate.Get();
        A::Assert(!stateTemplate, "The state `" + item.name + "` of the FSM preset `" + aPreset.Name() + "` has no template.",
                  kSender);
        // States are addressed by index: one that cannot be made would shift every later one, so
        // the agent is left without states rather than with the wrong ones.
        if (!stateTemplate) return Clear();
        platform::SceneObject& made = platform::World::Current().Instantiate(stateTemplate->Root(), &Object());
        made.SetName(item.name);
        KivFsmState* state = made.Get<KivFsmState>();
        A::Assert(!state, "The state object `" + made.Name() + "` has no KivFsmState.", kSender);
        if (!state) {
            // This object is not in the list yet, so Clear would not reach it and it has to be
            // destroyed here.
            made.Destroy();
            return Clear();
        }
        // Create comes before AddState, which may call Enter at once. Deactivating comes before it
        // too: done afterwards, it would switch off a default state that AddState has just
        // activated.
        state->Create(Object());
        made.SetActive(false);
        // A default state is entered right here, before later states and any transitions exist: a
        // default at index 0 sees a StateCount() of 1 in its Enter.
        AddState(*state, item.isDefault);
    }
    for (const KivFsmPreset::TransitionItem& item : aPreset.transitions) AddTransition(item.fromStateIndex, item.toStateIndex);
}

void KivFsmAgent::OnFrame() {
    if (_currentStateIndex < 0) return;
    // The handle is asked again each frame, and nothing runs if it no longer gives a state.
    if (KivFsmState* state = _currentState.Get()) state->Execute();
}

KivFsmState* KivFsmAgent::State(int aIndex) const {
    // Out-of-range indexes, including the -1 for no current state, give null here, so callers need
    // no check of their own.
    if (aIndex < 0 || aIndex >= StateCount()) return nullptr;
    return _states[static_cast<std::size_t>(aIndex)].Get();
}

int KivFsmAgent::IndexOf(const KivFsmState& aState) const {
    for (std::size_t i = 0; i < _states.size(); ++i)
        if (_states[i].Get() == &aState) return static_cast<int>(i);
    return -1;
}

std::string KivFsmAgent::NameOf(int aIndex) const {
    KivFsmState* state = State(aIndex);
    // An empty name stands for no state, which lets warnings be put together even when nothing is
    // current.
    return state ? state->Object().Name() : std::string();
}

void KivFsmAgent::Warn(const std::string& aMessage) const {
    if (debugLog) A::Warning(aMessage, kSender);
}

bool KivFsmAgent::Contains(const KivFsmState& aState) const { return IndexOf(aState) >= 0; }

void KivFsmAgent::AddState(KivFsmState& aState, bool aIsDefault) {
    // Adding a state twice would give it two indexes, while IndexOf only finds the first.
    if (Contains(aState)) {
        Warn("Can't to add state `" + aState.Object().Name() + "` because it is already exists!");
        return;
    }
    _states.emplace_back(&aState);
    if (!aIsDefault) return;
    // Only the current state's object is active: a later default takes over from an earlier one.
    if (KivFsmState* previous = _currentState.Get()) {
        previous->Exit();
        previous->Object().SetActive(false);
    }
    // The state was just appended, so it is the last: with two states before it, its index is 2.
    _currentStateIndex = StateCount() - 1;
    _currentState = &aState;
    aState.Object().SetActive(true);
    aState.Enter();
}

void KivFsmAgent::RemoveState(KivFsmState& aState) {
    const int index = IndexOf(aState);
    if (index < 0) return;
    // Read before the object is destroyed, while the handle can still be compared with the state.
    const bool wasCurrent = _currentState.Get() == &aState;
    aState.Object().Destroy();
    _states.erase(_states.begin() + index);
    // Runs from the end so that erasing an entry does not move those still to be visited.
    for (std::size_t i = _transitions.size(); i-- > 0;)
        if (_transitions[i].from == index || _transitions[i].to == index) _transitions.erase(_transitions.begin() + static_cast<std::ptrdiff_t>(i));
    // The current state stays current at its new place; removing it leaves none.
    if (wasCurrent) {
        _currentState = nullptr;
        _currentStateIndex = -1;
    } else if (KivFsmState* current = _currentState.Get()) {
        // Removing an earlier state moves the current one down: current at 2, with 0 removed,
        // becomes 1.
        _currentStateIndex = IndexOf(*current);
    }
}

void KivFsmAgent::AddTransition(int aFrom, int aTo) {
    if (ContainsTransition(aFrom, aTo))
        Warn("Transition from `" + NameOf(aFrom) + "` to `" + NameOf(aTo) + " already exists!");
    _transitions.push_back({aFrom, aTo});
}

bool KivFsmAgent::ContainsTransition(int aFrom, int aTo) const {
    // Direction counts: a transition from 0 to 1 does not allow one from 1 to 0.
    return std::find(_transitions.begin(), _transitions.end(), Pair{aFrom, aTo}) != _transitions.end();
}

void KivFsmAgent::RemoveTransition(int aFrom, int aTo) {
    auto it = std::find(_transitions.begin(), _transitions.end(), Pair{aFrom, aTo});
    if (it != _transitions.end()) _transitions.erase(it);
}

bool KivFsmAgent::PerformState(int aToStateIndex, bool aForce) {
    // Target and transition are checked before anything changes, so a refused switch leaves the
    // current state running.
    KivFsmState* target = State(aToStateIndex);
    if (!target) {
        A::Error("Can't perform state " + std::to_string(aToStateIndex) + " of `" + Object().Name() + "`: it has " +
                     std::to_string(StateCount()) + " states.",
                 kSender);
        return false;
    }
    // Without a current state only a forced switch can enter one.
    if (!aForce && (_currentStateIndex < 0 || !ContainsTransition(_currentStateIndex, aToStateIndex))) {
        Warn("Can't find transition from `" + NameOf(_currentStateIndex) + "` to `" + NameOf(aToStateIndex) + "` state!");
        return false;
    }
    // If the target is already current, it is exited and entered again, which restarts it.
    if (KivFsmState* current = _currentState.Get()) {
        current->Exit();
        current->Object().SetActive(false);
    }
    // Both are set before Enter, so a state that calls PerformState from its Enter switches away
    // from itself and not from the previous state. This call then still returns true, though the
    // current state has moved on.
    _currentStateIndex = aToStateIndex;
    _currentState = target;
    target->Object().SetActive(true);
    target->Enter();
    return true;
}

// Also the way out of a failed Build, where it removes the states made so far. Exit is not called
// on the current state.
void KivFsmAgent::Clear() {
    _currentStateIndex = -1;
    _currentState = nullptr;
    for (const auto& state : _states)
        if (KivFsmState* s = state.Get()) s->Object().Destroy();
    _states.clear();
    _transitions.clear();
}

} // namespace Kivhold::Fsm
