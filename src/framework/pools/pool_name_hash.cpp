/*
 * Folds a name's bytes into a 32-bit key, relying on unsigned multiplication to wrap.
 */
#include "framework/pools/pool_name_hash.h"

#include <cstdint>

namespace Kivhold::Pools {

int PoolNameHash(std::string_view aName) {
    std::uint32_t hash = 2166136261u;
    // As unsigned char, a byte above 127 is not sign-extended into the hash's upper bits.
    for (unsigned char c : aName) {
        hash ^= c;
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

} // namespace Kivhold::Pools
