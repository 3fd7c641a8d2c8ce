/*
 * Turns tagged text into terminal escapes or plain text in one pass from left to right.
 * RenderRichText cuts out each bracketed piece, ParseTag classifies it, and Style tracks what is
 * open and reports whether the look changed, which decides if an escape is written. Recognised
 * tags vanish from the output even when they change nothing, while other pieces are copied
 * unchanged.
 */
#include "platform/log/rich_text.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace platform::console {
namespace {

struct Rgb {
    std::uint8_t r, g, b;
};

enum class TagKind { OpenBold, CloseBold, OpenItalic, CloseItalic, OpenColor, CloseColor, OpenSize, CloseSize };

struct Tag {
    TagKind kind;
    Rgb color{};
};

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i]))
            return false;
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    c = Lower(c);
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Accepts the value with or without double quotes: "#ff8000" gives 255, 128, 0.
std::optional<Rgb> ParseHexColor(std::string_view value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    if (value.empty() || value.front() != '#')
        return std::nullopt;
    value.remove_prefix(1);
    // The even length is what makes reading value[i + 1] below stay in range. With eight digits
    // the last pair must still be valid hex, though it is not returned.
    if (value.size() != 6 && value.size() != 8)
        return std::nullopt;
    std::uint8_t channels[4]{};
    for (std::size_t i = 0; i < value.size(); i += 2) {
        int high = HexDigit(value[i]), low = HexDigit(value[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        // Two digits make one byte: "80" is 8 * 16 + 0 = 128.
        channels[i / 2] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return Rgb{channels[0], channels[1], channels[2]};
}

// Allows digits with at most one point, and needs at least one digit: "12", "1.5" and ".5" pass,
// while "", ".", "-3" and "1.2.3" fail.
bool IsSizeValue(std::string_view value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    bool digit = false, point = false;
    for (char c : value) {
        if (c >= '0' && c <= '9')
            digit = true;
        else if (c == '.' && !point)
            point = true;
        else
            return false;
    }
    return digit;
}

// body is the text between '<' and '>'.
std::optional<Tag> ParseTag(std::string_view body) {
    struct Simple {
        std::string_view name;
        TagKind kind;
    };
    static constexpr Simple simple[] = {
        {"b", TagKind::OpenBold},        {"/b", TagKind::CloseBold},       {"i", TagKind::OpenItalic},
        {"/i", TagKind::CloseItalic},    {"/color", TagKind::CloseColor},  {"/size", TagKind::CloseSize},
    };
    // The whole body must match, so "<b >" is not a tag and stays in the text.
    for (const Simple& s : simple)
        if (EqualsIgnoreCase(body, s.name))
            return Tag{s.kind};

    std::size_t equals = body.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    std::string_view name = body.substr(0, equals), value = body.substr(equals + 1);
    if (EqualsIgnoreCase(name, "color")) {
        // A colour that does not parse falls through to nullopt, so "<color=red>" remains visible
        // as written.
        if (auto rgb = ParseHexColor(value))
            return Tag{TagKind::OpenColor, *rgb};
    } else if (EqualsIgnoreCase(name, "size") && IsSizeValue(value)) {
        // The number is checked but not kept, since size has no effect on the style.
        return Tag{TagKind::OpenSize};
    }
    return std::nullopt;
}

class Style {
public:
    // Applies a tag; returns whether the visible style changed.
    bool Apply(const Tag& tag) {
        switch (tag.kind) {
        // Only the outermost pair changes the look: in "<b><b>x</b></b>" the inner tags return
        // false and write no escape.
        case TagKind::OpenBold: return ++bold_ == 1;
        // The check for zero ignores a stray close. A negative count would make the next open
        // reach 0 instead of 1 and go unnoticed.
        case TagKind::CloseBold: return bold_ > 0 && --bold_ == 0;
        case TagKind::OpenItalic: return ++italic_ == 1;
        case TagKind::CloseItalic: return italic_ > 0 && --italic_ == 0;
        case TagKind::OpenColor: colors_.push_back(tag.color); return true;
        case TagKind::CloseColor:
            if (colors_.empty())
                return false;
            colors_.pop_back();
            return true;
        case TagKind::OpenSize:
        case TagKind::CloseSize: return false;
        }
        return false;
    }

    bool IsPlain() const { return bold_ == 0 && italic_ == 0 && colors_.empty(); }

    // Resets the terminal, then sets the whole current style, so a close never leaves
    // an inner attribute behind.
    void AppendEscape(std::string& out) const {
        // Bold with red on top gives the parameters 0;1;38;2;255;0;0. The leading 0 clears
        // everything, so whatever is still open has to be written again after it.
        out += "\x1b[0";
        if (bold_ > 0)
            out += ";1";
        if (italic_ > 0)
            out += ";3";
        if (!colors_.empty()) {
            const Rgb& c = colors_.back();
            out += ";38;2;" + std::to_string(c.r) + ";" + std::to_string(c.g) + ";" + std::to_string(c.b);
        }
        out += 'm';
    }

private:
    int bold_ = 0;
    int italic_ = 0;
    // Open colours, innermost last; closing one brings the colour beneath it back into force.
    std::vector<Rgb> colors_;
};

} // namespace

std::string RenderRichText(std::string_view text, bool terminal) {
    std::string out;
    out.reserve(text.size());
    Style style;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t open = text.find('<', pos);
        if (open == std::string_view::npos) {
            out.append(text.substr(pos));
            break;
        }
        out.append(text.substr(pos, open - pos));
        std::size_t close = text.find('>', open + 1);
        std::size_t nextOpen = text.find('<', open + 1);
        // Another '<' before the '>' means this one opens nothing: in "a < b <b>" the first is at
        // 2, the next at 6 and the '>' at 8. When there is no further '<', nextOpen is npos, the
        // largest value, and the test fails.
        if (close == std::string_view::npos || nextOpen < close) {
            // Not a tag ("a < b", "<<b>"): keep the '<' and look again after it.
            out += '<';
            pos = open + 1;
            continue;
        }
        std::optional<Tag> tag = ParseTag(text.substr(open + 1, close - open - 1));
        // Unrecognised pieces keep both brackets, including the empty "<>".
        if (!tag) {
            out.append(text.substr(open, close - open + 1));
        } else if (style.Apply(*tag) && terminal) {
            style.AppendEscape(out);
        }
        pos = close + 1;
    }
    // Tags left open would otherwise colour whatever the terminal prints next.
    if (terminal && !style.IsPlain())
        out += "\x1b[0m";
    return out;
}

} // namespace platform::console
