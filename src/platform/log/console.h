#pragma once
// The engine's log console: every message of the program ends up here.
// Messages may carry rich-text tags (<b>, <color=#rrggbb>, <size=n>); on a terminal they become
// terminal styles, elsewhere they are stripped (see rich_text.h).
//
// Each entry goes to the output sink (standard output unless replaced, see sink.h) and then to
// every message hook (see message_hooks.h).
#include <exception>
#include <string>
#include <string_view>

namespace platform {

enum class LogKind { Log, Warning, Error, Assert, Exception };

// Anything a log entry can point at (scene objects and components implement it).
class LogContext {
public:
    virtual ~LogContext() = default;
    // The object's text form, e.g. "Zombie (PartZombie)".
    virtual std::string LogName() const = 0;
};

namespace console {

void Write(LogKind kind, std::string_view message, const LogContext* context = nullptr);
// Same, with a stack trace text handed to the message hooks.
void WriteWithTrace(LogKind kind, std::string_view message, std::string_view stackTrace,
                    const LogContext* context = nullptr);

inline void Log(std::string_view message, const LogContext* context = nullptr) { Write(LogKind::Log, message, context); }
inline void Warning(std::string_view message, const LogContext* context = nullptr) { Write(LogKind::Warning, message, context); }
inline void Error(std::string_view message, const LogContext* context = nullptr) { Write(LogKind::Error, message, context); }
inline void Assert(std::string_view message, const LogContext* context = nullptr) { Write(LogKind::Assert, message, context); }

// An exception entry reading "<exception type>: <what()>".
void Exception(const std::exception& error, const LogContext* context = nullptr);
// For a catch (...) block: logs the exception in flight, whatever its type.
void CurrentException(const LogContext* context = nullptr);

// The text an exception entry carries for this exception.
std::string ExceptionText(const std::exception& error);

} // namespace console
} // namespace platform
