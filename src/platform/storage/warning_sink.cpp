/*
 * Supplies a warning sink that forwards each message to the log console.
 */
#include "platform/storage/warning_sink.h"

#include "platform/log/console.h"

namespace platform {

WarningSink ConsoleWarnings() {
    return [](std::string_view message) { console::Warning(message); };
}

} // namespace platform
