/*
 * Tells friendly bubbles from enemy ones, with explicit 32-bit values.
 */
#pragma once
#include <cstdint>

namespace Corvane {

enum class BubbleType : std::int32_t { Friend = 0, Enemy = 1 };

} // namespace Corvane
