#pragma once
// Markers of the rope levels: no behaviour, found by type.
#include "platform/scene/component.h"

namespace Corvane {

class Stick : public platform::Component {};

// Where the catapult stands in a location.
class PendulumRagdoll : public platform::Component {};

} // namespace Corvane
