#include "platform/log/rich_text.h"
#include "platform/log/sink.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace platform::console {
namespace {

bool StdoutIsTerminal() {
    // NO_COLOR is the common convention for "no escape codes, please".
    static const bool terminal = isatty(STDOUT_FILENO) == 1 && std::getenv("NO_COLOR") == nullptr;
    return terminal;
}

std::string_view Marker(LogKind kind, bool terminal) {
    switch (kind) {
    case LogKind::Log: return "";
    case LogKind::Warning: return terminal ? "\x1b[1;33m[warning]\x1b[0m " : "[warning] ";
    case LogKind::Error: return terminal ? "\x1b[1;31m[error]\x1b[0m " : "[error] ";
    case LogKind::Assert: return terminal ? "\x1b[1;31m[assert]\x1b[0m " : "[assert] ";
    case LogKind::Exception: return terminal ? "\x1b[1;31m[exception]\x1b[0m " : "[exception] ";
    }
    return "";
}

} // namespace

std::string FormatLine(const Entry& entry, bool terminal) {
    std::string line(Marker(entry.kind, terminal));
    line += RenderRichText(entry.message, terminal);
    if (!entry.context.empty()) {
        line += " [context: ";
        line += entry.context;
        line += ']';
    }
    return line;
}

void WriteToStdout(const Entry& entry) {
    std::string line = FormatLine(entry, StdoutIsTerminal());
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stdout);
    // Flushed per entry so the last lines before a crash are not lost in a pipe buffer.
    std::fflush(stdout);
}

} // namespace platform::console
