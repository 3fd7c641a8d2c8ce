#pragma once
// The engine's random source. Our own generator (xoshiro128**, seeded through splitmix64), so a
// seed gives the same sequence on every run, build and standard library; replays and level
// solutions depend on that. Not thread-safe: the shared instance belongs to the main thread.
#include <cstdint>

#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace platform {

class Random {
public:
    explicit Random(std::uint32_t seed);

    // Seeded from the clock; read Seed() to log it and replay the run.
    static Random FromClock();

    // The process-wide source the game draws from. Seeded from the clock until Reseed is called
    // (the app does that for --seed).
    static Random& Shared();
    // The source of what is only seen or heard (particles, flying coins, made-up leaderboard
    // rows, sound pitches), seeded from the clock: drawing those from the shared source would
    // make a level play differently after a win screen or a boot than on its own.
    static Random& ForLooks();

    std::uint32_t Seed() const { return seed_; }
    // Restarts the sequence of this seed.
    void Reseed(std::uint32_t seed);

    // Uniform in [0, 1], both ends reachable: a 24-bit integer divided by 2^24 - 1, so every
    // value is one of 2^24 evenly spaced floats and 0 and 1 each come up once in 2^24 draws.
    float Value();

    // Uniform integer in [min, max); min itself when max <= min. No modulo bias.
    int Range(int min, int max);

    // Uniform in [min, max], both ends included (the arguments may come in either order).
    float Range(float min, float max);

    // A point in the solid unit sphere / disc (surface included), uniform by volume / area.
    Vector3 InsideUnitSphere();
    Vector2 InsideUnitCircle();

    // A uniformly distributed unit-length direction.
    Vector3 OnUnitSphere();

    // The raw 32 bits the other draws are made from.
    std::uint32_t NextUint32();

    // How Value() turns raw bits into [0, 1]: the top 24 bits over 2^24 - 1.
    static constexpr float UnitFromBits(std::uint32_t bits) {
        return static_cast<float>(bits >> 8) / 16777215.0f;
    }

private:
    std::uint32_t seed_;
    std::uint32_t state_[4];
};

} // namespace platform
