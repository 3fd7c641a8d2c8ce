#pragma once
// Random numbers for the game's own choices, drawn from the engine's shared source so a seeded
// run repeats them; what is only seen or heard passes platform::Random::ForLooks() instead.
#include "platform/math/random.h"
#include "platform/math/vector2.h"

#include <string>

namespace Kivhold::Utils {

class KivRandom {
public:
    // Uniform between the bounds, both included.
    static float Range(float aLower, float aUpper, platform::Random& aSource = platform::Random::Shared());
    // Between x and y of aValue.
    static float Range(platform::Vector2 aValue, platform::Random& aSource = platform::Random::Shared());
    // Both bounds included, each half as likely as an inner value: the product is rounded to the
    // nearest integer with halves to even, which is what the game's level and screen picks expect.
    static int Range(int aLower, int aUpper, platform::Random& aSource = platform::Random::Shared());
    // Uniform in [-aRange, aRange].
    static float Randomness(float aRange, platform::Random& aSource = platform::Random::Shared());

    // A random UUID in its usual text form.
    static std::string GetGuidDefault();
    // Unix seconds, "-", Range(0, 1000000), "-", Range(0, 1000000), run together.
    static std::string GetGuid();
};

} // namespace Kivhold::Utils
