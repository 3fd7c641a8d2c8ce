#include "app/input_feed.h"

#include "app/level_frames.h"

namespace app {

bool InputFeed::Next(long frame, std::vector<platform::InputEvent>& events) {
    events.clear();
    deviceEvents_.clear();
    if (window_ && !window_->PollEvents(deviceEvents_)) return false;
    if (script_) {
        auto scripted = clock_ ? clock_->NextEvents() : script_->EventsAt(frame);
        events.assign(scripted.begin(), scripted.end());
    } else {
        // The live run sees what the script will hold, so its replay matches to the bit.
        for (const platform::InputEvent& event : deviceEvents_) events.push_back(platform::AsScripted(event));
    }
    if (recorder_) recorder_->WriteFrame(frame, events);
    return true;
}

bool InputFeed::ScriptEnded(long framesRun) const {
    if (clock_) return clock_->Ended();
    return script_ && script_->EndFrame() && framesRun >= *script_->EndFrame();
}

} // namespace app
