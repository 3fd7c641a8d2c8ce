#pragma once
// One authored entry of RemoteConfig: a plain value, or an A/B test whose value is the key of
// the decision to run.
#include <string>
#include <vector>

#include "monetisation/remote_config/decision.h"
#include "platform/scene/handle.h"

namespace Corvane {

struct DecisionItem {
    std::string key;
    platform::Handle<Decision> decision;
};

struct ConfigItem {
    enum class Kind { ABTest = 0, Config = 1 };

    Kind kind = Kind::ABTest;
    std::string name;
    std::string defaultValue;
    // Editor notes and fold-out state; never read while playing.
    std::string comment;
    bool isEditComment = false;
    bool isOpened = false;
    std::vector<DecisionItem> decisions;
};

} // namespace Corvane
