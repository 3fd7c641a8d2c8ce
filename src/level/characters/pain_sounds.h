#pragma once
// The pain sounds of the characters and how each kind walks through them. Every kind keeps
// its own index, shared by all its members, so consecutive deaths sound different.
#include <string>
#include <string_view>
#include <vector>

namespace Corvane {

// "Pain_1" ... "Pain_7".
std::vector<std::string> DefaultPainSounds();

// The name at index, then index moves on, back to 0 after the last one. An empty list gives ""
// and leaves the index alone.
std::string NextPainSound(const std::vector<std::string>& sounds, int& index);

// Plays a sound of the level's AudioPlayer at a pitch. Without an audio player in the level
// (or without that sound) nothing is heard; the player logs the missing name.
void PlayLevelSound(std::string_view name, float pitch);

} // namespace Corvane
