/*
 * Expands a format string in one pass from left to right: plain characters are copied, doubled
 * braces become one, and each {n} is replaced by argument n written in the given culture. Any
 * malformed item throws through Fail, which reports the position in the format string.
 */
#include "platform/base/format.h"

#include <stdexcept>

namespace platform {
namespace {

[[noreturn]] void Fail(std::string_view format, std::size_t position, const std::string& problem) {
    throw std::invalid_argument("format \"" + std::string(format) + "\" at " + std::to_string(position) + ": " +
                                problem);
}

} // namespace

std::string FormatArgs(const Culture& culture, std::string_view format, std::initializer_list<TextArg> args) {
    std::string out;
    out.reserve(format.size() + 8 * args.size());
    std::size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            Fail(format, i, "unmatched '}' (write \"}}\" for a brace)");
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        // Doubled braces are tested before an item is looked for, so "{{0}}" gives the text "{0}".
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        std::size_t close = format.find('}', i + 1);
        if (close == std::string_view::npos)
            Fail(format, i, "unclosed '{' (write \"{{\" for a brace)");
        std::string_view item = format.substr(i + 1, close - i - 1);
        // Nine digits at most keep the index within 32 bits, so stoul cannot overflow. Signs,
        // spaces and format suffixes such as "{0:0.00}" are refused.
        if (item.empty() || item.size() > 9 || item.find_first_not_of("0123456789") != std::string_view::npos)
            Fail(format, i, "\"{" + std::string(item) + "}\" is not an argument index");
        std::size_t index = std::stoul(std::string(item));
        if (index >= args.size())
            Fail(format, i, "argument {" + std::to_string(index) + "} is missing (" + std::to_string(args.size()) +
                                " given)");
        args.begin()[index].AppendTo(out, culture);
        // Inserted text is not scanned again, so braces inside an argument are harmless.
        i = close + 1;
    }
    return out;
}

} // namespace platform
