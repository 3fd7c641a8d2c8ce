#pragma once
// The authored list of level scenes, in play order ("Corvane/LevelsPreset").
#include <string>
#include <vector>

#include "platform/scene/asset.h"

namespace Corvane {

struct LevelItem {
    std::string sceneName;
    bool isAllowForRandomSelection = false;
};

class LevelsPreset : public platform::Asset {
public:
    std::vector<LevelItem> levels;
};

} // namespace Corvane
