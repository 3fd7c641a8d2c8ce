/*
 * Runs each recipe and converts its samples to 16-bit PCM under the sound's name, in a fixed
 * order.
 */
#include "sounds.h"

#include "recipes.h"

namespace soundgen {

std::vector<NamedSound> GameSounds() {
    std::vector<NamedSound> sounds;
    const auto add = [&](std::string name, const Buffer& buffer) { sounds.push_back({std::move(name), ToPcm(buffer)}); };
    add("Shoot", Whoosh());
    add("Metall", Clang());
    // Variants count from 1 up to and including the constant; the recipe throws on 0.
    for (int i = 1; i <= kGroanVariants; ++i) add("Pain_" + std::to_string(i), Groan(i));
    for (int i = 1; i <= kGlassVariants; ++i) add("Steklo_" + std::to_string(i), Glass(i));
    add("Click", Click());
    add("Coin", Coin());
    add("Win", WinJingle());
    add("Fail", FailSting());
    add("Pop", Pop());
    add("Hit", Hit());
    return sounds;
}

} // namespace soundgen
