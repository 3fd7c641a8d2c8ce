#pragma once
// Small building blocks for making the game's sounds from nothing: noise, tones, filters and
// envelopes on plain sample buffers. Everything is deterministic: the same seed gives the
// same samples on every run, so regenerating the sounds changes no committed file.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/audio/wav.h"

namespace soundgen {

inline constexpr int kRate = 44100;
inline constexpr double kPi = 3.14159265358979323846;

using Buffer = std::vector<double>;

Buffer Silence(double seconds);
int SampleCount(double seconds);
double TimeOf(int sample);

// Our own generator rather than <random>: the standard distributions differ between libraries.
class Noise {
public:
    explicit Noise(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next();
    double Uniform();                         // [0, 1)
    double Range(double low, double high);    // [low, high)
    double Signed() { return Range(-1.0, 1.0); }

private:
    std::uint64_t state_;
};

// RBJ band-pass with 0 dB peak; the centre may move every sample.
class BandPass {
public:
    double Process(double in, double centre, double q);

private:
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// One-pole filters: cheap tone shaping where a steep slope is not needed.
class LowPass {
public:
    double Process(double in, double cutoff);

private:
    double y_ = 0;
};

class HighPass {
public:
    double Process(double in, double cutoff);

private:
    LowPass low_;
};

// Rises linearly over `attack`, then falls by e every `decay` seconds.
double Strike(double t, double attack, double decay);
// A linear ramp from `from` at t0 to `to` at t1, held outside.
double Ramp(double t, double t0, double t1, double from, double to);
// 12-tone equal temperament around A4 = 440 Hz; 0 is A4, 3 is C5.
double Note(int semitonesFromA4);

// One sine component of a tone: at `ratio` times the tone's frequency, with its own loudness,
// and fading by e every `decay` seconds on top of the tone's envelope (0: no extra fading).
struct Partial {
    double ratio = 1.0;
    double amplitude = 1.0;
    double decay = 0.0;
};

using Curve = std::function<double(double t)>;

// `length` seconds of the partials over a base frequency that may glide, shaped by `envelope`.
// Partials that would pass 90% of the Nyquist frequency are left out rather than aliased.
Buffer Tone(double length, const Curve& frequency, const std::vector<Partial>& partials, const Curve& envelope);

// Adds `part` into `into` starting at `offset` seconds, growing `into` as needed.
void MixInto(Buffer& into, const Buffer& part, double offset, double gain = 1.0);
// Short fades at both ends, so no sound starts or stops with a click.
void FadeEnds(Buffer& buffer, double fadeIn, double fadeOut);
// Scales so the loudest sample reaches `peakDecibels` below full scale.
void Normalize(Buffer& buffer, double peakDecibels);
// 16-bit mono at kRate, rounded to the nearest step.
platform::PcmSound ToPcm(const Buffer& buffer);

} // namespace soundgen
