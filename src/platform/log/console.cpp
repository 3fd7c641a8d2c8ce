#include "platform/log/console.h"

#include <cstdio>

namespace platform::console {

void Write(LogKind kind, std::string_view message, const LogContext*) {
    std::FILE* out = (kind == LogKind::Log) ? stdout : stderr;
    std::fwrite(message.data(), 1, message.size(), out);
    std::fputc('\n', out);
}

void Exception(const std::exception& error, const LogContext* context) {
    Write(LogKind::Exception, error.what(), context);
}

} // namespace platform::console
