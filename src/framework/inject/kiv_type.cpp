/*
 * Turns C++ type names into the dotted form used in messages. ShortName expects the output of
 * Dotted, since it splits at dots.
 */
#include "framework/inject/kiv_type.h"

namespace Kivhold::Inject::type_detail {

std::string Dotted(std::string_view aCppName) {
    std::string out;
    out.reserve(aCppName.size());
    for (std::size_t i = 0; i < aCppName.size(); ++i) {
        // Only a double colon becomes a dot; a single one is copied.
        if (aCppName[i] == ':' && i + 1 < aCppName.size() && aCppName[i + 1] == ':') {
            out += '.';
            ++i;
        } else {
            out += aCppName[i];
        }
    }
    return out;
}

std::string ShortName(std::string_view aDottedName) {
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < aDottedName.size(); ++i) {
        const char c = aDottedName[i];
        // Dots inside brackets belong to arguments, so "void(a.B)" stays whole.
        if (c == '<' || c == '(') ++depth;
        if (c == '>' || c == ')') --depth;
        if (c == '.' && depth == 0) start = i + 1;
    }
    return std::string(aDottedName.substr(start));
}

} // namespace Kivhold::Inject::type_detail
