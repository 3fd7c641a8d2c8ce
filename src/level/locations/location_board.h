#pragma once
// Implemented by a drawing board. A location holding one (active or not) is played by drawing:
// the catapult hands out no core while the camera stands there.

namespace Corvane {

class ILocationBoard {
public:
    virtual ~ILocationBoard() = default;
};

} // namespace Corvane
