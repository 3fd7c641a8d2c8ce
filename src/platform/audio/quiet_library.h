#pragma once
// Inside the audio module: keeps the sound libraries' own error output off the console, so a
// machine without sound gets the game's single warning only.

namespace platform::audio_detail {

// Once per process, before the first output is opened. Leaves everything as it is when the
// developer set ALSOFT_LOGLEVEL.
void QuietSoundLibraries();

} // namespace platform::audio_detail
