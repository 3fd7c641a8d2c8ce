/*
 * Rethrows the stored exception so that the console can log it as the current one; null is
 * ignored.
 */
#include "platform/flow/guarded_call.h"

#include "platform/log/console.h"

namespace platform {

void ReportException(std::exception_ptr error, const LogContext* context) noexcept {
    if (!error) return;
    try {
        std::rethrow_exception(error);
    } catch (...) {
        console::CurrentException(context);
    }
}

} // namespace platform
