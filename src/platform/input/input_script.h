#pragma once
// Input scripts: a run's input as a file, for replays and level solutions. JSON lines:
//   {"format": 1, "seed": 7, "frameTime": 0.016666666666666666, "screen": [414, 896]}
//   {"frame": 12, "events": [{"pointer": "down", "x": 207, "y": 448}, {"key": "down", "name": "Space"}]}
//   {"end": 300}
// The header comes first; its "framesFrom" says what frame 1 is: "run" (the default) the run's
// first frame, "level" the first frame after the level finished loading, "location" (a level
// solution) the frame a location becomes ready to play. Then one line per frame that has input,
// frames counted from 1 and increasing; pointer events may carry "id" (a finger, >= 0; the
// mouse, -1, is the default). The optional last line says after how many frames the run ended.
// Blank lines are ignored. Pointer positions are kept to quarter pixels, which print short and
// read back exactly.
// A script counted from locations is split by location: a {"location": L} line starts location
// L's section, whose frames count from 1 again. Such a script has all its frames in sections,
// and only such a script has sections; its end line counts like its last section.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/input/input_event.h"

namespace platform {

inline constexpr int kInputScriptFormat = 1;
inline constexpr double kInputScriptFrameTime = 1.0 / 60.0;

// What frame 1 of a script is.
enum class ScriptFrames { FromRun, FromLevel, FromLocation };

struct InputScriptHeader {
    std::uint32_t seed = 0;
    int screenWidth = 414;
    int screenHeight = 896;
    ScriptFrames framesFrom = ScriptFrames::FromRun;
};

struct InputScriptFrame {
    long frame = 0;
    std::vector<InputEvent> events;
};

struct InputScriptSection {
    int location = 0;
    std::vector<InputScriptFrame> frames;
};

// The events of one frame (1-based) of a list of frames, empty when it had none.
std::span<const InputEvent> EventsIn(const std::vector<InputScriptFrame>& frames, long frame);

// "FILE:LINE: what is wrong"; the line is 0 when the file cannot be read at all.
class InputScriptError : public std::runtime_error {
public:
    InputScriptError(const std::string& file, int line, const std::string& message);
};

class InputScript {
public:
    // Throws InputScriptError naming the file and line.
    static InputScript Read(const std::string& path);

    const InputScriptHeader& Header() const { return header_; }
    const std::vector<InputScriptFrame>& Frames() const { return frames_; }
    // The frame count of the recorded run, when the script says.
    std::optional<long> EndFrame() const { return end_; }

    // The events of one frame (1-based), empty when it had none.
    std::span<const InputEvent> EventsAt(long frame) const { return EventsIn(frames_, frame); }

    // The location sections in increasing location order; empty for a script without them.
    const std::vector<InputScriptSection>& Sections() const { return sections_; }
    // Null when the script has no section for that location.
    const InputScriptSection* Section(int location) const;

private:
    InputScriptHeader header_;
    std::vector<InputScriptFrame> frames_;
    std::vector<InputScriptSection> sections_;
    std::optional<long> end_;
};

// The event as a script stores it. The run loop applies this to device events before the
// frame sees them, so a recorded run and its replay get the very same numbers.
InputEvent AsScripted(const InputEvent& event);

// Writes a script as the run goes: into a fresh PATH.part-XXXXXX (made exclusively, never
// through a symlink), a line at a time, renamed over PATH when finished, so an older recording
// stays whole until the new one is. A PATH that exists and is not a regular file is refused.
class InputScriptWriter {
public:
    // Throws InputScriptError when the file cannot be made.
    InputScriptWriter(std::string path, const InputScriptHeader& header);
    ~InputScriptWriter();
    InputScriptWriter(const InputScriptWriter&) = delete;
    InputScriptWriter& operator=(const InputScriptWriter&) = delete;

    // Starts a location's section; the frames written after it count from that location.
    void BeginSection(int location);
    // Nothing is written for a frame without events.
    void WriteFrame(long frame, std::span<const InputEvent> events);
    // Writes the end line and moves the file into place. Throws InputScriptError.
    void Finish(long frameCount);

private:
    void WriteLine(const std::string& line);

    std::string path_;
    std::string partPath_;
    std::FILE* out_ = nullptr;
    bool finished_ = false;
};

} // namespace platform
