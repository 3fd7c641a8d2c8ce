#pragma once
// SDL's input events as ours. Mouse coordinates are window points with the origin at the top
// left; ours are drawable pixels from the bottom left, which differ on high-DPI screens.
#include <vector>

#include <SDL.h>

#include "platform/input/input_event.h"

namespace platform {

struct PointerSpace {
    int windowWidth = 1;   // points
    int windowHeight = 1;
    int pixelWidth = 1;    // drawable pixels
    int pixelHeight = 1;
};

// Appends what the event means for input, if anything: left button, motion, fingers, and key
// presses (not auto-repeats). Mouse events that SDL makes up from touches are dropped, since
// the finger events carry them.
void TranslateSdlEvent(const SDL_Event& event, const PointerSpace& space, std::vector<InputEvent>& out);

Key KeyFromSdl(SDL_Keycode code);

} // namespace platform
