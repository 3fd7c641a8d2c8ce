// Pitched interface sounds: click, coin, jingles and the bubble pop.
#include "recipes.h"

#include <cmath>

namespace soundgen {
namespace {

// A soft square-ish timbre for the jingles: odd harmonics falling off quickly.
const std::vector<Partial> kChime{{1.0, 1.0}, {2.0, 0.30, 0.2}, {3.0, 0.18}, {5.0, 0.06}};

Buffer Notes(const std::vector<int>& notes, double spacing, double lastDecay, double length,
             const std::vector<Partial>& timbre, double vibrato) {
    Buffer out = Silence(length);
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const bool last = i + 1 == notes.size();
        const double start = spacing * static_cast<double>(i);
        const double f = Note(notes[i]);
        const double decay = last ? lastDecay : spacing * 1.2;
        const double depth = last ? vibrato : 0.0;
        Buffer note = Tone(length - start, [f, depth](double t) { return f * (1.0 + depth * std::sin(2.0 * kPi * 5.5 * t)); },
                           timbre, [decay](double t) { return Strike(t, 0.004, decay); });
        MixInto(out, note, start, last ? 1.0 : 0.8);
    }
    out.resize(static_cast<std::size_t>(SampleCount(length)));
    return out;
}

} // namespace

Buffer Click() {
    constexpr double kLength = 0.035;
    Buffer out = Tone(kLength, [](double) { return 2000.0; }, {{1.0, 1.0}, {0.6, 0.4, 0.006}},
                      [](double t) { return Strike(t, 0.0003, 0.004); });
    Noise noise(4);
    HighPass tick;
    for (int i = 0; i < static_cast<int>(out.size()); ++i) {
        out[static_cast<std::size_t>(i)] += 0.5 * tick.Process(noise.Signed(), 4000.0) * Strike(TimeOf(i), 0.0001, 0.0015);
    }
    FadeEnds(out, 0.0002, 0.005);
    Normalize(out, -3.0);
    return out;
}

Buffer Coin() {
    constexpr double kLength = 0.45;
    // Two bright notes a fourth apart (B5, E6), with an inharmonic shimmer.
    const std::vector<Partial> bell{{1.0, 1.0}, {2.0, 0.25, 0.08}, {3.0, 0.12, 0.05}, {4.2, 0.2, 0.04}};
    Buffer out = Silence(kLength);
    MixInto(out, Tone(0.08, [](double) { return Note(14); }, bell, [](double t) { return Strike(t, 0.002, 0.05); }), 0.0,
            0.7);
    MixInto(out, Tone(kLength - 0.07, [](double) { return Note(19); }, bell, [](double t) { return Strike(t, 0.002, 0.13); }),
            0.07);
    out.resize(static_cast<std::size_t>(SampleCount(kLength)));
    FadeEnds(out, 0.0005, 0.03);
    Normalize(out, -2.0);
    return out;
}

Buffer WinJingle() {
    // C5 E5 G5 C6, the top note held and ringing.
    Buffer out = Notes({3, 7, 10, 15}, 0.11, 0.35, 1.0, kChime, 0.004);
    FadeEnds(out, 0.001, 0.08);
    Normalize(out, -1.0);
    return out;
}

Buffer FailSting() {
    // G4, F#4, F4 and a long wavering E4: the sound of giving up.
    Buffer out = Notes({-2, -3, -4, -5}, 0.16, 0.3, 0.95, kChime, 0.012);
    LowPass muffle;
    for (double& s : out) s = muffle.Process(s, 1800.0);
    FadeEnds(out, 0.001, 0.08);
    Normalize(out, -1.0);
    return out;
}

Buffer Pop() {
    constexpr double kLength = 0.09;
    // A bubble's pitch rises fast as it bursts.
    Buffer out = Tone(kLength, [](double t) { return 250.0 + 1250.0 * (1.0 - std::exp(-t / 0.015)); },
                      {{1.0, 1.0}, {2.0, 0.15, 0.01}}, [](double t) { return Strike(t, 0.001, 0.02); });
    FadeEnds(out, 0.0005, 0.01);
    Normalize(out, -2.0);
    return out;
}

} // namespace soundgen
