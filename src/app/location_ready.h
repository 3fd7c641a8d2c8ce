#pragma once
// When a level's location becomes ready to play: the camera stands at it and either the
// catapult swings the location's core or the drawing board takes strokes, or a path can be drawn. Solutions count each location's frames from then, under
// --autoplay and under --replay alike.
#include <optional>

namespace app {

class LocationReady {
public:
    // After each frame of a level: the location that has just become ready, once per location.
    std::optional<int> Poll();
    // A new level: its first location is new again.
    void Reset() { location_ = -1; }

private:
    int location_ = -1;
};

} // namespace app
