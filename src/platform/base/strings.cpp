/*
 * Helpers for ASCII case, trimming and splitting. They ignore the locale and leave bytes outside
 * ASCII unchanged, so UTF-8 text passes through the case functions intact.
 */
#include "platform/base/strings.h"

#include <stdexcept>

namespace platform {
namespace {

char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

constexpr std::string_view whiteSpace = " \t\n\r\v\f";

} // namespace

std::string ToUpperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = UpperAscii(c);
    return out;
}

std::string ToLowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = LowerAscii(c);
    return out;
}

bool EqualsIgnoreCaseAscii(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return false;
    return true;
}

// The result is a view into the caller's text and is valid only as long as that text is.
std::string_view TrimAscii(std::string_view text) {
    std::size_t first = text.find_first_not_of(whiteSpace);
    if (first == std::string_view::npos)
        return {};
    std::size_t last = text.find_last_not_of(whiteSpace);
    return text.substr(first, last - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    // The view points at the parameter, which lives until the call returns; the pieces are copies.
    return Split(text, std::string_view(&separator, 1));
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    // An empty separator would be found at start every time, and the loop would never advance.
    if (separator.empty())
        throw std::invalid_argument("Split: empty separator");
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // Gives one piece more than there are separators, keeping empty ones: "a,,b" gives "a", "" and
    // "b", and empty text gives one empty piece.
    while (true) {
        std::size_t found = text.find(separator, start);
        if (found == std::string_view::npos) {
            pieces.emplace_back(text.substr(start));
            return pieces;
        }
        pieces.emplace_back(text.substr(start, found - start));
        start = found + separator.size();
    }
}

} // namespace platform
