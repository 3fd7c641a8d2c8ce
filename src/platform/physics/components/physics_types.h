#pragma once
// Registers the physics components, assets and their field types for the data files. Safe to
// call more than once; call it before loading files that use them.
namespace platform {

void RegisterPhysicsTypes();

} // namespace platform
