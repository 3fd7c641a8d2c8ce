#pragma once
// The engine's log console: every message of the program ends up here.
// Messages may carry rich-text tags (<b>, <color=#rrggbb>, <size=n>); on a terminal they become
// terminal styles, elsewhere they are stripped.
#include <exception>
#include <string>
#include <string_view>

namespace platform {

enum class LogKind { Log, Warning, Error, Assert, Exception };

// Anything a log entry can point at (scene objects and components implement it).
class LogContext {
public:
    virtual ~LogContext() = default;
    virtual std::string LogName() const = 0;
};

namespace console {

void Write(LogKind kind, std::string_view message, const LogContext* context = nullptr);

inline void Log(std::string_view message, const LogContext* context = nullptr) { Write(LogKind::Log, message, context); }
inline void Warning(std::string_view message, const LogContext* context = nullptr) { Write(LogKind::Warning, message, context); }
inline void Error(std::string_view message, const LogContext* context = nullptr) { Write(LogKind::Error, message, context); }
inline void Assert(std::string_view message, const LogContext* context = nullptr) { Write(LogKind::Assert, message, context); }
void Exception(const std::exception& error, const LogContext* context = nullptr);

} // namespace console
} // namespace platform
