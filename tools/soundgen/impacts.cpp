// Noisy sounds: the whoosh of a shot, metal and glass being struck, a blow.
#include "recipes.h"

#include <array>
#include <cmath>
#include <stdexcept>

namespace soundgen {

Buffer Whoosh() {
    constexpr double kLength = 0.32;
    Noise noise(1);
    BandPass high, low;
    LowPass soft;  // takes the hiss off the top, so it reads as air and not as static
    Buffer out = Silence(kLength);
    for (int i = 0; i < static_cast<int>(out.size()); ++i) {
        const double t = TimeOf(i);
        // The band sweeps up as the projectile passes and sinks as it leaves.
        const double sweep = t < 0.07 ? std::sin(0.5 * kPi * t / 0.07) : std::exp(-(t - 0.07) / 0.09);
        const double centre = 350.0 + 2600.0 * sweep;
        const double n = noise.Signed();
        const double band = high.Process(n, centre, 1.4) + 0.5 * low.Process(n, centre * 0.45, 0.9);
        const double air = soft.Process(band, centre * 1.5);
        out[static_cast<std::size_t>(i)] = air * Strike(t, 0.045, 0.085);
    }
    FadeEnds(out, 0.002, 0.03);
    Normalize(out, -1.0);
    return out;
}

Buffer Clang() {
    constexpr double kLength = 0.9;
    constexpr double kBase = 523.0;
    // Plate modes are inharmonic; close pairs beat, which is what makes it ring like metal.
    const std::vector<Partial> modes{
        {1.00, 1.00, 0.55}, {1.004, 0.50, 0.50}, {2.32, 0.70, 0.35}, {2.327, 0.30, 0.30},
        {3.76, 0.55, 0.25}, {5.19, 0.40, 0.18},  {6.83, 0.30, 0.12}, {8.41, 0.20, 0.08},
    };
    Buffer out = Tone(kLength, [](double) { return kBase; }, modes, [](double t) { return Strike(t, 0.0008, 10.0); });
    Noise noise(2);
    HighPass bright;
    Buffer hitNoise = Silence(0.03);
    for (int i = 0; i < static_cast<int>(hitNoise.size()); ++i) {
        hitNoise[static_cast<std::size_t>(i)] = bright.Process(noise.Signed(), 3000.0) * Strike(TimeOf(i), 0.0003, 0.004);
    }
    MixInto(out, hitNoise, 0.0, 1.2);
    FadeEnds(out, 0.0005, 0.05);
    Normalize(out, -1.0);
    return out;
}

Buffer Glass(int variant) {
    if (variant < 1 || variant > kGlassVariants) throw std::out_of_range("Glass: no such variant");
    struct Pane {
        double length;
        int shards;
        double brightness;  // scales the shards' pitches
    };
    constexpr std::array<Pane, kGlassVariants> kPanes{{
        {0.60, 34, 1.00}, {0.72, 42, 0.90}, {0.52, 28, 1.12}, {0.80, 46, 0.95}, {0.66, 38, 1.05},
    }};
    const Pane& pane = kPanes[static_cast<std::size_t>(variant - 1)];
    Noise noise(100 + static_cast<std::uint64_t>(variant));
    Buffer out = Silence(pane.length);

    // The crack: a burst of bright noise.
    HighPass crackFilter;
    BandPass bodyFilter;
    Buffer crack = Silence(0.12);
    for (int i = 0; i < static_cast<int>(crack.size()); ++i) {
        const double t = TimeOf(i);
        const double n = noise.Signed();
        crack[static_cast<std::size_t>(i)] = crackFilter.Process(n, 2500.0) * Strike(t, 0.0004, 0.008) +
                                             0.5 * bodyFilter.Process(n, 5000.0, 0.7) * Strike(t, 0.001, 0.05);
    }
    MixInto(out, crack, 0.0);

    // Shards: short high pings, crowded at the start and thinning out as pieces land.
    for (int s = 0; s < pane.shards; ++s) {
        const double onset = pane.length * 0.7 * std::pow(noise.Uniform(), 1.7);
        const double f = noise.Range(2200.0, 7500.0) * pane.brightness;
        const double decay = noise.Range(0.015, 0.07);
        const double loud = noise.Range(0.25, 1.0) * std::pow(1.0 - onset / pane.length, 0.8);
        const std::vector<Partial> ping{{1.0, 1.0, 0.0}, {noise.Range(2.2, 2.9), 0.4, decay * 0.5}};
        Buffer shard = Tone(std::min(decay * 6.0, pane.length - onset), [f](double) { return f; }, ping,
                            [decay](double t) { return Strike(t, 0.0005, decay); });
        MixInto(out, shard, onset, loud * 0.5);
    }
    out.resize(static_cast<std::size_t>(SampleCount(pane.length)));
    FadeEnds(out, 0.0005, 0.04);
    Normalize(out, -1.0);
    return out;
}

Buffer Hit() {
    constexpr double kLength = 0.25;
    Buffer out = Tone(kLength, [](double t) { return 50.0 + 110.0 * std::exp(-t / 0.03); },
                      {{1.0, 1.0}, {2.0, 0.25, 0.03}}, [](double t) { return Strike(t, 0.001, 0.07); });
    Noise noise(3);
    LowPass dull;
    Buffer smack = Silence(0.06);
    for (int i = 0; i < static_cast<int>(smack.size()); ++i) {
        smack[static_cast<std::size_t>(i)] = dull.Process(noise.Signed(), 1200.0) * Strike(TimeOf(i), 0.0005, 0.012);
    }
    MixInto(out, smack, 0.0, 1.5);
    FadeEnds(out, 0.0005, 0.03);
    Normalize(out, -1.0);
    return out;
}

} // namespace soundgen
