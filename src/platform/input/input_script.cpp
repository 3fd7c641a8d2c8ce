#include "platform/input/input_script.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <set>

#include <nlohmann/json.hpp>

namespace platform {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// The library's message without its "[json.exception...] " tag.
std::string ParseMessage(const json::exception& error) {
    std::string text = error.what();
    if (auto end = text.find("] "); end != std::string::npos) text.erase(0, end + 2);
    return text;
}

class LineReader {
public:
    LineReader(const std::string& file, int line) : file_(file), line_(line) {}

    [[noreturn]] void Fail(const std::string& message) const { throw InputScriptError(file_, line_, message); }

    void OnlyKeys(const json& object, std::set<std::string> allowed) const {
        for (const auto& [key, value] : object.items())
            if (!allowed.contains(key)) Fail("unknown field \"" + key + "\"");
    }

    const json& Field(const json& object, const char* name) const {
        auto it = object.find(name);
        if (it == object.end()) Fail(std::string("missing \"") + name + "\"");
        return *it;
    }

    long Integer(const json& object, const char* name, long low, long high) const {
        const json& value = Field(object, name);
        if (!value.is_number_integer()) Fail(std::string("\"") + name + "\" must be a whole number");
        const long n = value.get<long>();
        if (n < low || n > high)
            Fail(std::string("\"") + name + "\" must be between " + std::to_string(low) + " and " + std::to_string(high));
        return n;
    }

    float Coordinate(const json& object, const char* name) const {
        const json& value = Field(object, name);
        if (!value.is_number() || !std::isfinite(value.get<double>())) Fail(std::string("\"") + name + "\" must be a number");
        return value.get<float>();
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

InputScriptHeader ReadHeader(const LineReader& at, const json& line) {
    if (!line.contains("format")) at.Fail("the first line must be the header (format, seed, frameTime, screen)");
    at.OnlyKeys(line, {"format", "seed", "frameTime", "screen"});
    const long format = at.Integer(line, "format", 0, std::numeric_limits<int>::max());
    if (format != kInputScriptFormat) at.Fail("format " + std::to_string(format) + " is not supported (only 1)");
    InputScriptHeader header;
    header.seed = static_cast<std::uint32_t>(at.Integer(line, "seed", 0, std::numeric_limits<std::uint32_t>::max()));
    const json& frameTime = at.Field(line, "frameTime");
    if (!frameTime.is_number() || std::abs(frameTime.get<double>() - kInputScriptFrameTime) > 1e-6)
        at.Fail("\"frameTime\" must be 1/60 s (0.016666666666666666)");
    const json& screen = at.Field(line, "screen");
    if (!screen.is_array() || screen.size() != 2 || !screen[0].is_number_integer() || !screen[1].is_number_integer() ||
        screen[0].get<long>() <= 0 || screen[1].get<long>() <= 0 || screen[0].get<long>() > 65536 || screen[1].get<long>() > 65536)
        at.Fail("\"screen\" must be [width, height] in whole pixels");
    header.screenWidth = screen[0].get<int>();
    header.screenHeight = screen[1].get<int>();
    return header;
}

InputEvent ReadEvent(const LineReader& at, const json& item) {
    if (!item.is_object()) at.Fail("each event must be an object");
    if (item.contains("pointer")) {
        at.OnlyKeys(item, {"pointer", "x", "y", "id"});
        const std::string phase = at.Text(item, "pointer");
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
        const std::optional<Key> key = KeyFromName(name);
        if (!key) at.Fail("unknown key \"" + name + "\"");
        return InputEvent::KeyEvent(phase == "down" ? InputEventType::KeyDown : InputEventType::KeyUp, *key);
    }
    at.Fail("an event must be a \"pointer\" or a \"key\" event");
}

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
        item["x"] = event.position.x;
        item["y"] = event.position.y;
        if (event.pointerId != kMousePointerId) item["id"] = event.pointerId;
    } else {
        item["name"] = std::string(KeyName(event.key));
    }
    return item;
}

} // namespace

InputEvent AsScripted(const InputEvent& event) {
    InputEvent scripted = event;
    if (event.IsPointer())
        scripted.position = {std::round(event.position.x * 4.0f) / 4.0f, std::round(event.position.y * 4.0f) / 4.0f};
    return scripted;
}

InputScriptError::InputScriptError(const std::string& file, int line, const std::string& message)
    : std::runtime_error(file + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " + message) {}

InputScript InputScript::Read(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw InputScriptError(path, 0, "cannot open the input script");
    InputScript script;
    bool haveHeader = false;
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        if (text.find_first_not_of(" \t\r") == std::string::npos) continue;
        const LineReader at(path, number);
        json line;
        try {
            line = json::parse(text);
        } catch (const json::parse_error& error) {
            at.Fail("not a JSON line: " + ParseMessage(error));
        }
        if (!line.is_object()) at.Fail("each line must be a JSON object");
        if (!haveHeader) {
            script.header_ = ReadHeader(at, line);
            haveHeader = true;
            continue;
        }
        if (script.end_) at.Fail("nothing may follow the \"end\" line");
        if (line.contains("location")) {
            at.OnlyKeys(line, {"location"});
            const int location = static_cast<int>(at.Integer(line, "location", 0, std::numeric_limits<int>::max()));
            if (!script.frames_.empty()) at.Fail("a script with \"location\" sections has all its frames in them");
            if (!script.sections_.empty() && location <= script.sections_.back().location)
                at.Fail("location " + std::to_string(location) + " must come after location " +
                        std::to_string(script.sections_.back().location));
            script.sections_.push_back({location, {}});
            continue;
        }
        std::vector<InputScriptFrame>& frames = script.sections_.empty() ? script.frames_ : script.sections_.back().frames;
        const long last = frames.empty() ? 0 : frames.back().frame;
        if (line.contains("end")) {
            at.OnlyKeys(line, {"end"});
            script.end_ = at.Integer(line, "end", std::max(last, 0L), std::numeric_limits<long>::max());
            continue;
        }
        at.OnlyKeys(line, {"frame", "events"});
        InputScriptFrame frame;
        frame.frame = at.Integer(line, "frame", 1, std::numeric_limits<long>::max());
        if (frame.frame <= last) at.Fail("frame " + std::to_string(frame.frame) + " must come after frame " + std::to_string(last));
        const json& events = at.Field(line, "events");
        if (!events.is_array()) at.Fail("\"events\" must be a list");
        for (const json& item : events) frame.events.push_back(ReadEvent(at, item));
        frames.push_back(std::move(frame));
    }
    if (in.bad()) throw InputScriptError(path, 0, "reading failed");
    if (!haveHeader) throw InputScriptError(path, 0, "empty input script: the header line is missing");
    return script;
}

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

InputScriptWriter::InputScriptWriter(std::string path, const InputScriptHeader& header)
    : path_(std::move(path)), partPath_(path_ + ".part"), out_(partPath_, std::ios::trunc) {
    if (!out_) throw InputScriptError(partPath_, 0, "cannot write the input recording");
    ordered_json line;
    line["format"] = kInputScriptFormat;
    line["seed"] = header.seed;
    line["frameTime"] = kInputScriptFrameTime;
    line["screen"] = {header.screenWidth, header.screenHeight};
    WriteLine(line.dump());
}

InputScriptWriter::~InputScriptWriter() = default;  // an unfinished recording stays as PATH.part

void InputScriptWriter::BeginSection(int location) {
    if (!finished_) WriteLine(ordered_json{{"location", location}}.dump());
}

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
    out_.close();
    if (!out_) throw InputScriptError(partPath_, 0, "writing the input recording failed");
    std::error_code error;
    std::filesystem::rename(partPath_, path_, error);
    if (error) throw InputScriptError(path_, 0, "cannot move the recording into place: " + error.message());
    finished_ = true;
}

void InputScriptWriter::WriteLine(const std::string& line) {
    // Flushed per line: a run that crashes still leaves what it recorded.
    out_ << line << '\n' << std::flush;
    if (!out_) throw InputScriptError(partPath_, 0, "writing the input recording failed");
}

} // namespace platform
