#pragma once
// A fingerprint of everything the layout and the hover depend on: which widgets, hit areas,
// panels and roots are live, and their places, sizes, pivots, depths, flags and cameras. The
// UI system lays out and hit-tests again only when it changes, so a still UI costs one pass
// over its live widgets a frame.
#include <cstdint>

namespace platform {

class World;

std::uint64_t UiState(const World& world);

} // namespace platform
