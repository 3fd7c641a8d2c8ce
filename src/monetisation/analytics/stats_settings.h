#pragma once
// The analytics settings asset ("Corvane/StatsSettings"); neither adapter reads it.
#include <string>

#include "platform/scene/asset.h"

namespace Corvane {

class StatsSettings : public platform::Asset {
public:
    std::string apiKey;
    bool debugMode = false;
};

} // namespace Corvane
