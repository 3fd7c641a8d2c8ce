// Zombie groans: a voiced source (harmonics of a wobbling, sagging pitch) shaped by vowel
// formants that drift during the groan, with a growl from period doubling and a breathy rasp.
#include "recipes.h"

#include <array>
#include <cmath>
#include <stdexcept>

namespace soundgen {
namespace {

struct Vowel {
    std::array<double, 3> formants;  // Hz
};

constexpr Vowel kO{{450, 800, 2400}};
constexpr Vowel kU{{330, 700, 2300}};
constexpr Vowel kA{{700, 1100, 2450}};
constexpr Vowel kE{{460, 1650, 2450}};
constexpr Vowel kAe{{620, 1450, 2400}};

struct Voice {
    double startHz, peakHz, endHz;  // pitch contour: start, peak at 30%, end
    double length;
    Vowel from, to;
    double throat;                  // formant scale: lower is a bigger, deeper throat
    double vibratoHz, vibratoDepth;
    double growl;                   // period-doubling depth
    double rasp;                    // breath noise level
    std::uint64_t seed;
};

constexpr std::array<Voice, kGroanVariants> kVoices{{
    {110, 118, 80, 0.70, kO, kU, 0.95, 5.0, 0.020, 0.35, 0.25, 11},
    {140, 150, 95, 0.55, kA, kO, 1.00, 6.5, 0.030, 0.20, 0.20, 12},
    {90, 94, 70, 0.85, kU, kO, 0.88, 4.2, 0.015, 0.50, 0.30, 13},
    {125, 152, 90, 0.62, kE, kA, 1.05, 5.8, 0.025, 0.25, 0.15, 14},
    {76, 80, 60, 0.90, kO, kA, 0.85, 3.6, 0.012, 0.60, 0.35, 15},
    {160, 170, 105, 0.48, kA, kU, 1.08, 7.0, 0.035, 0.15, 0.20, 16},
    {100, 112, 84, 0.76, kAe, kO, 0.92, 4.8, 0.020, 0.40, 0.28, 17},
}};

// A smooth contour through start, peak and end.
double Contour(const Voice& v, double u) {
    const auto ease = [](double a, double b, double x) { return a + (b - a) * (0.5 - 0.5 * std::cos(kPi * x)); };
    return u < 0.3 ? ease(v.startHz, v.peakHz, u / 0.3) : ease(v.peakHz, v.endHz, (u - 0.3) / 0.7);
}

// How strongly the vocal tract passes frequency f: three resonances and a little floor.
double FormantGain(double f, const std::array<double, 3>& formants) {
    constexpr std::array<double, 3> gains{1.0, 0.7, 0.3};
    constexpr std::array<double, 3> widths{110.0, 140.0, 220.0};
    double gain = 0.02;
    for (std::size_t i = 0; i < 3; ++i) {
        const double d = (f - formants[i]) / (widths[i] * 0.5);
        gain += gains[i] / (1.0 + d * d);
    }
    return gain;
}

} // namespace

Buffer Groan(int variant) {
    if (variant < 1 || variant > kGroanVariants) throw std::out_of_range("Groan: no such variant");
    const Voice& v = kVoices[static_cast<std::size_t>(variant - 1)];
    Noise noise(v.seed);
    Buffer out = Silence(v.length);
    LowPass jitter;
    BandPass breath1, breath2;
    double phase = 0.0;
    for (int i = 0; i < static_cast<int>(out.size()); ++i) {
        const double t = TimeOf(i);
        const double u = t / v.length;
        const double wobble = v.vibratoDepth * std::sin(2.0 * kPi * v.vibratoHz * t) +
                              0.6 * jitter.Process(noise.Signed(), 12.0);
        const double f0 = Contour(v, u) * (1.0 + wobble);
        phase = std::fmod(phase + 2.0 * kPi * f0 / kRate, 4.0 * kPi);  // two periods: the growl repeats every other

        std::array<double, 3> formants{};
        for (std::size_t k = 0; k < 3; ++k) {
            const double mix = 0.5 - 0.5 * std::cos(kPi * u);
            formants[k] = v.throat * (v.from.formants[k] + (v.to.formants[k] - v.from.formants[k]) * mix);
        }

        double voiced = 0.0;
        for (int h = 1; h * f0 < 4000.0; ++h) {
            voiced += FormantGain(h * f0, formants) / h * std::sin(h * phase);
        }
        voiced *= 1.0 - v.growl * (0.5 + 0.5 * std::sin(0.5 * phase));

        // Breath comes in pulses with the glottis, which is what makes it sound like a throat.
        const double pulse = 0.5 + 0.5 * std::cos(phase);
        const double hiss = noise.Signed();
        const double breath = breath1.Process(hiss, formants[0], 3.0) + 0.6 * breath2.Process(hiss, formants[1], 4.0);

        const double envelope = std::min(1.0, t / 0.08) * std::pow(std::sin(kPi * std::min(1.0, 0.5 + 0.5 * u)), 0.7);
        out[static_cast<std::size_t>(i)] = envelope * (voiced + v.rasp * 4.0 * pulse * breath);
    }
    FadeEnds(out, 0.005, 0.02);
    Normalize(out, -1.0);
    return out;
}

} // namespace soundgen
