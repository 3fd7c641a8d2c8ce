/*
 * Splits tagged text into styled runs in one pass from left to right. The parser cuts the text at
 * angle brackets and offers each bracketed piece to the style state, which either takes it as a
 * tag or refuses it, and refused pieces go back into the output as text. Each stretch of text gets
 * the look in force at that point.
 */
#include "platform/ui/rich_spans.h"

#include <cstdint>
#include <cstdlib>

namespace platform {
namespace {

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool Is(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

std::string_view Unquoted(std::string_view value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') return value.substr(1, value.size() - 2);
    return value;
}

// Takes exactly six or eight hex digits after '#', with or without double quotes around the whole
// value; the short form "#fff" gives no colour.
std::optional<Color> HexColor(std::string_view value) {
    value = Unquoted(value);
    if (value.empty() || value.front() != '#') return std::nullopt;
    value.remove_prefix(1);
    if (value.size() != 6 && value.size() != 8) return std::nullopt;
    std::uint32_t bits = 0;
    for (char c : value) {
        const char l = Lower(c);
        int digit = -1;
        if (l >= '0' && l <= '9') digit = l - '0';
        if (l >= 'a' && l <= 'f') digit = l - 'a' + 10;
        if (digit < 0) return std::nullopt;
        // Each digit shifts the earlier ones up by four bits, so "#ff8000" ends as 0xff8000.
        bits = bits << 4 | static_cast<std::uint32_t>(digit);
    }
    return value.size() == 6 ? Color::FromRgb(bits) : Color::FromRgba(bits);
}

// Accepts digits with at most one point, such as "20", "1.5" or ".5". Signs, exponents and units
// are refused, so a size is never negative.
std::optional<float> SizeValue(std::string_view value) {
    value = Unquoted(value);
    bool digit = false, point = false;
    for (char c : value) {
        if (c >= '0' && c <= '9') digit = true;
        else if (c == '.' && !point) point = true;
        else return std::nullopt;
    }
    if (!digit) return std::nullopt;
    // The copy gives strtof a terminated string, which a view into the middle of the text is not.
    return std::strtof(std::string(value).c_str(), nullptr);
}

// The styles in force: each tag kind keeps its own stack.
struct Styles {
    // Bold and italic only need a nesting depth, while colours and sizes need the earlier values
    // to go back to.
    int bold = 0, italic = 0;
    std::vector<Color> colors;
    std::vector<float> sizes;

    // Applies body (the text between '<' and '>') when it is a known tag.
    bool Apply(std::string_view body) {
        if (Is(body, "b")) return ++bold, true;
        // The depth stops at zero, so a stray closing tag cannot cancel a later opening one. It
        // still counts as a tag and is dropped from the text.
        if (Is(body, "/b")) return bold = bold > 0 ? bold - 1 : 0, true;
        if (Is(body, "i")) return ++italic, true;
        if (Is(body, "/i")) return italic = italic > 0 ? italic - 1 : 0, true;
        if (Is(body, "/color")) {
            if (!colors.empty()) colors.pop_back();
            return true;
        }
        if (Is(body, "/size")) {
            if (!sizes.empty()) sizes.pop_back();
            return true;
        }
        const std::size_t equals = body.find('=');
        if (equals == std::string_view::npos) return false;
        const std::string_view name = body.substr(0, equals), value = body.substr(equals + 1);
        if (Is(name, "color")) {
            if (const auto color = HexColor(value)) return colors.push_back(*color), true;
        } else if (Is(name, "size")) {
            if (const auto size = SizeValue(value)) return sizes.push_back(*size), true;
        }
        // A known name with a bad value, such as color=red, also ends here and stays visible as
        // text.
        return false;
    }

    RichSpan Look() const {
        RichSpan span;
        span.bold = bold > 0;
        span.italic = italic > 0;
        if (!colors.empty()) span.color = colors.back();
        if (!sizes.empty()) span.size = sizes.back();
        return span;
    }
};

} // namespace

std::vector<RichSpan> ParseRichSpans(std::string_view text) {
    std::vector<RichSpan> spans;
    Styles styles;
    auto append = [&](std::string_view piece) {
        if (piece.empty()) return;
        RichSpan look = styles.Look();
        // Text on both sides of a dropped tag or a literal '<' may look the same; joining it keeps
        // neighbouring runs distinct.
        if (!spans.empty() && spans.back().SameLook(look)) {
            spans.back().text.append(piece);
            return;
        }
        look.text = std::string(piece);
        spans.push_back(std::move(look));
    };
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t open = text.find('<', pos);
        if (open == std::string_view::npos) {
            append(text.substr(pos));
            break;
        }
        append(text.substr(pos, open - pos));
        const std::size_t close = text.find('>', open + 1);
        const std::size_t nextOpen = text.find('<', open + 1);
        // When no further '<' exists, nextOpen is npos, the largest value, so the comparison is
        // false and the piece is tried as a tag.
        if (close == std::string_view::npos || nextOpen < close) {
            // Not a tag ("a < b", "<<b>"): the '<' is text, and the search goes on after it.
            append("<");
            pos = open + 1;
            continue;
        }
        if (!styles.Apply(text.substr(open + 1, close - open - 1))) append(text.substr(open, close - open + 1));
        pos = close + 1;
    }
    return spans;
}

} // namespace platform
