#pragma once
// Where the level camera stands to show a location: the position of this component's object.
#include "platform/scene/component.h"

namespace Corvane {

class CameraPosition : public platform::Component {};

} // namespace Corvane
