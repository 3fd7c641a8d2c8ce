#pragma once
// For tests: while a LogCapture lives, console entries are collected instead of written.
// Message hooks still run. Captures nest; each restores the sink it replaced.
#include "platform/log/console.h"
#include "platform/log/sink.h"

#include <string>
#include <vector>

namespace platform::console {

class LogCapture {
public:
    struct Line {
        LogKind kind;
        std::string message;  // as logged, tags included
        std::string context;  // LogName() of the context, or empty

        bool operator==(const Line&) const = default;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return lines_; }
    // The messages of one kind, in order.
    std::vector<std::string> Messages(LogKind kind) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
    Sink previous_;
};

} // namespace platform::console
