/*
 * Scales draws from a random source into ranges and builds text identifiers; each range call takes
 * one draw, so an added or dropped call shifts what later callers get from the same source.
 */
#include "framework/utils/kiv_random.h"

#include "platform/math/random.h"
#include "platform/math/scalar.h"
#include "platform/storage/uuid.h"

#include <chrono>

namespace Kivhold::Utils {

float KivRandom::Range(float aLower, float aUpper, platform::Random& aSource) {
    return (aUpper - aLower) * aSource.Value() + aLower;
}

float KivRandom::Range(platform::Vector2 aValue, platform::Random& aSource) {
    return aValue.x + (aValue.y - aValue.x) * aSource.Value();
}

int KivRandom::Range(int aLower, int aUpper, platform::Random& aSource) {
    // The product stays in single precision on purpose: its rounding decides the picks.
    const float product = aSource.Value() * static_cast<float>(aUpper - aLower);
    // With bounds 1 and 4, a draw of 0.5 gives 1.5, which rounds to 2, so the result is 3.
    return aLower + platform::RoundToInt(product);
}

float KivRandom::Randomness(float aRange, platform::Random& aSource) { return 2.0f * aRange * aSource.Value() - aRange; }

std::string KivRandom::GetGuidDefault() { return platform::NewRandomUuid(); }

std::string KivRandom::GetGuid() {
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    // Both calls use the shared source, so making an id moves a seeded run on by two draws.
    return std::to_string(seconds) + "-" + std::to_string(Range(0, 1000000)) + "-" + std::to_string(Range(0, 1000000));
}

} // namespace Kivhold::Utils
