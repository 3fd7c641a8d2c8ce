#pragma once
// The callback dispatcher's rule: an exception escaping a callback is logged as an exception
// entry and the caller carries on with the next callback.
#include <exception>
#include <utility>

namespace platform {

class LogContext;

// Writes the exception held by `error` to the log console as an exception entry.
void ReportException(std::exception_ptr error, const LogContext* context = nullptr) noexcept;

// Calls f(); returns false when it threw (the exception is reported).
template <class F, class... Args>
bool GuardedCall(const LogContext* context, F&& f, Args&&... args) noexcept {
    try {
        std::forward<F>(f)(std::forward<Args>(args)...);
        return true;
    } catch (...) {
        ReportException(std::current_exception(), context);
        return false;
    }
}

} // namespace platform
