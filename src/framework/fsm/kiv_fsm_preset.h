#pragma once
// The authored description of a state machine: its states (each made from a template whose root
// carries a KivFsmState), the transitions allowed between them by index, and properties kept
// for the states' own use (the agent does not read them).
#include <string>
#include <vector>

#include "platform/data/asset_ref.h"
#include "platform/data/prefab.h"
#include "platform/math/vector2.h"
#include "platform/scene/asset.h"

namespace Kivhold::Fsm {

enum class PropKind { Bool = 0, Int = 1, Float = 2, Trigger = 3 };

class KivFsmPreset : public platform::Asset {
public:
    struct StateItem {
        std::string name;  // also the name of the state's object
        platform::AssetRef<platform::Prefab> stateTemplate;  // "template" in data files
        platform::Vector2 position;  // place in the authoring graph; unused at run time
        bool isDefault = false;
    };
    struct TransitionItem {
        int fromStateIndex = 0;
        int toStateIndex = 0;
    };
    struct PropItem {
        std::string name;
        PropKind kind = PropKind::Bool;
        bool boolValue = false;
        int intValue = 0;
        float floatValue = 0.0f;
    };

    std::vector<StateItem> states;
    std::vector<TransitionItem> transitions;
    std::vector<PropItem> properties;
};

} // namespace Kivhold::Fsm
