#include "platform/math/random.h"

#include <chrono>
#include <cmath>

namespace platform {

namespace {

// splitmix64 spreads a small seed over the whole generator state; xoshiro must not start from
// all zeros and gives poor first outputs from states with few bits set.
std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr std::uint32_t RotateLeft(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

std::uint32_t ClockSeed() {
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    std::uint64_t mix = static_cast<std::uint64_t>(now) ^ (static_cast<std::uint64_t>(ticks) << 1);
    return static_cast<std::uint32_t>(SplitMix64(mix));
}

} // namespace

Random::Random(std::uint32_t seed) : seed_(seed), state_{} { Reseed(seed); }

Random Random::FromClock() { return Random(ClockSeed()); }

Random& Random::Shared() {
    static Random shared = FromClock();
    return shared;
}

Random& Random::ForLooks() {
    static Random looks = FromClock();
    return looks;
}

void Random::Reseed(std::uint32_t seed) {
    seed_ = seed;
    std::uint64_t x = seed;
    const std::uint64_t a = SplitMix64(x);
    const std::uint64_t b = SplitMix64(x);
    state_[0] = static_cast<std::uint32_t>(a);
    state_[1] = static_cast<std::uint32_t>(a >> 32);
    state_[2] = static_cast<std::uint32_t>(b);
    state_[3] = static_cast<std::uint32_t>(b >> 32);
    if ((state_[0] | state_[1] | state_[2] | state_[3]) == 0) state_[0] = 1;
}

std::uint32_t Random::NextUint32() {
    const std::uint32_t result = RotateLeft(state_[1] * 5u, 7) * 9u;
    const std::uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 11);
    return result;
}

float Random::Value() {
    // 24 bits is what a float holds exactly; the division is correctly rounded, so every build
    // gives the same floats.
    return UnitFromBits(NextUint32());
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const std::uint32_t span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    // Reject the few draws below 2^32 mod span so every result is equally likely.
    const std::uint32_t threshold = (0u - span) % span;
    std::uint32_t r = NextUint32();
    while (r < threshold) r = NextUint32();
    return static_cast<int>(static_cast<std::int64_t>(min) + r % span);
}

float Random::Range(float min, float max) {
    const float t = Value();
    // The ends exactly, which min + (max - min) * t may miss by rounding.
    if (t == 1.0f) return max;
    const float value = min + (max - min) * t;
    const float lo = min < max ? min : max;
    const float hi = min < max ? max : min;
    return Clamp(value, lo, hi);
}

Vector3 Random::InsideUnitSphere() {
    // Rejection from the cube keeps to +, *, and compare: the same on every build, unlike
    // methods using sin and cos.
    while (true) {
        const Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.SqrMagnitude() <= 1.0f) return p;
    }
}

Vector2 Random::InsideUnitCircle() {
    while (true) {
        const Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.SqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 Random::OnUnitSphere() {
    while (true) {
        const Vector3 p = InsideUnitSphere();
        // Points too near the centre have no reliable direction once normalised.
        const float lengthSquared = p.SqrMagnitude();
        if (lengthSquared > 1e-4f) return p / std::sqrt(lengthSquared);
    }
}

} // namespace platform
