#pragma once
// On an object that hits glass: how much its impulse and its speed count against the glass's
// thresholds (ragdolls and heavy cores break glass more or less easily than their numbers say).
#include "platform/scene/component.h"

namespace Corvane {

class GlassImpulsException : public platform::Component {
public:
    // Authored.
    float AddImpulsFoeff = 1.0f;
    float AddVelocityFoeff = 1.0f;
};

} // namespace Corvane
