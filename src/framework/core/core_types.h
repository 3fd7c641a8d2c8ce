#pragma once
namespace Kivhold::Core {

// Makes KivEntity known to the type registry so scenes and templates can carry it. Safe to call
// more than once; the game calls it before loading its first scene.
void RegisterCoreTypes();

} // namespace Kivhold::Core
