#pragma once
// A: the game's one log facade. Every diagnostic of the framework, the shell and the game goes
// through it. It filters by verbosity and kind, decorates the text with rich-text colour tags,
// optionally strips all tags again, and writes the result to the engine's log console.
//
// Senders are bracketed tags by convention ("[LevelManager]"); a hex colour may come with or
// without its '#'. Not thread-safe: one shared buffer composes every message on the main thread.
#include "platform/log/console.h"
#include "shell/log/log_text.h"

#include <string>
#include <string_view>

enum class Verbosity { None = 0, Verbose = 1, Normal = 2, ErrorsAndWarnings = 3, Errors = 4 };

class A {
public:
    using Text = shell::LogText;
    using Context = const platform::LogContext*;

    enum class LogKind { Normal = 0, Warning = 1, Error = 2 };

    struct LogResult {
        bool success = false;
        std::string message;
    };

    static inline Verbosity verbosity = Verbosity::Normal;  // the game sets it at start
    static inline Verbosity editorVerbosity = Verbosity::Normal;
    static inline bool enabled = true;                     // false: nothing is ever written
    static inline bool stripHtmlTags = false;              // the game sets it at start

    static void Log(const Text& aMessage, const Text& aSender = {}, Context aContext = nullptr,
                    std::string_view aHexColor = {});
    static void LogForce(const Text& aMessage, const Text& aSender = {}, Context aContext = nullptr,
                         std::string_view aHexColor = {});
    static void Verbose(const Text& aMessage, const Text& aSender = {}, Context aContext = nullptr);
    static void Warning(const Text& aMessage, const Text& aSender = {}, Context aContext = nullptr);
    static void Error(const Text& aMessage, const Text& aSender = {}, Context aContext = nullptr);

    // Highlighted with a star: Log/LogForce in bold, High/HighForce larger as well.
    struct Important {
        static void Log(const Text& aMessage, const Text& aSender = {}, Context aContext = nullptr,
                        std::string_view aHexColor = {});
        static void LogForce(const Text& aMessage, const Text& aSender = {}, Context aContext = nullptr,
                             std::string_view aHexColor = {});
        static void High(const Text& aMessage, const Text& aSender = {}, Context aContext = nullptr,
                         std::string_view aHexColor = {});
        static void HighForce(const Text& aMessage, const Text& aSender = {}, Context aContext = nullptr,
                              std::string_view aHexColor = {});
    };

    // Prefixed "[Editor] " and filtered by editorVerbosity instead of verbosity.
    struct Editor {
        static void Log(const Text& aMessage, const Text& aSender = {}, Context aContext = nullptr,
                        std::string_view aHexColor = {});
        static void LogForce(const Text& aMessage, const Text& aSender = {}, Context aContext = nullptr,
                             std::string_view aHexColor = {});
        static void Verbose(const Text& aMessage, const Text& aSender = {}, Context aContext = nullptr,
                            std::string_view aHexColor = {});
        static void Warning(const Text& aMessage, const Text& aSender = {}, Context aContext = nullptr);
        static void Error(const Text& aMessage, const Text& aSender = {}, Context aContext = nullptr);
    };

    // Fires when aCondition is TRUE: callers pass the failure condition. Ignores verbosity.
    // With aBreak it also makes the debug-break request.
    static void Assert(bool aCondition, const Text& aMessage, const Text& aSender = {}, Context aContext = nullptr,
                       bool aBreak = true);

    // Filters, then composes. Importance -1 is plain, 1 important, 0 important and high.
    static LogResult CompileMessage(int aImportance, bool aIsEditor, LogKind aLogKind, const Text& aSender,
                                    const Text& aMessage, bool aIsVerbose, std::string_view aHexColor, bool aForce);

private:
    static bool Passes(bool aIsEditor, LogKind aLogKind, bool aIsVerbose, bool aForce);
    // Takes the shared buffer's text (stripped when asked) and empties the buffer.
    static std::string TakeBuffer();

    static constexpr std::string_view _editorPrefix = "[Editor] ";
    static constexpr std::string_view _verboseColor = "<color=#666666>";
    static constexpr std::string_view _senderColor = "<color=#6b854a>";
    static constexpr std::string_view _senderColorImportant = "<color=#785814>";
    static constexpr std::string_view _verboseSenderColor = "<color=#6b854a>";

    static inline std::string _stringBuilder;
};
