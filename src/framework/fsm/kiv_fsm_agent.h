#pragma once
// Keeps one state of a scene object current and runs it every frame. The states come from the
// authored preset when the agent is created, or are added in code; a switch follows a declared
// transition unless it is forced.
#include <string>
#include <vector>

#include "framework/fsm/kiv_fsm_preset.h"
#include "framework/fsm/kiv_fsm_state.h"
#include "platform/data/asset_ref.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace Kivhold::Fsm {

class KivFsmAgent : public platform::Component {
public:
    struct Pair {
        int from = 0;
        int to = 0;
        bool operator==(const Pair&) const = default;
    };

    // Authored.
    platform::AssetRef<KivFsmPreset> finiteStateMachinePreset;
    bool debugLog = false;  // warn about refused operations

    int DefaultStateIndex() const { return _defaultStateIndex; }
    int CurrentStateIndex() const { return _currentStateIndex; }
    KivFsmState* CurrentState() const { return _currentState.Get(); }
    int StateCount() const { return static_cast<int>(_states.size()); }
    KivFsmState* State(int aIndex) const;
    const std::vector<Pair>& Transitions() const { return _transitions; }

    void AddState(KivFsmState& aState, bool aIsDefault);
    bool Contains(const KivFsmState& aState) const;
    void RemoveState(KivFsmState& aState);

    void AddTransition(int aFrom, int aTo);
    bool ContainsTransition(int aFrom, int aTo) const;
    void RemoveTransition(int aFrom, int aTo);

    // Switches along a declared transition from the current state, or regardless with aForce.
    bool PerformState(int aToStateIndex, bool aForce = false);
    // No states, no transitions, no current state; the states' objects are destroyed.
    void Clear();

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void Build(const KivFsmPreset& aPreset);
    int IndexOf(const KivFsmState& aState) const;
    std::string NameOf(int aIndex) const;
    void Warn(const std::string& aMessage) const;

    int _currentStateIndex = -1;
    int _defaultStateIndex = -1;
    std::vector<platform::Handle<KivFsmState>> _states;
    platform::Handle<KivFsmState> _currentState;
    std::vector<Pair> _transitions;
};

void RegisterFsmTypes();

} // namespace Kivhold::Fsm
