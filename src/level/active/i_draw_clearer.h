#pragma once
// The level's keeper of drawn strokes, as the HUD's clear button, the camera movers and the
// location actions reach it through the registry (the drawing itself sits above the level).
#include <string>

namespace Corvane {

class Location;

class IDrawClearer {
public:
    virtual ~IDrawClearer() = default;
    // Removes the last finished stroke.
    virtual void ClearLastDraw() = 0;
    // Removes the strokes kept for a location; the tag names the caller.
    virtual void ClearDraw(Location* aLocation, const std::string& aHow) = 0;
};

} // namespace Corvane
