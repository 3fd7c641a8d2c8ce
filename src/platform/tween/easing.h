#pragma once
// Easing curves: map a tween's progress (0 at the start, 1 at the end) to how far the value has
// gone. Back and Elastic overshoot, so results may leave 0..1.
//
// Two shape parameters, shared by the curves that use them:
//   amplitude  Back: the overshoot (1.70158 by default, about 10 %); Elastic: the swing
//              (values below 1 act as 1); Flash: the number of flashes, its whole part, at
//              least 1 (so the default gives one flash)
//   period     Elastic: the oscillation period (0 means 0.3); Flash: how strongly the returns
//              fade, 0..1 (0, the default, never fades)
// A flash goes to the end value and back again: with n flashes the value rises over the first
// n-th of the time, falls back over the next, and so on, so an even count ends where it
// started. Flash keeps every return alike; InFlash makes the returns deepen towards the end,
// OutFlash makes them shallower, InOutFlash deepest in the middle. One flash is linear, which
// is what the defaults give for all four.
#include <optional>
#include <string_view>

namespace platform {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    Flash, InFlash, OutFlash, InOutFlash,
};

// What a tween eases with when nobody says otherwise.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
inline constexpr float kDefaultEaseAmplitude = 1.70158f;
inline constexpr float kDefaultEasePeriod = 0.0f;

// progress is clamped to 0..1 first; 0 gives 0 and 1 gives 1 for every curve but an even
// flash count (which gives 0 at 1).
float Evaluate(Ease ease, float progress, float amplitude = kDefaultEaseAmplitude,
               float period = kDefaultEasePeriod);

// "OutQuad" for Ease::OutQuad, and back; nullopt for a name that is none of them.
std::string_view EaseName(Ease ease);
std::optional<Ease> ParseEase(std::string_view name);

} // namespace platform
