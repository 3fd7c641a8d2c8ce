#pragma once
// Composite formatting: Format("Level {0} of {1}", index, count). Each argument is written by
// its text form (see text_arg.h). "{{" and "}}" stand for braces. A format item naming a missing
// argument, or a malformed item, throws std::invalid_argument naming the format string.
#include "platform/base/culture.h"
#include "platform/base/text_arg.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace platform {

std::string FormatArgs(const Culture& culture, std::string_view format, std::initializer_list<TextArg> args);

// In the invariant culture.
template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
    return FormatArgs(Culture::Invariant(), format, {TextArg(args)...});
}

template <typename... Args>
std::string Format(const Culture& culture, std::string_view format, const Args&... args) {
    return FormatArgs(culture, format, {TextArg(args)...});
}

} // namespace platform
