#pragma once
// Where the swinging ragdoll of a pendulum level is put when the location is entered at the
// level's start.
#include "platform/scene/component.h"

namespace Corvane {

class RagrollPosition : public platform::Component {};

} // namespace Corvane
