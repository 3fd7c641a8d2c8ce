#pragma once
// What A takes as a message or a sender: nothing (null), a string, a number, a bool, a log
// context (its LogName()), or any type with a ToString() member. Numbers are written in the
// current culture's general format, as the device would show them.
//
// Only for parameters: it may refer to the caller's temporaries.
#include "platform/base/text_arg.h"
#include "platform/log/console.h"

#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <type_traits>

namespace shell {

class LogText {
public:
    LogText() = default;
    LogText(std::nullptr_t) {}
    LogText(const char* text) {
        if (text)
            arg_.emplace(text);
    }
    LogText(const platform::LogContext* context) : context_(context) {}
    LogText(const platform::LogContext& context) : context_(&context) {}
    // Pointers go through the overloads above, so a null pointer always means "no text".
    template <typename T>
        requires(!std::is_pointer_v<T> && !std::derived_from<T, platform::LogContext> &&
                 std::constructible_from<platform::TextArg, const T&>)
    LogText(const T& value) : arg_(std::in_place, value) {}

    bool IsNull() const { return !arg_ && !context_; }
    // Appends nothing for null.
    void AppendTo(std::string& out) const;

private:
    std::optional<platform::TextArg> arg_;
    const platform::LogContext* context_ = nullptr;
};

} // namespace shell
