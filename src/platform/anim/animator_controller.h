#pragma once
// An animator's states and how it moves between them. An asset file, loaded by resource path:
//
//   {"format": 1, "type": "AnimatorController", "defaultState": "idle",
//    "states": [{"name": "idle", "clip": "Anim/Idle"},
//               {"name": "wave", "clip": "Anim/Wave", "speed": 1.5}],
//    "triggers": ["Wave"],
//    "transitions": [{"from": "idle", "to": "wave", "trigger": "Wave"},
//                    {"from": "wave", "to": "idle", "atEnd": true}]}
//
// A transition fires on its trigger (consuming it) or when the state's clip reaches its end (a
// looping clip: the end of each pass), never on both. "from" left out means from any state.
// Changes are immediate (no blending). The default state, or the first one, plays first.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animation_clip.h"
#include "platform/data/asset_ref.h"
#include "platform/scene/asset.h"

namespace platform {

struct AnimState {
    std::string name;
    AssetRef<AnimationClip> clip;
    float speed = 1.0f;
};

struct AnimTransition {
    std::string from;
    std::string to;
    std::string trigger;
    bool atEnd = false;
};

class AnimatorController : public Asset {
public:
    std::string defaultState;
    std::vector<AnimState> states;
    std::vector<std::string> triggers;
    std::vector<AnimTransition> transitions;

    // Index into states; nullopt for an unknown name.
    std::optional<std::size_t> FindState(std::string_view name) const;
    // The default state's index (the first state when none is named); nullopt without states.
    std::optional<std::size_t> StartState() const;
    bool HasTrigger(std::string_view name) const;

    // What is inconsistent: names that are not states or triggers, transitions with neither or
    // both conditions, states named twice. Each at the JSON path of the bad value.
    struct Problem {
        std::string path;
        std::string message;
    };
    std::vector<Problem> FindProblems() const;
};

} // namespace platform
