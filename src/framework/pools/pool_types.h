#pragma once
// Registers the pool types with the type registry, so preset files and prefabs can name them:
// KivPoolPreset (with its items), KivPoolable and KivPoolLoader. Safe to call more than once;
// the pool functions that need them call it themselves.
namespace Kivhold::Pools {

void RegisterPoolTypes();

} // namespace Kivhold::Pools
