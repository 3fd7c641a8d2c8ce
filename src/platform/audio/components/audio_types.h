#pragma once
namespace platform {

// Registers the sound clip asset and the sound source component with the type registry; safe
// to call more than once.
void RegisterAudioComponentTypes();

} // namespace platform
