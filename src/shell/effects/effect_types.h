#pragma once

namespace Corvane {

// Registers the effect and sound ids, sets and pooled components. Safe to call more than once.
void RegisterEffectTypes();

} // namespace Corvane
