/*
 * Checks the input recording format from both sides: what InputScriptWriter puts on disk must come
 * back unchanged through InputScript::Read, and hand-written text must be either accepted or
 * refused with an error that points at the faulty line. A script is one JSON object per line: a
 * header, then event frames, grouped under location lines when the header asks for that, then an
 * optional end line. A recording is opened, filled in rising frame order and finished before it is
 * read, because the file takes its name only at Finish. Tests that touch the disk each use their
 * own temporary folder.
 */
#include "platform/input/input_script.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "platform/storage/temp_folder.h"

namespace {

using platform::InputEvent;
using platform::InputEventType;
using platform::InputScript;
using platform::InputScriptError;
using platform::Key;

// The frame time is 1/60 written out as a double; the reader refuses others, such as 0.02. There
// is no line break at the end, so a test that adds lines must put "\n" in front of them.
const std::string kHeader = R"({"format": 1, "seed": 7, "frameTime": 0.016666666666666666, "screen": [414, 896]})";
// Location lines are accepted only under a header like this one, and frames placed before the
// first location line are then refused.
const std::string kLocationHeader =
    R"({"format": 1, "seed": 7, "frameTime": 0.016666666666666666, "screen": [414, 896], "framesFrom": "location"})";

// Builds a single frame line holding count key events. The comma goes before each event except the
// first, so the JSON stays valid and a count of 1001 fails on the event limit rather than on
// parsing.
std::string ManyEvents(int count) {
    std::string line = R"({"frame": 1, "events": [)";
    for (int i = 0; i < count; ++i) line += std::string(i ? "," : "") + R"({"key": "down", "name": "T"})";
    return line + "]}";
}

TEST(InputScript, WrittenScriptReadsBackTheSameEvents) {
    storage_test::TempFolder folder;
    const std::string path = (folder / "run.jsonl").string();
    // The coordinates are multiples of 0.25, the step AsScripted rounds to, and floats hold them
    // exactly, so the events can be compared with == after their trip through text.
    const std::vector<InputEvent> frame3 = {
        InputEvent::Pointer(InputEventType::PointerDown, {207.25f, 448.5f}),
        InputEvent::KeyEvent(InputEventType::KeyDown, Key::Space),
    };
    // One event names pointer id 2 and the next leaves the id at its default; both have to survive
    // the round trip.
    const std::vector<InputEvent> frame9 = {
        InputEvent::Pointer(InputEventType::PointerMove, {0.0f, 895.75f}, 2),
        InputEvent::Pointer(InputEventType::PointerUp, {1.0f, 2.0f}),
        InputEvent::KeyEvent(InputEventType::KeyUp, Key::Escape),
    };
    {
        // The seed is above 2147483647, so it would come back wrong if any step passed it through
        // a signed 32-bit integer.
        platform::InputScriptWriter writer(path, {.seed = 4000000000u, .screenWidth = 828, .screenHeight = 1792});
        // A frame without events is accepted but leaves no entry, which is why two frames are
        // expected below although three are written.
        writer.WriteFrame(1, {});
        writer.WriteFrame(3, frame3);
        writer.WriteFrame(9, frame9);
        EXPECT_FALSE(std::filesystem::exists(path)) << "only a finished recording takes the name";
        // The end frame may lie past the last event frame, here 20 after 9, so a run can go on
        // after its final input. The scope then closes the writer before the file is read.
        writer.Finish(20);
    }

    const InputScript script = InputScript::Read(path);
    EXPECT_EQ(script.Header().seed, 4000000000u);
    EXPECT_EQ(script.Header().screenWidth, 828);
    EXPECT_EQ(script.Header().screenHeight, 1792);
    EXPECT_EQ(script.EndFrame(), 20);
    ASSERT_EQ(script.Frames().size(), 2u) << "frames without events are left out";
    // EventsAt is called once for begin and once for end, so both results must view the same
    // storage inside the script. If it returned a fresh copy per call, the two iterators would not
    // belong together.
    EXPECT_EQ(std::vector(script.EventsAt(3).begin(), script.EventsAt(3).end()), frame3);
    EXPECT_EQ(std::vector(script.EventsAt(9).begin(), script.EventsAt(9).end()), frame9);
    // A frame without input gives an empty result rather than an error, both between recorded
    // frames and past the end frame of 20.
    EXPECT_TRUE(script.EventsAt(4).empty());
    EXPECT_TRUE(script.EventsAt(100).empty());
}

TEST(InputScript, HandWrittenScriptWithBlankLinesAndNoEnd) {
    storage_test::TempFolder folder;
    // The double line break leaves an empty second line, which the reader must skip. With no end
    // line EndFrame stays empty instead of falling back to 30, the last frame with events.
    folder.Write("tap.jsonl", kHeader + "\n\n" + R"({"frame": 30, "events": [{"pointer": "down", "x": 10, "y": 20, "id": 0}]})" + "\n");
    const InputScript script = InputScript::Read((folder / "tap.jsonl").string());
    EXPECT_EQ(script.EndFrame(), std::nullopt);
    ASSERT_EQ(script.EventsAt(30).size(), 1u);
    EXPECT_EQ(script.EventsAt(30)[0], InputEvent::Pointer(InputEventType::PointerDown, {10, 20}, 0));
}

TEST(InputScript, HeaderSaysWhatItsFramesCountFrom) {
    storage_test::TempFolder folder;
    const std::string path = (folder / "solution.jsonl").string();
    {
        // No frame is written at all: a header and an end line already make a valid recording.
        platform::InputScriptWriter writer(path, {.seed = 1, .framesFrom = platform::ScriptFrames::FromLevel});
        writer.Finish(5);
    }
    EXPECT_EQ(InputScript::Read(path).Header().framesFrom, platform::ScriptFrames::FromLevel);
    folder.Write("old.jsonl", kHeader);
    EXPECT_EQ(InputScript::Read((folder / "old.jsonl").string()).Header().framesFrom, platform::ScriptFrames::FromRun)
        << "a script without the field counts from the run's first frame";
}

TEST(InputScript, RecordingGoesOnlyOverAMissingOrRegularFile) {
    storage_test::TempFolder folder;
    std::filesystem::create_directory(folder / "folder");
    // The link leads to a device, so a writer that checks only whether the path exists, or that
    // simply renames over it, would destroy the link.
    std::filesystem::create_symlink("/dev/null", folder / "device");
    for (const char* name : {"folder", "device"}) {
        const std::string path = (folder / name).string();
        // The constructor itself must throw, so a bad target is reported before anything has been
        // recorded.
        EXPECT_THROW(platform::InputScriptWriter(path, {}), InputScriptError) << name;
    }
    // is_symlink looks at the link and not at its target, so this shows that the refused writer
    // left the link in place.
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "device"));

    // A symlink planted at the old fixed temporary name is neither followed nor replaced.
    const std::string path = (folder / "run.jsonl").string();
    // The target "victim" does not exist, so the link dangles. Opening the ".part" name for
    // writing would follow it and create the target, which the check below would notice.
    std::filesystem::create_symlink(folder / "victim", path + ".part");
    // The old content is not a valid script, so reading an end frame of 1 afterwards proves that
    // it was replaced.
    folder.Write("run.jsonl", "old");
    {
        platform::InputScriptWriter writer(path, {});
        writer.Finish(1);
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "victim"));
    EXPECT_EQ(InputScript::Read(path).EndFrame(), 1);
    // Counts names starting with "run.jsonl.part-". The planted link ends in ".part" without the
    // hyphen, so it is not counted.
    int left = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        left += entry.path().filename().string().starts_with("run.jsonl.part-");
    EXPECT_EQ(left, 0) << "the temporary file became the recording";
}

// A solution's sections each count their frames from their own location, so frame numbers
// start again and a section can be played on its own.
TEST(InputScript, LocationSectionsKeepTheirOwnFrames) {
    storage_test::TempFolder folder;
    const std::string path = (folder / "solution.jsonl").string();
    const std::vector<InputEvent> down = {InputEvent::Pointer(InputEventType::PointerDown, {207.0f, 448.0f})};
    const std::vector<InputEvent> up = {InputEvent::Pointer(InputEventType::PointerUp, {207.0f, 448.0f})};
    {
        platform::InputScriptWriter writer(path, {.seed = 1, .framesFrom = platform::ScriptFrames::FromLocation});
        writer.BeginSection(0);
        writer.WriteFrame(40, down);
        writer.WriteFrame(41, up);
        // Location numbers must rise but may skip: 1 is left out, and asking for it gives null.
        // Frame 12 may follow frame 41 because the order of frames is checked within a section.
        writer.BeginSection(2);
        writer.WriteFrame(12, down);
        // 30 is lower than frame 41 of section 0 and still valid, since it only has to reach frame
        // 12 of the last section.
        writer.Finish(30);
    }
    const InputScript script = InputScript::Read(path);
    EXPECT_TRUE(script.Frames().empty()) << "every frame belongs to a section";
    ASSERT_EQ(script.Sections().size(), 2u);
    // The sections are dereferenced further down, so a null must stop the test here.
    ASSERT_NE(script.Section(0), nullptr);
    ASSERT_NE(script.Section(2), nullptr);
    EXPECT_EQ(script.Section(1), nullptr);
    EXPECT_EQ(std::vector(platform::EventsIn(script.Section(0)->frames, 41).begin(),
                          platform::EventsIn(script.Section(0)->frames, 41).end()), up);
    EXPECT_EQ(std::vector(platform::EventsIn(script.Section(2)->frames, 12).begin(),
                          platform::EventsIn(script.Section(2)->frames, 12).end()), down);
    // Frame 40 exists in section 0 only; a lookup in section 2 must not find it.
    EXPECT_TRUE(platform::EventsIn(script.Section(2)->frames, 40).empty());
    EXPECT_EQ(script.EndFrame(), 30) << "the end counts like the last section, not the first";
}

TEST(InputScript, ScriptedPositionsAreQuarterPixels) {
    // Rounding goes to the nearest quarter and not downwards: 10.3 is 41.2 quarters and becomes
    // 41, or 10.25, while 20.9 is 83.6 quarters and becomes 84, or 21.0.
    const InputEvent event = platform::AsScripted(InputEvent::Pointer(InputEventType::PointerMove, {10.3f, 20.9f}));
    EXPECT_EQ(event.position, platform::Vector2(10.25f, 21.0f));
}

TEST(InputScript, BrokenScriptsNameTheFileAndLine) {
    struct Case {
        const char* what;
        std::string text;
        std::string expected;  // after "FILE"
    };
    // Valid by itself, so it can be reused where only its place is wrong: without a header, twice
    // in a row, or after the end line.
    const std::string frame = R"({"frame": 5, "events": []})";
    // Several values sit right at a limit. The seed 4294967296 is 2^32, one too many for 32 bits.
    // 1e400 overflows a double and fails as JSON, while 1e300 fits a double but not a float and
    // fails as a coordinate. Frame 216001 is one past an hour at 60 frames per second (60 * 60 *
    // 60), and the long line is one byte over 1048576.
    const std::vector<Case> cases = {
        {"empty file", "", ": empty input script"},
        {"not JSON", kHeader + "\n{frame: 1}", ":2: not a JSON line"},
        {"not an object", kHeader + "\n[1, 2]", ":2: each line must be a JSON object"},
        {"no header", frame, ":1: the first line must be the header"},
        {"future format", R"({"format": 2, "seed": 1, "frameTime": 0.016666666666666666, "screen": [1, 1]})", ":1: format 2 is not supported"},
        {"other frame time", R"({"format": 1, "seed": 1, "frameTime": 0.02, "screen": [1, 1]})", ":1: \"frameTime\" must be 1/60 s"},
        {"seed too large", R"({"format": 1, "seed": 4294967296, "frameTime": 0.016666666666666666, "screen": [1, 1]})", ":1: \"seed\" must be between"},
        {"bad screen", R"({"format": 1, "seed": 1, "frameTime": 0.016666666666666666, "screen": [0, 896]})", ":1: \"screen\" must be"},
        {"missing seed", R"({"format": 1, "frameTime": 0.016666666666666666, "screen": [1, 1]})", ":1: missing \"seed\""},
        {"unknown header field", R"({"format": 1, "seed": 1, "frameTime": 0.016666666666666666, "screen": [1, 1], "x": 1})", ":1: unknown field \"x\""},
        {"frame zero", kHeader + "\n" + R"({"frame": 0, "events": []})", ":2: \"frame\" must be between 1"},
        {"frames out of order", kHeader + "\n" + frame + "\n" + frame, ":3: frame 5 must come after frame 5"},
        {"events not a list", kHeader + "\n" + R"({"frame": 1, "events": {}})", ":2: \"events\" must be a list"},
        {"unknown pointer phase", kHeader + "\n" + R"({"frame": 1, "events": [{"pointer": "tap", "x": 1, "y": 1}]})", ":2: \"pointer\" must be \"down\", \"move\" or \"up\", not \"tap\""},
        {"missing coordinate", kHeader + "\n" + R"({"frame": 1, "events": [{"pointer": "down", "x": 1}]})", ":2: missing \"y\""},
        {"text coordinate", kHeader + "\n" + R"({"frame": 1, "events": [{"pointer": "down", "x": "1", "y": 1}]})", ":2: \"x\" must be a number"},
        {"bad finger id", kHeader + "\n" + R"({"frame": 1, "events": [{"pointer": "down", "x": 1, "y": 1, "id": -2}]})", ":2: \"id\" must be between -1"},
        {"unknown key", kHeader + "\n" + R"({"frame": 1, "events": [{"key": "down", "name": "Hyper"}]})", ":2: unknown key \"Hyper\""},
        {"bad key phase", kHeader + "\n" + R"({"frame": 1, "events": [{"key": "press", "name": "T"}]})", ":2: \"key\" must be \"down\" or \"up\""},
        {"neither pointer nor key", kHeader + "\n" + R"({"frame": 1, "events": [{"touch": 1}]})", ":2: an event must be a \"pointer\" or a \"key\" event"},
        {"end before the last frame", kHeader + "\n" + frame + "\n" + R"({"end": 4})", ":3: \"end\" must be between 5"},
        {"line after the end", kHeader + "\n" + R"({"end": 4})" + "\n" + frame, ":3: nothing may follow the \"end\" line"},
        {"number too large for a double", kHeader + "\n" + R"({"frame": 1, "events": [{"pointer": "down", "x": 1e400, "y": 1}]})", ":2: not a JSON line"},
        {"coordinate too large for a float", kHeader + "\n" + R"({"frame": 1, "events": [{"pointer": "down", "x": 1e300, "y": 1}]})", ":2: \"x\" must be a number from"},
        {"frame past long", kHeader + "\n" + R"({"frame": 18446744073709551615, "events": []})", ":2: \"frame\" must be between 1 and 216000"},
        {"frame past an hour", kHeader + "\n" + R"({"frame": 216001, "events": []})", ":2: \"frame\" must be between 1 and 216000"},
        {"end past an hour", kHeader + "\n" + R"({"end": 999999999})", ":2: \"end\" must be between 0 and 216000"},
        {"unknown frame origin", R"({"format": 1, "seed": 1, "frameTime": 0.016666666666666666, "screen": [1, 1], "framesFrom": "boot"})", ":1: \"framesFrom\" must be \"run\", \"level\" or \"location\""},
        {"too many events in a frame", kHeader + "\n" + ManyEvents(1001), ":2: more than 1000 events in one frame"},
        {"an endless line", kHeader + "\n" + std::string((1 << 20) + 1, ' '), ":2: the line is longer than 1048576 bytes"},
        {"sections out of order", kLocationHeader + "\n" + R"({"location": 1})" + "\n" + R"({"location": 1})", ":3: location 1 must come after location 1"},
        {"frames before the sections", kLocationHeader + "\n" + frame + "\n" + R"({"location": 0})", ":2: frames counted from locations belong in a {\"location\": L} section"},
        {"sections in a script counted from the run", kHeader + "\n" + R"({"location": 0})", ":2: \"location\" sections need \"framesFrom\": \"location\" in the header"},
        {"negative location", kLocationHeader + "\n" + R"({"location": -1})", ":2: \"location\" must be between 0"},
        {"location with frames", kLocationHeader + "\n" + R"({"location": 0, "frame": 1})", ":2: unknown field \"frame\""},
        {"frames out of order in a section", kLocationHeader + "\n" + R"({"location": 0})" + "\n" + frame + "\n" + frame, ":4: frame 5 must come after frame 5"},
    };
    storage_test::TempFolder folder;
    const std::string path = (folder / "broken.jsonl").string();
    for (const Case& c : cases) {
        folder.Write("broken.jsonl", c.text);
        // The message matters as well as the type, so the exception is caught by hand instead of
        // with EXPECT_THROW.
        try {
            InputScript::Read(path);
            ADD_FAILURE() << c.what << ": read without an error";
        } catch (const InputScriptError& error) {
            // rfind with position 0 can match only at the start, so this is a prefix test: the
            // expected text may stop before the end of the message.
            EXPECT_EQ(std::string(error.what()).rfind(path + c.expected, 0), 0u) << c.what << ": " << error.what();
        }
    }
    EXPECT_THROW(InputScript::Read((folder / "missing.jsonl").string()), InputScriptError);
}

} // namespace
