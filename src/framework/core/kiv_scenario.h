/*
 * A concrete scenario that adds nothing to KivBaseScenario beyond passing on its name.
 */
#pragma once
#include <string>
#include <utility>

#include "framework/core/kiv_base_scenario.h"

namespace Kivhold::Core {

class KivScenario : public KivBaseScenario {
public:
    explicit KivScenario(std::string aName) : KivBaseScenario(std::move(aName)) {}
};

} // namespace Kivhold::Core
