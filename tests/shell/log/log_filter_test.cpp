/*
 * Checks which messages are written, and as which console kind, under each setting that can hold
 * them back. One table of operations lists the expected outcome at five verbosity levels, and
 * three tests walk through it: with both levels equal, with the two levels set against each other,
 * and with logging disabled. Assertions are tested apart from the table because verbosity does not
 * apply to them. Settings and captured lines carry over between loop rounds, so each round sets or
 * clears what it depends on.
 */
#include "log_fixture.h"

#include <functional>
#include <string>

namespace {

using platform::LogKind;

// The editor flag says which of the two verbosity settings filters the call. The columns of writes
// run parallel to the levels array below.
struct Operation {
    const char* name;
    std::function<void()> call;
    bool editor;
    LogKind writtenAs;
    // Written at None, Verbose, Normal, ErrorsAndWarnings, Errors.
    bool writes[5];
};

// The order must match the columns of writes; moving an entry here without moving the column
// shifts every expectation. The Errors column is also read directly as writes[4].
const Verbosity levels[] = {Verbosity::None, Verbosity::Verbose, Verbosity::Normal, Verbosity::ErrorsAndWarnings,
                            Verbosity::Errors};

// The lambdas copy the pointer m, which stays valid after the return because it points to a string
// literal. Forced calls have 1 in all columns, even at None, while a warning, with {0, 1, 1, 1,
// 0}, disappears at None and at Errors.
std::vector<Operation> Operations() {
    const char* m = "msg";
    return {
        {"Log", [=] { A::Log(m); }, false, LogKind::Log, {0, 1, 1, 0, 0}},
        {"LogForce", [=] { A::LogForce(m); }, false, LogKind::Log, {1, 1, 1, 1, 1}},
        {"Verbose", [=] { A::Verbose(m); }, false, LogKind::Log, {0, 1, 0, 0, 0}},
        {"Warning", [=] { A::Warning(m); }, false, LogKind::Warning, {0, 1, 1, 1, 0}},
        {"Error", [=] { A::Error(m); }, false, LogKind::Error, {0, 1, 1, 1, 1}},
        {"Important::Log", [=] { A::Important::Log(m); }, false, LogKind::Log, {0, 1, 1, 0, 0}},
        {"Important::LogForce", [=] { A::Important::LogForce(m); }, false, LogKind::Log, {1, 1, 1, 1, 1}},
        {"Important::High", [=] { A::Important::High(m); }, false, LogKind::Log, {0, 1, 1, 0, 0}},
        {"Important::HighForce", [=] { A::Important::HighForce(m); }, false, LogKind::Log, {1, 1, 1, 1, 1}},
        {"Editor::Log", [=] { A::Editor::Log(m); }, true, LogKind::Log, {0, 1, 1, 0, 0}},
        {"Editor::LogForce", [=] { A::Editor::LogForce(m); }, true, LogKind::Log, {1, 1, 1, 1, 1}},
        {"Editor::Verbose", [=] { A::Editor::Verbose(m); }, true, LogKind::Log, {0, 1, 0, 0, 0}},
        {"Editor::Warning", [=] { A::Editor::Warning(m); }, true, LogKind::Warning, {0, 1, 1, 1, 0}},
        {"Editor::Error", [=] { A::Editor::Error(m); }, true, LogKind::Error, {0, 1, 1, 1, 1}},
    };
}

TEST_F(LogFacade, VerbosityDecidesWhatIsWrittenAndAtWhichLevel) {
    for (const Operation& op : Operations()) {
        for (int i = 0; i < 5; ++i) {
            A::verbosity = A::editorVerbosity = levels[i];
            capture.Clear();
            op.call();
            // The trace shows the enum's numeric value, which need not equal the column index i.
            SCOPED_TRACE(std::string(op.name) + " at level " + std::to_string(static_cast<int>(levels[i])));
            if (!op.writes[i]) {
                EXPECT_TRUE(Lines().empty());
                continue;
            }
            ASSERT_EQ(Lines().size(), 1u);
            EXPECT_EQ(Lines()[0].kind, op.writtenAs);
        }
    }
}

TEST_F(LogFacade, EditorMessagesFollowTheirOwnVerbosity) {
    for (const Operation& op : Operations()) {
        SCOPED_TRACE(op.name);
        // Each message is filtered only by the level that applies to it.
        A::verbosity = op.editor ? Verbosity::None : Verbosity::Verbose;
        // First the level that applies is Verbose and the other is None, so all operations must
        // write. Then the one that applies is Errors and the other Verbose, so only the forced and
        // error calls still write. Editor::Warning, for instance, writes one line in the first
        // round and none in the second, although the general level is then Verbose.
        A::editorVerbosity = op.editor ? Verbosity::Verbose : Verbosity::None;
        capture.Clear();
        op.call();
        EXPECT_EQ(Lines().size(), 1u);
        A::verbosity = op.editor ? Verbosity::Verbose : Verbosity::Errors;
        A::editorVerbosity = op.editor ? Verbosity::Errors : Verbosity::Verbose;
        capture.Clear();
        op.call();
        EXPECT_EQ(Lines().size(), op.writes[4] ? 1u : 0u);
    }
}

// Being disabled outranks everything else: forced calls, assertions together with their break
// request, and composing a message without writing it.
TEST_F(LogFacade, DisabledWritesNothingAtAll) {
    A::enabled = false;
    A::verbosity = A::editorVerbosity = Verbosity::Verbose;
    for (const Operation& op : Operations())
        op.call();
    A::Assert(true, "fired", "[Game]");
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(breakRequests, 0);
    EXPECT_FALSE(A::CompileMessage(-1, false, A::LogKind::Error, {}, "x", false, {}, true).success);
}

// The condition describes the problem, so the assertion fires on true, the reverse of the standard
// assert macro.
TEST_F(LogFacade, AssertFiresOnATrueCondition) {
    A::verbosity = Verbosity::None;  // does not apply to assertions
    A::Assert(false, "levels missing", "[LevelManager]");
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(breakRequests, 0);

    A::Assert(true, "levels missing", "[LevelManager]");
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0].kind, LogKind::Assert);
    EXPECT_EQ(Lines()[0].message, "<b>[LevelManager]</b> ► levels missing");
    EXPECT_EQ(breakRequests, 1);
}

TEST_F(LogFacade, AssertComposition) {
    struct Case {
        // A default Text means no sender at all, while an empty string still counts as one and
        // leaves an empty bold pair and the arrow.
        A::Text sender;
        bool strip;
        bool breaks;
        const char* message;
    };
    const Case cases[] = {
        {{}, false, true, "no sender"},
        {"[Game]", true, false, "[Game] ► no sender"},
        {"", false, true, "<b></b> ► no sender"},
    };
    for (const Case& c : cases) {
        A::stripHtmlTags = c.strip;
        capture.Clear();
        // The counter belongs to the fixture, not to the capture, so Clear does not reset it.
        breakRequests = 0;
        A::Assert(true, "no sender", c.sender, nullptr, c.breaks);
        ASSERT_EQ(Lines().size(), 1u);
        EXPECT_EQ(Lines()[0].message, c.message);
        EXPECT_EQ(breakRequests, c.breaks ? 1 : 0) << c.message;
    }
}

} // namespace
