#include "platform/flow/guarded_call.h"

#include <stdexcept>

#include "platform/log/console.h"

namespace platform {

void ReportException(std::exception_ptr error, const LogContext* context) noexcept {
    if (!error) return;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        console::Exception(e, context);
    } catch (...) {
        console::Write(LogKind::Exception, "exception of unknown type", context);
    }
}

} // namespace platform
