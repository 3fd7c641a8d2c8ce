/*
 * Makes the state machine's preset, state and agent known to the type registry under their
 * authored names, and attaches a check to the preset type. The check reports problems as issues
 * with a path into the authored data, and goes on after each one so that a single pass lists them
 * all. RegisterFsmTypes may be called repeatedly; the work is done on the first call.
 */
#include "framework/fsm/kiv_fsm_agent.h"

#include <string>

#include "platform/data/data_files.h"
#include "platform/data/data_types.h"
#include "platform/scene/type_registry.h"

namespace Kivhold::Fsm {

namespace {

// A preset that the agent could only misread at run time is refused where it is read: states
// without a template or whose template is no state, transitions to states that are not there.
void CheckPreset(const platform::Asset& aAsset, platform::IssueList& aIssues) {
    // The cast holds because the check is registered for KivFsmPreset's own type id.
    const auto& preset = static_cast<const KivFsmPreset&>(aAsset);
    const int count = static_cast<int>(preset.states.size());
    for (std::size_t i = 0; i < preset.states.size(); ++i) {
        const KivFsmPreset::StateItem& item = preset.states[i];
        // Follows the registered field names, not the C++ member names: the first state gives
        // "/states/0/template". Renaming a field below means changing these paths too.
        const std::string at = "/states/" + std::to_string(i) + "/template";
        // The template is only looked into once it is known to be there.
        if (!item.stateTemplate)
            aIssues.Add(at, "missing: every state is made from its template");
        else if (!item.stateTemplate->Root().Get<KivFsmState>())
            aIssues.Add(at, "\"" + item.stateTemplate.Path() + "\" has no state component (KivFsmState) on its root");
    }
    // With three states the text says 0 to 2. The empty list has its own wording, as it would
    // otherwise read "from 0 to -1".
    const std::string range = count == 0 ? std::string("there are no states")
                                         : "expected a state index from 0 to " + std::to_string(count - 1);
    auto check = [&](int aIndex, const std::string& aAt) {
        if (aIndex < 0 || aIndex >= count) aIssues.Add(aAt, "state " + std::to_string(aIndex) + " is not in the list: " + range);
    };
    // Both ends are checked separately, so one transition can add two issues.
    for (std::size_t i = 0; i < preset.transitions.size(); ++i) {
        const std::string at = "/transitions/" + std::to_string(i);
        check(preset.transitions[i].fromStateIndex, at + "/fromStateIndex");
        check(preset.transitions[i].toStateIndex, at + "/toStateIndex");
    }
}

} // namespace

void RegisterFsmTypes() {
    // A static local is initialised once, even with several threads calling, so later calls
    // register nothing again.
    static const bool registered = [] {
        platform::RegisterDataTypes();
        auto& types = platform::TypeRegistry::Global();
        // Registration goes from the inside out: the enum before PropItem, whose kind uses it, and
        // the item records before the preset made of them.
        types.AddEnum<PropKind>("PropKind", {{PropKind::Bool, "Bool"},
                                             {PropKind::Int, "Int"},
                                             {PropKind::Float, "Float"},
                                             {PropKind::Trigger, "Trigger"}});
        using StateItem = KivFsmPreset::StateItem;
        using TransitionItem = KivFsmPreset::TransitionItem;
        using PropItem = KivFsmPreset::PropItem;
        // "template" is a C++ keyword, so this field's authored name differs from its member,
        // stateTemplate.
        types.AddRecordType<StateItem>("KivFsmPreset.StateItem")
            .Field("name", &StateItem::name)
            .Field("template", &StateItem::stateTemplate)
            .Field("position", &StateItem::position)
            .Field("isDefault", &StateItem::isDefault);
        types.AddRecordType<TransitionItem>("KivFsmPreset.TransitionItem")
            .Field("fromStateIndex", &TransitionItem::fromStateIndex)
            .Field("toStateIndex", &TransitionItem::toStateIndex);
        types.AddRecordType<PropItem>("KivFsmPreset.PropItem")
            .Field("name", &PropItem::name)
            .Field("kind", &PropItem::kind)
            .Field("boolValue", &PropItem::boolValue)
            .Field("intValue", &PropItem::intValue)
            .Field("floatValue", &PropItem::floatValue);
        types.AddAssetType<KivFsmPreset>("KivFsmPreset")
            .Field("states", &KivFsmPreset::states)
            .Field("transitions", &KivFsmPreset::transitions)
            .Field("properties", &KivFsmPreset::properties);
        // Ties CheckPreset to the preset type; the agent still tests templates and state
        // components itself while building.
        platform::AddAssetValueCheck(typeid(KivFsmPreset), CheckPreset);
        types.AddComponentType<KivFsmState>("KivFsmState");
        // Only the authored members are listed. The state list, the transitions and the current
        // state are run-time data that the agent builds itself.
        types.AddComponentType<KivFsmAgent>("KivFsmAgent")
            .Field("finiteStateMachinePreset", &KivFsmAgent::finiteStateMachinePreset)
            .Field("debugLog", &KivFsmAgent::debugLog);
        return true;
    }();
    (void)registered;
}

} // namespace Kivhold::Fsm
