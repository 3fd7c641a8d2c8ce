#pragma once
// Marker components: no behaviour of their own, found by type by the pieces that need them.
#include "platform/scene/component.h"

namespace Corvane {

// Its object's position is a tube's spawn point.
class TransformData : public platform::Component {};

// A moving object: touching a bubble that rests on static ground cancels the bubble's countdown.
class DynamicMarker : public platform::Component {};

} // namespace Corvane
