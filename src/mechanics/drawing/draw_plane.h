#pragma once
// Marks the drawing board: a collider whose object carries it is where strokes are laid. A
// location that holds a board is played by drawing, so the catapult hands out no core there.
#include "level/locations/location_board.h"
#include "platform/scene/component.h"

namespace Corvane {

class DrawPlane : public platform::Component, public ILocationBoard {};

} // namespace Corvane
