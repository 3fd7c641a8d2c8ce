/*
 * Turns tween progress into an eased value and converts ease names to and from the enum. Evaluate
 * clamps progress, hands the flash curves to FlashValue, fixes both ends for the others and then
 * picks a formula. The helpers hold shapes that several curves share. kNames is indexed by the
 * enum's value, so both lists must keep the same order.
 */
#include "platform/tween/easing.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {
namespace {

constexpr float kPi = 3.14159265358979f;

// In, out and in-out forms of t^power.
float InPower(float t, int power) { return std::pow(t, static_cast<float>(power)); }
// The In form turned around, 1 - In(1 - t): for power 2, t = 0.25 gives 1 - 0.5625 = 0.4375.
float OutPower(float t, int power) { return 1.0f - std::pow(1.0f - t, static_cast<float>(power)); }
// The factor 2^(p-1) brings the first half to exactly 0.5 at the middle, where the second begins:
// for power 3, 4 * 0.125 = 0.5.
float InOutPower(float t, int power) {
    const float p = static_cast<float>(power);
    if (t < 0.5f) return std::pow(2.0f, p - 1.0f) * std::pow(t, p);
    return 1.0f - std::pow(-2.0f * t + 2.0f, p) / 2.0f;
}

// Four parabolas that meet at 1. k is d squared, so the first reaches 1 at t = 1/d; the later ones
// are centred on their low points of 0.75, 0.9375 and 0.984375.
float OutBounce(float t) {
    constexpr float k = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return k * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return k * t * t + 0.984375f;
}

struct ElasticShape {
    float amplitude;
    float period;
    float shift;  // where in its cycle the sine starts, so the curve meets 0 and 1
};

// A period of 0 or less takes the default, which keeps ElasticWave from dividing by zero.
// Amplitude is raised to at least 1 because asin accepts nothing above 1. Amplitude 2 with period
// 0.3 gives a shift of 0.3 / 12 = 0.025.
ElasticShape Elastic(float amplitude, float period, float defaultPeriod) {
    ElasticShape e{amplitude, period > 0.0f ? period : defaultPeriod, 0.0f};
    if (e.amplitude < 1.0f) {
        e.amplitude = 1.0f;
        e.shift = e.period / 4.0f;
    } else {
        e.shift = e.period / (2.0f * kPi) * std::asin(1.0f / e.amplitude);
    }
    return e;
}

// At u = 0 the shift makes this exactly -1 before rounding, which is what lets the elastic curves
// meet their end values there.
float ElasticWave(const ElasticShape& e, float u) {
    return e.amplitude * std::sin((u - e.shift) * 2.0f * kPi / e.period);
}

// How deep a return at position u (0..1) goes once fading is full; plain Flash always weighs 1.
float FlashWeight(Ease ease, float u) {
    switch (ease) {
        case Ease::InFlash: return u;
        case Ease::OutFlash: return 1.0f - u;
        case Ease::InOutFlash: return 1.0f - std::fabs(2.0f * u - 1.0f);
        default: return 1.0f;
    }
}

// Cuts progress into equal segments: even ones rise to 1, odd ones fall back. With amplitude 2 and
// period 0, t = 0.75 gives s = 1.5, so k = 1 and f = 0.5, and the result is 1 - 1 * 0.5 = 0.5.
float FlashValue(Ease ease, float t, float amplitude, float period) {
    const int flashes = std::max(1, static_cast<int>(std::floor(amplitude)));
    const float fade = std::clamp(period, 0.0f, 1.0f);
    const float n = static_cast<float>(flashes);
    // How far the value falls back in the return that is segment k.
    auto depth = [&](int k) {
        // Taken at the segment's middle, so one return has one depth throughout. With four
        // flashes, InFlash and full fade, segment 1 has depth 1.5 / 4 = 0.375 and falls to 0.625;
        // segment 3 falls to 0.125.
        const float middle = (static_cast<float>(k) + 0.5f) / n;
        return (1.0f - fade) + fade * FlashWeight(ease, middle);
    };
    const float s = t * n;
    // At t = 1 the floor would name a segment past the end; the limit keeps the last one, with f =
    // 1.
    const int k = std::min(static_cast<int>(std::floor(s)), flashes - 1);
    const float f = s - static_cast<float>(k);
    if (k % 2 == 1) return 1.0f - depth(k) * f;
    // A rise starts where the previous return stopped, which keeps the curve continuous.
    const float from = k == 0 ? 0.0f : 1.0f - depth(k - 1);
    return from + (1.0f - from) * f;
}

constexpr std::array<std::string_view, 35> kNames = {
    "Linear",
    "InSine", "OutSine", "InOutSine",
    "InQuad", "OutQuad", "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic",
    "InQuart", "OutQuart", "InOutQuart",
    "InQuint", "OutQuint", "InOutQuint",
    "InExpo", "OutExpo", "InOutExpo",
    "InCirc", "OutCirc", "InOutCirc",
    "InBack", "OutBack", "InOutBack",
    "InElastic", "OutElastic", "InOutElastic",
    "InBounce", "OutBounce", "InOutBounce",
    "Flash", "InFlash", "OutFlash", "InOutFlash",
};
// Catches a missing or extra name, but not two names in the wrong order.
static_assert(kNames.size() == static_cast<std::size_t>(Ease::InOutFlash) + 1);

} // namespace

float Evaluate(Ease ease, float t, float amplitude, float period) {
    t = std::clamp(t, 0.0f, 1.0f);
    // Flash curves leave before the ends are fixed, because an even count finishes at 0 instead of
    // 1.
    switch (ease) {
        case Ease::Flash:
        case Ease::InFlash:
        case Ease::OutFlash:
        case Ease::InOutFlash: return FlashValue(ease, t, amplitude, period);
        default: break;
    }
    // Exact ends, whatever rounding the formulas do.
    if (t <= 0.0f) return 0.0f;
    // Without the fixed ends InExpo would start at 2^-10, about 0.001, and OutExpo would stop as
    // far short of 1.
    if (t >= 1.0f) return 1.0f;
    const float s = amplitude;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine: return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1.0f) / 2.0f;
        case Ease::InQuad: return InPower(t, 2);
        case Ease::OutQuad: return OutPower(t, 2);
        case Ease::InOutQuad: return InOutPower(t, 2);
        case Ease::InCubic: return InPower(t, 3);
        case Ease::OutCubic: return OutPower(t, 3);
        case Ease::InOutCubic: return InOutPower(t, 3);
        case Ease::InQuart: return InPower(t, 4);
        case Ease::OutQuart: return OutPower(t, 4);
        case Ease::InOutQuart: return InOutPower(t, 4);
        case Ease::InQuint: return InPower(t, 5);
        case Ease::OutQuint: return OutPower(t, 5);
        case Ease::InOutQuint: return InOutPower(t, 5);
        case Ease::InExpo: return std::pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::OutExpo: return 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                            : 1.0f - std::pow(2.0f, -20.0f * t + 10.0f) / 2.0f;
        case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc: return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc:
            return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                            : (std::sqrt(1.0f - (2.0f - 2.0f * t) * (2.0f - 2.0f * t)) + 1.0f) / 2.0f;
        // The -s term pulls the start below 0: with the default amplitude, t = 0.5 gives about
        // -0.088.
        case Ease::InBack: return t * t * ((s + 1.0f) * t - s);
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return u * u * ((s + 1.0f) * u + s) + 1.0f;
        }
        case Ease::InOutBack: {
            const float s2 = s * 1.525f;
            const float u = 2.0f * t;
            // An InBack shape at half height, then an OutBack shape from v = -1; both give 0.5 at
            // the middle.
            if (u < 1.0f) return u * u * ((s2 + 1.0f) * u - s2) / 2.0f;
            const float v = u - 2.0f;
            return (v * v * ((s2 + 1.0f) * v + s2) + 2.0f) / 2.0f;
        }
        case Ease::InElastic: {
            const ElasticShape e = Elastic(amplitude, period, 0.3f);
            // u runs from -1 to 0, so the power of two grows the swing from about 0.001 to full
            // size.
            const float u = t - 1.0f;
            return -std::pow(2.0f, 10.0f * u) * ElasticWave(e, u);
        }
        case Ease::OutElastic: {
            const ElasticShape e = Elastic(amplitude, period, 0.3f);
            return std::pow(2.0f, -10.0f * t) * ElasticWave(e, t) + 1.0f;
        }
        case Ease::InOutElastic: {
            const ElasticShape e = Elastic(amplitude, period, 0.45f);
            // u runs from -1 to 1. At u = 0 the wave is -1, so both branches give 0.5 and join.
            const float u = 2.0f * t - 1.0f;
            if (u < 0.0f) return -0.5f * std::pow(2.0f, 10.0f * u) * ElasticWave(e, u);
            return 0.5f * std::pow(2.0f, -10.0f * u) * ElasticWave(e, u) + 1.0f;
        }
        case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            // Each half squeezes a whole bounce into half the time and half the height, mirrored
            // in the first.
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
        default: return t;
    }
}

std::string_view EaseName(Ease ease) {
    const auto index = static_cast<std::size_t>(ease);
    // Guards against an enum value cast from a number outside the list.
    return index < kNames.size() ? kNames[index] : std::string_view("Linear");
}

// The match is exact, including case, and the position found is the enum value.
std::optional<Ease> ParseEase(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<Ease>(i);
    return std::nullopt;
}

} // namespace platform
