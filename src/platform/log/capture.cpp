/*
 * Swaps in a sink that stores entries and puts the earlier one back on destruction, so nested
 * captures must end in reverse order.
 */
#include "platform/log/capture.h"

#include <utility>

namespace platform::console {

LogCapture::LogCapture() {
    previous_ = SetSink([this](const Entry& entry) {
        // The entry holds only views, so the text is copied to outlast the call.
        lines_.push_back({entry.kind, std::string(entry.message), std::string(entry.context)});
    });
}

LogCapture::~LogCapture() { SetSink(std::move(previous_)); }

std::vector<std::string> LogCapture::Messages(LogKind kind) const {
    std::vector<std::string> messages;
    for (const Line& line : lines_)
        if (line.kind == kind)
            messages.push_back(line.message);
    return messages;
}

} // namespace platform::console
