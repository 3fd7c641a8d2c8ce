#pragma once
// The build number, authored as the asset "Corvane/BuildVersion" and shown after the app's
// version ("v1.0 b12").
#include <string>

#include "platform/scene/asset.h"

namespace Corvane {

class BuildVersion : public platform::Asset {
public:
    std::string value = "0";
};

} // namespace Corvane
