/*
 * Checks the exact text a message has when it reaches the console. The first tests cover the
 * decoration, from sender, colour and size tags to the star and the editor prefix, and what is
 * left of it once tags are stripped. The later ones cover how values and objects turn into text,
 * the context passed along, and composing without writing. The tests set A's static settings, call
 * it and read the captured lines, and they rely on the LogFacade fixture to undo those settings.
 */
#include "log_fixture.h"

#include "platform/base/culture.h"

#include <functional>
#include <string>

namespace {

using platform::LogKind;

// Closes all its own tags, so the text after it has to open its own bold and size again, as the
// expected strings below show.
const std::string star = "<b><color=#f4c560><size=14>★ </size></color></b>";

// The call is kept as a function so that it runs inside the loop, after the capture has been
// cleared for its case.
struct Composition {
    const char* what;
    std::function<void()> call;
    std::string written;
};

// The table fixes the nesting from the inside out: the sender gets its own colour, the editor
// prefix goes before it, a message colour wraps both, then bold, then size, and the star stays
// outside. For "high" that gives the star, then size 14, bold, colour 00ff00, and last the sender
// in 785814 with the arrow and "big".
TEST_F(LogFacade, ComposesTheDecoratedText) {
    // Both levels are at their most talkative, so that the verbose cases are not filtered out and
    // every case writes its one line.
    A::verbosity = A::editorVerbosity = Verbosity::Verbose;
    const Composition cases[] = {
        {"plain", [] { A::Log("hello"); }, "hello"},
        {"sender", [] { A::Warning("Level 3 loaded", "[LevelManager]"); },
         "<color=#6b854a>[LevelManager]</color> ► Level 3 loaded"},
        {"verbose", [] { A::Verbose("tick", "[Game]"); }, "<color=#666666><color=#6b854a>[Game]</color> ► tick</color>"},
        {"colour", [] { A::Log("red", "[S]", nullptr, "ff0000"); }, "<color=#ff0000><color=#6b854a>[S]</color> ► red</color>"},
        {"colour with #", [] { A::Log("red", "[S]", nullptr, "#ff0000"); },
         "<color=#ff0000><color=#6b854a>[S]</color> ► red</color>"},
        {"empty colour", [] { A::LogForce("none", "[S]", nullptr, ""); }, "<color=#6b854a>[S]</color> ► none"},
        {"important", [] { A::Important::Log("won", "[S]"); }, star + "<b><color=#785814>[S]</color> ► won</b>"},
        {"important forced, no sender", [] { A::Important::LogForce("won"); }, star + "<b>won</b>"},
        {"high", [] { A::Important::High("big", "[S]", nullptr, "00ff00"); },
         star + "<size=14><b><color=#00ff00><color=#785814>[S]</color> ► big</color></b></size>"},
        {"high forced", [] { A::Important::HighForce("big"); }, star + "<size=14><b>big</b></size>"},
        {"editor", [] { A::Editor::Log("e", "[S]"); }, "[Editor] <color=#6b854a>[S]</color> ► e"},
        {"editor colour", [] { A::Editor::LogForce("e", "[S]", nullptr, "123456"); },
         "<color=#123456>[Editor] <color=#6b854a>[S]</color> ► e</color>"},
        {"editor verbose ignores colour", [] { A::Editor::Verbose("e", "[S]", nullptr, "123456"); },
         "<color=#666666>[Editor] <color=#6b854a>[S]</color> ► e</color>"},
        {"editor without sender", [] { A::Editor::Error("e"); }, "[Editor] e"},
        {"empty sender is still a sender", [] { A::Log("m", ""); }, "<color=#6b854a></color> ► m"},
        {"null sender", [] { A::Log("m", nullptr); }, "m"},
        {"null message", [] { A::Log(nullptr, "[S]"); }, "<color=#6b854a>[S]</color> ► "},
        {"null char pointer", [] {
             // A variable of type char* is needed here: a literal nullptr has a type of its own
             // and could select a different overload.
             char* none = nullptr;
             A::Log("m", none);
         }, "m"},
    };
    for (const Composition& c : cases) {
        capture.Clear();
        c.call();
        // ASSERT rather than EXPECT, because the next line reads element 0 and must not run on an
        // empty list.
        ASSERT_EQ(Lines().size(), 1u) << c.what;
        EXPECT_EQ(Lines()[0].message, c.written) << c.what;
    }
}

// Stripping takes out whatever stands in angle brackets, including text the caller wrote:
// "List<int> a <b>c</b>" becomes "List a c". The star, the sender and the arrow are plain
// characters and stay.
TEST_F(LogFacade, StrippingLeavesSenderArrowAndMessage) {
    A::stripHtmlTags = true;
    A::verbosity = Verbosity::Verbose;
    A::Warning("Level 3 loaded", "[LevelManager]");
    A::Verbose("tick", "[Game]");
    A::Important::High("big", "[S]", nullptr, "00ff00");
    A::Log("List<int> a <b>c</b>");
    // Messages are fetched by kind, so the warning is checked apart from the three ordinary ones,
    // although it was written first.
    EXPECT_EQ(capture.Messages(LogKind::Warning), std::vector<std::string>{"[LevelManager] ► Level 3 loaded"});
    EXPECT_EQ(capture.Messages(LogKind::Log),
              (std::vector<std::string>{"[Game] ► tick", "★ [S] ► big", "List a c"}));
}

class Zombie : public platform::LogContext {
public:
    std::string LogName() const override { return "Zombie_01 (PartZombie)"; }
};

// Has no stream operator, only ToString, which is where the expected "(1, 2)" comes from. The
// casts to int drop the decimals that std::to_string would print for a float.
struct Vec {
    float x, y;
    std::string ToString() const { return "(" + std::to_string(static_cast<int>(x)) + ", " + std::to_string(static_cast<int>(y)) + ")"; }
};

// Passing the zombie as sender only puts its name in the text and leaves the line's context empty;
// the context is filled when it is also passed as the third argument.
TEST_F(LogFacade, MessagesAndSendersUseTheirTextForm) {
    Zombie zombie;
    std::string owned = "owned";
    A::Log(62.5f, "[Reward]");
    A::Log(42);
    A::Log(true);
    A::Log(0.00001f);
    A::Log(owned, zombie);
    A::Log("ctx", &zombie, &zombie);
    A::Log(Vec{1, 2});
    A::Log(std::string("temp") + "orary");
    {
        // The decimal comma applies only within this block, so 1.5 is written as "1,5" while the
        // earlier 62.5 keeps its point.
        platform::ScopedCulture comma(platform::Culture{"de-DE", ","});
        A::Log(1.5);  // the device's text form
    }
    using Line = platform::console::LogCapture::Line;
    const std::string z = "Zombie_01 (PartZombie)";
    // Comparing the whole list at once fixes the order, kind, text and context of all nine lines.
    EXPECT_EQ(Lines(), (std::vector<Line>{
                           {LogKind::Log, "<color=#6b854a>[Reward]</color> ► 62.5", ""},
                           {LogKind::Log, "42", ""},
                           {LogKind::Log, "True", ""},
                           {LogKind::Log, "1E-05", ""},
                           {LogKind::Log, "<color=#6b854a>" + z + "</color> ► owned", ""},
                           {LogKind::Log, "<color=#6b854a>" + z + "</color> ► ctx", z},
                           {LogKind::Log, "(1, 2)", ""},
                           {LogKind::Log, "temporary", ""},
                           {LogKind::Log, "1,5", ""},
                       }));
}

TEST_F(LogFacade, ContextReachesTheConsole) {
    Zombie zombie;
    A::Error("bad", "[S]", &zombie);
    // The empty braces mean no sender, and the final false keeps the assertion from requesting a
    // break; the context must arrive all the same.
    A::Assert(true, "worse", {}, &zombie, false);
    ASSERT_EQ(Lines().size(), 2u);
    EXPECT_EQ(Lines()[0].context, "Zombie_01 (PartZombie)");
    EXPECT_EQ(Lines()[1].context, "Zombie_01 (PartZombie)");
}

// A caller has to look at success: a filtered message comes back as false with an empty text, not
// as an error.
TEST_F(LogFacade, CompileMessageReportsItsOutcome) {
    A::verbosity = Verbosity::Normal;
    A::LogResult filtered = A::CompileMessage(-1, false, A::LogKind::Normal, "[S]", "m", true, {}, true);
    EXPECT_FALSE(filtered.success);
    EXPECT_EQ(filtered.message, "");
    // The shared buffer starts empty again after every message.
    for (int i = 0; i < 2; ++i) {
        A::LogResult result = A::CompileMessage(-1, false, A::LogKind::Warning, "[S]", "m", false, {}, false);
        EXPECT_TRUE(result.success);
        EXPECT_EQ(result.message, "<color=#6b854a>[S]</color> ► m");
    }
    EXPECT_TRUE(Lines().empty());  // composing alone writes nothing
}

} // namespace
