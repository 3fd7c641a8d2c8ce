#pragma once
// Where console entries are written. Standard output unless a test puts its own sink in place.
#include "platform/log/console.h"

#include <functional>
#include <string_view>

namespace platform::console {

struct Entry {
    LogKind kind;
    std::string_view message;  // as logged, rich-text tags included
    std::string_view context;  // the context's LogName(), empty without a context
};

using Sink = std::function<void(const Entry&)>;

// Replaces the sink and returns the previous one; an empty sink restores standard output.
Sink SetSink(Sink sink);

// The standard-output sink: one line per entry, styled when stdout is a terminal.
void WriteToStdout(const Entry& entry);

// The line WriteToStdout writes for an entry, without the newline.
std::string FormatLine(const Entry& entry, bool terminal);

} // namespace platform::console
