#pragma once
// Further marker components, found by type by the pieces that read them.
#include "platform/scene/component.h"

namespace Corvane {

// A ragdoll part touching it loses the level (the swinging ragdoll fails).
class FailMarker : public platform::Component {};
// The lower edge of a piece of scenery.
class DownEdge : public platform::Component {};
// A moving part of a mechanism.
class Mover : public platform::Component {};
// An axis a mechanism turns about.
class Axis : public platform::Component {};

} // namespace Corvane
