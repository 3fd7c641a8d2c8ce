#pragma once
// Angles in degrees.
namespace Kivhold::Utils {

class KivAngle {
public:
    // The single-precision values the views were tuned with.
    static constexpr float RadToDeg = 57.2957763671875f;
    static constexpr float DegToRad = 0.01745329238474369f;

    // Interpolates the short way round (across ±180 when that is shorter); the result is kept
    // within one turn, in (-360, 360) with the sign of the raw interpolation.
    static float LerpDeg(float aLower, float aUpper, float aCoef);
};

} // namespace Kivhold::Utils
