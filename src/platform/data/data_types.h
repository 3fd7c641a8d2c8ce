#pragma once
// Registers the types this module adds to the type registry (Prefab, TextAsset). Safe to call
// more than once; the resource store calls it when it is made.
namespace platform {

void RegisterDataTypes();

} // namespace platform
