/*
 * Makes sound as plain doubles: Tone and the filters produce samples, Strike shapes them, MixInto
 * layers them, and FadeEnds and Normalize finish the buffer before ToPcm rounds it. Sums may
 * exceed 1 until Normalize runs. Filters and Noise carry state from call to call, so each filter
 * object serves one signal, fed in sample order.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

Buffer Silence(double seconds) { return Buffer(static_cast<std::size_t>(SampleCount(seconds)), 0.0); }

int SampleCount(double seconds) { return static_cast<int>(std::lround(seconds * kRate)); }

double TimeOf(int sample) { return static_cast<double>(sample) / kRate; }

std::uint64_t Noise::Next() {
    // splitmix64: tiny, well mixed, and every seed (zero too) is fine.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Keeps the top 53 bits, as many as a double holds exactly, so the largest result is 1 - 2^-53 and
// never 1.
double Noise::Uniform() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

double Noise::Range(double low, double high) { return low + (high - low) * Uniform(); }

double BandPass::Process(double in, double centre, double q) {
    // Holding the centre between 20 and 19845 Hz keeps w0 below pi, so alpha stays positive for a
    // positive q however far a sweep goes.
    const double w0 = 2.0 * kPi * std::clamp(centre, 20.0, kRate * 0.45) / kRate;
    const double alpha = std::sin(w0) / (2.0 * q);
    const double a0 = 1.0 + alpha;
    const double out = (alpha * in - alpha * x2_ + 2.0 * std::cos(w0) * y1_ - (1.0 - alpha) * y2_) / a0;
    x2_ = x1_;
    x1_ = in;
    y2_ = y1_;
    y1_ = out;
    return out;
}

double LowPass::Process(double in, double cutoff) {
    // The share of the remaining gap closed per sample, about 0.157 at 1200 Hz. It stays below 1
    // for any cutoff, so the output can't overshoot.
    const double k = 1.0 - std::exp(-2.0 * kPi * cutoff / kRate);
    y_ += k * (in - y_);
    return y_;
}

double HighPass::Process(double in, double cutoff) { return in - low_.Process(in, cutoff); }

double Strike(double t, double attack, double decay) {
    if (t < 0.0) return 0.0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

// With t0 equal to t1 this is a plain step, since one of the early returns always applies before
// the division.
double Ramp(double t, double t0, double t1, double from, double to) {
    if (t <= t0) return from;
    if (t >= t1) return to;
    return from + (to - from) * (t - t0) / (t1 - t0);
}

double Note(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

Buffer Tone(double length, const Curve& frequency, const std::vector<Partial>& partials, const Curve& envelope) {
    Buffer out = Silence(length);
    std::vector<double> phases(partials.size(), 0.0);
    for (int i = 0; i < static_cast<int>(out.size()); ++i) {
        const double t = TimeOf(i);
        const double f = frequency(t);
        double sum = 0.0;
        for (std::size_t k = 0; k < partials.size(); ++k) {
            const Partial& p = partials[k];
            const double fk = f * p.ratio;
            if (fk < kRate * 0.45) {
                const double fade = p.decay > 0.0 ? std::exp(-t / p.decay) : 1.0;
                sum += p.amplitude * fade * std::sin(phases[k]);
            }
            // Adding up phase keeps the wave continuous while the frequency glides; computing it
            // from f * t would make it jump. It advances for muted partials too, so one that drops
            // back under the limit resumes in step.
            phases[k] = std::fmod(phases[k] + 2.0 * kPi * fk / kRate, 2.0 * kPi);
        }
        out[static_cast<std::size_t>(i)] = sum * envelope(t);
    }
    return out;
}

void MixInto(Buffer& into, const Buffer& part, double offset, double gain) {
    const auto start = static_cast<std::size_t>(SampleCount(offset));
    // A 50-sample part placed at sample 80 of a 100-sample buffer grows it to 130. The offset must
    // not be negative, as it is cast to an unsigned index.
    if (into.size() < start + part.size()) into.resize(start + part.size(), 0.0);
    for (std::size_t i = 0; i < part.size(); ++i) into[start + i] += gain * part[i];
}

void FadeEnds(Buffer& buffer, double fadeIn, double fadeOut) {
    const auto n = buffer.size();
    const auto in = std::min<std::size_t>(static_cast<std::size_t>(SampleCount(fadeIn)), n);
    const auto out = std::min<std::size_t>(static_cast<std::size_t>(SampleCount(fadeOut)), n);
    // The first and last samples become exactly zero. In a buffer shorter than both fades
    // together, the overlapping samples are scaled twice.
    for (std::size_t i = 0; i < in; ++i) buffer[i] *= static_cast<double>(i) / static_cast<double>(in);
    for (std::size_t i = 0; i < out; ++i) buffer[n - 1 - i] *= static_cast<double>(i) / static_cast<double>(out);
}

void Normalize(Buffer& buffer, double peakDecibels) {
    double peak = 0.0;
    for (double s : buffer) peak = std::max(peak, std::abs(s));
    // Silence has no peak to scale by, so it is left alone rather than divided by zero. Otherwise
    // -1 dB puts the peak at about 0.891.
    if (peak == 0.0) return;
    const double scale = std::pow(10.0, peakDecibels / 20.0) / peak;
    for (double& s : buffer) s *= scale;
}

platform::PcmSound ToPcm(const Buffer& buffer) {
    platform::PcmSound sound;
    sound.channels = 1;
    sound.sampleRate = kRate;
    sound.samples.reserve(buffer.size());
    for (double s : buffer) {
        // Clamping comes first because a larger value would not fit 16 bits; the scale is
        // symmetric, so -1 gives -32767.
        const double scaled = std::clamp(s, -1.0, 1.0) * 32767.0;
        sound.samples.push_back(static_cast<std::int16_t>(std::lround(scaled)));
    }
    return sound;
}

} // namespace soundgen
