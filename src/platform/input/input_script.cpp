/*
 * Turns an input script's JSON lines into checked frames of events, and writes such lines while a
 * run goes on. Reading takes one line at a time: a size-limited read, a JSON parse, then field
 * checks that throw with the file and line at the first problem, so a caller gets a whole valid
 * script or an exception. Writing builds the same fields in a temporary file beside the target,
 * and finishing closes it before renaming it. The two halves mirror each other, so a change to a
 * field on one side needs its match on the other.
 */
#include "platform/input/input_script.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

#include <fcntl.h>
#include <unistd.h>
#include <limits>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/data/data_limits.h"

namespace platform {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// The library's message without its "[json.exception...] " tag.
std::string ParseMessage(const json::exception& error) {
    std::string text = error.what();
    // A message without the tag is left whole.
    if (auto end = text.find("] "); end != std::string::npos) text.erase(0, end + 2);
    return text;
}

// Checks on one parsed line, bound to its place in the file so that each failure can name it. It
// refers to the caller's file name instead of copying it, so it must not outlive that string.
class LineReader {
public:
    LineReader(const std::string& file, int line) : file_(file), line_(line) {}

    // Being noreturn lets callers use it as the last branch of a choice, with no value to return
    // or assign after it.
    [[noreturn]] void Fail(const std::string& message) const { throw InputScriptError(file_, line_, message); }

    void OnlyKeys(const json& object, std::set<std::string> allowed) const {
        for (const auto& [key, value] : object.items())
            if (!allowed.contains(key)) Fail("unknown field \"" + key + "\"");
    }

    // The result refers into the object, so it is good for as long as the parsed line lives.
    const json& Field(const json& object, const char* name) const {
        auto it = object.find(name);
        if (it == object.end()) Fail(std::string("missing \"") + name + "\"");
        return *it;
    }

    // Both bounds are inclusive. The test looks at how the number was written: 12 passes, while
    // 12.0 is a floating-point value to the library and is refused.
    long Integer(const json& object, const char* name, long low, long high) const {
        const json& value = Field(object, name);
        if (!value.is_number_integer()) Fail(std::string("\"") + name + "\" must be a whole number");
        // An unsigned value past long's range would wrap into it.
        const bool huge = value.is_number_unsigned() &&
                          value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<long>::max());
        const long n = huge ? std::numeric_limits<long>::max() : value.get<long>();
        // The flag is tested on its own because the substituted maximum could itself lie within
        // the bounds.
        if (huge || n < low || n > high)
            Fail(std::string("\"") + name + "\" must be between " + std::to_string(low) + " and " + std::to_string(high));
        return n;
    }

    float Coordinate(const json& object, const char* name) const {
        const json& value = Field(object, name);
        // Beyond any screen, and beyond a float: converting such a double is undefined.
        constexpr double kFar = 1e7;
        // Written as a negated comparison so that a NaN, which compares false with everything,
        // would be refused too.
        if (!value.is_number() || !(std::abs(value.get<double>()) <= kFar))
            Fail(std::string("\"") + name + "\" must be a number from -10000000 to 10000000");
        return static_cast<float>(value.get<double>());
    }

    std::string Text(const json& object, const char* name) const {
        const json& value = Field(object, name);
        if (!value.is_string()) Fail(std::string("\"") + name + "\" must be a text");
        return value.get<std::string>();
    }

private:
    const std::string& file_;
    int line_;
};

// Looks for "format" before checking the other keys, so a file that starts with a frame line is
// told about the missing header and not about an unknown field.
InputScriptHeader ReadHeader(const LineReader& at, const json& line) {
    if (!line.contains("format")) at.Fail("the first line must be the header (format, seed, frameTime, screen)");
    at.OnlyKeys(line, {"format", "seed", "frameTime", "screen", "framesFrom"});
    const long format = at.Integer(line, "format", 0, std::numeric_limits<int>::max());
    if (format != kInputScriptFormat) at.Fail("format " + std::to_string(format) + " is not supported (only 1)");
    InputScriptHeader header;
    header.seed = static_cast<std::uint32_t>(at.Integer(line, "seed", 0, std::numeric_limits<std::uint32_t>::max()));
    const json& frameTime = at.Field(line, "frameTime");
    // The tolerance accepts a shortened value: 0.016667 is about 0.0000003 off and passes, 0.0167
    // is about 0.00003 off and fails. The number is checked but not stored.
    if (!frameTime.is_number() || std::abs(frameTime.get<double>() - kInputScriptFrameTime) > 1e-6)
        at.Fail("\"frameTime\" must be 1/60 s (0.016666666666666666)");
    const json& screen = at.Field(line, "screen");
    // The order matters: array, size and element types are settled before the elements are
    // converted. Each side may be 1 to 65536.
    if (!screen.is_array() || screen.size() != 2 || !screen[0].is_number_integer() || !screen[1].is_number_integer() ||
        screen[0].get<long>() <= 0 || screen[1].get<long>() <= 0 || screen[0].get<long>() > 65536 || screen[1].get<long>() > 65536)
        at.Fail("\"screen\" must be [width, height] in whole pixels");
    header.screenWidth = screen[0].get<int>();
    header.screenHeight = screen[1].get<int>();
    // Without the field, or with "run", the header keeps its default of FromRun.
    if (line.contains("framesFrom")) {
        const std::string from = at.Text(line, "framesFrom");
        if (from == "level") header.framesFrom = ScriptFrames::FromLevel;
        else if (from == "location") header.framesFrom = ScriptFrames::FromLocation;
        else if (from != "run") at.Fail("\"framesFrom\" must be \"run\", \"level\" or \"location\", not \"" + from + "\"");
    }
    return header;
}

// The kind is chosen by which key is present, "pointer" first. An object with both "pointer" and
// "key" is refused, since "key" is not among the pointer fields.
InputEvent ReadEvent(const LineReader& at, const json& item) {
    if (!item.is_object()) at.Fail("each event must be an object");
    if (item.contains("pointer")) {
        at.OnlyKeys(item, {"pointer", "x", "y", "id"});
        const std::string phase = at.Text(item, "pointer");
        // Left unset here: each branch below assigns it or ends in Fail, which does not return.
        InputEventType type;
        if (phase == "down") type = InputEventType::PointerDown;
        else if (phase == "move") type = InputEventType::PointerMove;
        else if (phase == "up") type = InputEventType::PointerUp;
        else at.Fail("\"pointer\" must be \"down\", \"move\" or \"up\", not \"" + phase + "\"");
        const int id = item.contains("id") ? static_cast<int>(at.Integer(item, "id", -1, std::numeric_limits<int>::max()))
                                           : kMousePointerId;
        return InputEvent::Pointer(type, {at.Coordinate(item, "x"), at.Coordinate(item, "y")}, id);
    }
    if (item.contains("key")) {
        at.OnlyKeys(item, {"key", "name"});
        const std::string phase = at.Text(item, "key");
        if (phase != "down" && phase != "up") at.Fail("\"key\" must be \"down\" or \"up\", not \"" + phase + "\"");
        const std::string name = at.Text(item, "name");
        // The lookup is case-sensitive, so "Space" is found and "space" is refused.
        const std::optional<Key> key = KeyFromName(name);
        if (!key) at.Fail("unknown key \"" + name + "\"");
        return InputEvent::KeyEvent(phase == "down" ? InputEventType::KeyDown : InputEventType::KeyUp, *key);
    }
    at.Fail("an event must be a \"pointer\" or a \"key\" event");
}

// The inverse of ReadEvent. The ordered JSON type keeps fields in the order they are added, so the
// kind of event comes first in the line.
ordered_json EventJson(const InputEvent& event) {
    ordered_json item;
    switch (event.type) {
        case InputEventType::PointerDown: item["pointer"] = "down"; break;
        case InputEventType::PointerMove: item["pointer"] = "move"; break;
        case InputEventType::PointerUp: item["pointer"] = "up"; break;
        case InputEventType::KeyDown: item["key"] = "down"; break;
        case InputEventType::KeyUp: item["key"] = "up"; break;
    }
    if (event.IsPointer()) {
        // The float widens to a double before printing. Quarter pixels stay short, as in 207.25,
        // while 0.1f would print as 0.10000000149011612.
        item["x"] = event.position.x;
        item["y"] = event.position.y;
        // Left out for the mouse, because ReadEvent fills in that id when the field is absent.
        if (event.pointerId != kMousePointerId) item["id"] = event.pointerId;
    } else {
        item["name"] = std::string(KeyName(event.key));
    }
    return item;
}

} // namespace

// Rounds to the nearest quarter, halves away from zero: 207.3 becomes 829.2, then 829, then
// 207.25. Key events pass unchanged.
InputEvent AsScripted(const InputEvent& event) {
    InputEvent scripted = event;
    if (event.IsPointer())
        scripted.position = {std::round(event.position.x * 4.0f) / 4.0f, std::round(event.position.y * 4.0f) / 4.0f};
    return scripted;
}

InputScriptError::InputScriptError(const std::string& file, int line, const std::string& message)
    : std::runtime_error(file + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " + message) {}

namespace {

enum class LineRead { Line, TooLong, End };

// getline that stops at `limit` bytes, so one endless line cannot fill the memory.
LineRead ReadLine(std::istream& in, std::string& text, std::size_t limit) {
    text.clear();
    std::streambuf& buffer = *in.rdbuf();
    for (;;) {
        const int c = buffer.sbumpc();
        if (c == std::char_traits<char>::eof()) {
            // A last line without a newline still counts as a line; the next call then finds no
            // text and reports the end.
            if (text.empty()) return LineRead::End;
            return LineRead::Line;
        }
        if (c == '\n') return LineRead::Line;
        // Tested before adding, so a line of exactly the limit passes and one more byte fails.
        if (text.size() >= limit) return LineRead::TooLong;
        text.push_back(static_cast<char>(c));
    }
}

} // namespace

// Keeps its place through three facts: whether the header was read, whether an end line was seen,
// and which section is last. The checks run in that order, so a line's meaning depends on those
// before it.
InputScript InputScript::Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw InputScriptError(path, 0, "cannot open the input script");
    InputScript script;
    bool haveHeader = false;
    std::size_t eventCount = 0;
    std::string text;
    // Blank lines are counted too, so the number matches what a text editor shows.
    for (int number = 1;; ++number) {
        const LineRead read = ReadLine(in, text, data_limits::kMaxScriptLineLength);
        if (read == LineRead::End) break;
        const LineReader at(path, number);
        if (read == LineRead::TooLong)
            at.Fail("the line is longer than " + std::to_string(data_limits::kMaxScriptLineLength) + " bytes");
        if (text.find_first_not_of(" \t\r") == std::string::npos) continue;
        json line;
        try {
            line = json::parse(text);
        } catch (const json::exception& error) {
            // Syntax errors, and numbers too large for a double (out_of_range).
            at.Fail("not a JSON line: " + ParseMessage(error));
        }
        if (!line.is_object()) at.Fail("each line must be a JSON object");
        if (!haveHeader) {
            script.header_ = ReadHeader(at, line);
            haveHeader = true;
            continue;
        }
        // Stands before the section and frame branches so that it covers both, and a second end
        // line as well.
        if (script.end_) at.Fail("nothing may follow the \"end\" line");
        if (line.contains("location")) {
            at.OnlyKeys(line, {"location"});
            const int location = static_cast<int>(at.Integer(line, "location", 0, std::numeric_limits<int>::max()));
            if (script.header_.framesFrom != ScriptFrames::FromLocation)
                at.Fail("\"location\" sections need \"framesFrom\": \"location\" in the header");
            // Equal numbers are refused too, so a location has at most one section.
            if (!script.sections_.empty() && location <= script.sections_.back().location)
                at.Fail("location " + std::to_string(location) + " must come after location " +
                        std::to_string(script.sections_.back().location));
            script.sections_.push_back({location, {}});
            continue;
        }
        // Looked up again for each line, because adding a section can move the stored ones and
        // leave an older reference dangling.
        std::vector<InputScriptFrame>& frames = script.sections_.empty() ? script.frames_ : script.sections_.back().frames;
        // Zero for an empty list, which lets a new section begin at frame 1 again.
        const long last = frames.empty() ? 0 : frames.back().frame;
        if (line.contains("end")) {
            at.OnlyKeys(line, {"end"});
            // The end may equal the last frame but not precede it: after frame 12, 12 is accepted
            // and 11 is not.
            script.end_ = at.Integer(line, "end", std::max(last, 0L), data_limits::kMaxRunFrame);
            continue;
        }
        at.OnlyKeys(line, {"frame", "events"});
        if (script.header_.framesFrom == ScriptFrames::FromLocation && script.sections_.empty())
            at.Fail("frames counted from locations belong in a {\"location\": L} section");
        InputScriptFrame frame;
        frame.frame = at.Integer(line, "frame", 1, data_limits::kMaxRunFrame);
        if (frame.frame <= last) at.Fail("frame " + std::to_string(frame.frame) + " must come after frame " + std::to_string(last));
        const json& events = at.Field(line, "events");
        if (!events.is_array()) at.Fail("\"events\" must be a list");
        if (events.size() > data_limits::kMaxEventsPerFrame)
            at.Fail("more than " + std::to_string(data_limits::kMaxEventsPerFrame) + " events in one frame");
        // Counted across all sections, so splitting a script does not raise the total allowed.
        eventCount += events.size();
        if (eventCount > data_limits::kMaxScriptEvents)
            at.Fail("more than " + std::to_string(data_limits::kMaxScriptEvents) + " events in the script");
        for (const json& item : events) frame.events.push_back(ReadEvent(at, item));
        frames.push_back(std::move(frame));
    }
    if (in.bad()) throw InputScriptError(path, 0, "reading failed");
    if (!haveHeader) throw InputScriptError(path, 0, "empty input script: the header line is missing");
    return script;
}

// A binary search, so the frames must be in increasing order, as Read ensures. With frames 12 and
// 20, asking for 13 lands on 20 and gives an empty span. The span points into the list and ends
// with it.
std::span<const InputEvent> EventsIn(const std::vector<InputScriptFrame>& frames, long frame) {
    auto it = std::lower_bound(frames.begin(), frames.end(), frame,
                               [](const InputScriptFrame& f, long n) { return f.frame < n; });
    if (it == frames.end() || it->frame != frame) return {};
    return it->events;
}

const InputScriptSection* InputScript::Section(int location) const {
    for (const InputScriptSection& section : sections_)
        if (section.location == location) return &section;
    return nullptr;
}

namespace {

// Refuses to put a recording over a device, a folder or a symlink.
void CheckTarget(const std::string& path) {
    std::error_code error;
    // Looks at the name itself without following a link, so a link to a regular file is refused as
    // well. A path that does not exist passes.
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
    if (!std::filesystem::exists(status) || std::filesystem::is_regular_file(status)) return;
    throw InputScriptError(path, 0, "exists and is not a regular file; not writing the recording over it");
}

// A new file next to the target, that nobody else can have made or pointed elsewhere.
std::FILE* CreateExclusive(const std::string& stem, std::string& made) {
    std::random_device entropy;
    for (int attempt = 0; attempt < 16; ++attempt) {
        made = stem + "-" + std::to_string(::getpid()) + "-" + std::to_string(entropy() % 1000000u);
        // O_EXCL makes the call fail when the name is taken, even by a dangling link; that case
        // alone is retried, with a new number, up to 16 tries. O_CLOEXEC keeps the descriptor out
        // of programs started later.
        const int fd = ::open(made.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) throw InputScriptError(made, 0, std::string("cannot write the input recording: ") + std::strerror(errno));
        if (std::FILE* file = ::fdopen(fd, "w")) return file;
        ::close(fd);
        ::unlink(made.c_str());
        break;
    }
    throw InputScriptError(stem, 0, "cannot write the input recording");
}

} // namespace

InputScriptWriter::InputScriptWriter(std::string path, const InputScriptHeader& header) : path_(std::move(path)) {
    CheckTarget(path_);
    // Placed beside the target, so the later rename stays within one directory.
    out_ = CreateExclusive(path_ + ".part", partPath_);
    ordered_json line;
    line["format"] = kInputScriptFormat;
    line["seed"] = header.seed;
    line["frameTime"] = kInputScriptFrameTime;
    line["screen"] = {header.screenWidth, header.screenHeight};
    if (header.framesFrom == ScriptFrames::FromLevel) line["framesFrom"] = "level";
    if (header.framesFrom == ScriptFrames::FromLocation) line["framesFrom"] = "location";
    WriteLine(line.dump());
}

// Finish clears the handle when it closes the file, so it is not closed twice.
InputScriptWriter::~InputScriptWriter() {
    if (out_) std::fclose(out_);  // an unfinished recording stays as PATH.part-XXXXXX
}

void InputScriptWriter::BeginSection(int location) {
    // The doubled braces make an object with one field, such as {"location":3}. Read wants
    // locations in increasing order; the caller has to keep it.
    if (!finished_) WriteLine(ordered_json{{"location", location}}.dump());
}

// Frame numbers go out as given, so the caller must pass them increasing within a section for Read
// to accept the file.
void InputScriptWriter::WriteFrame(long frame, std::span<const InputEvent> events) {
    if (events.empty() || finished_) return;
    ordered_json line;
    line["frame"] = frame;
    line["events"] = ordered_json::array();
    for (const InputEvent& event : events) line["events"].push_back(EventJson(event));
    WriteLine(line.dump());
}

void InputScriptWriter::Finish(long frameCount) {
    if (finished_) return;
    WriteLine(ordered_json{{"end", frameCount}}.dump());
    // Closing can still report a failed write, so its result is checked before the rename. The
    // handle is cleared before throwing because it is unusable even after a failed close.
    const bool closed = std::fclose(out_) == 0;
    out_ = nullptr;
    if (!closed) throw InputScriptError(partPath_, 0, "writing the input recording failed");
    // Checked again: something may have taken the name during the run.
    CheckTarget(path_);
    std::error_code error;
    std::filesystem::rename(partPath_, path_, error);
    if (error) throw InputScriptError(path_, 0, "cannot move the recording into place: " + error.message());
    // Set last: if a step above throws, the writer does not count as finished, and calling Finish
    // again after the close throws from WriteLine.
    finished_ = true;
}

void InputScriptWriter::WriteLine(const std::string& line) {
    // Flushed per line: a run that crashes still leaves what it recorded.
    if (!out_ || std::fputs((line + "\n").c_str(), out_) < 0 || std::fflush(out_) != 0) throw InputScriptError(partPath_, 0, "writing the input recording failed");
}

} // namespace platform
