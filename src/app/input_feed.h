#pragma once
// Where each frame's input comes from: the window's devices, or a replayed script instead of
// them; and, when recording, where it is written down. The window is polled either way, so a
// replay in a window can still be closed and resized.
#include <vector>

#include "platform/input/input_event.h"
#include "platform/input/input_script.h"
#include "platform/window/window.h"

namespace app {

class LevelFrames;

class InputFeed {
public:
    // Any of them may be null: no window (headless), no script (devices), no recording.
    InputFeed(platform::Window* window, const platform::InputScript* script, platform::InputScriptWriter* recorder)
        : window_(window), script_(script), recorder_(recorder) {}

    // A script whose frames count from its level or its locations plays by that clock.
    void CountFrom(const LevelFrames* clock) { clock_ = clock; }

    // The events of frame `frame` of the run (from 1). False once the player closed the window.
    bool Next(long frame, std::vector<platform::InputEvent>& events);

    // The replayed script's run has reached its recorded end.
    bool ScriptEnded(long framesRun) const;

private:
    platform::Window* window_;
    const platform::InputScript* script_;
    platform::InputScriptWriter* recorder_;
    const LevelFrames* clock_ = nullptr;
    std::vector<platform::InputEvent> deviceEvents_;
};

} // namespace app
