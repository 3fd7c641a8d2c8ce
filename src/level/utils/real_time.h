#pragma once
// Time untouched by the time scale, for level code that must keep going while the game is frozen.

namespace Corvane {

class RealTime {
public:
    // Seconds since start-up.
    static double time();
    // The last frame's unscaled length.
    static float deltaTime();
};

} // namespace Corvane
