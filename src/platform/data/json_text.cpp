#include "platform/data/json_text.h"

#include <cstddef>
#include <string>

#include "platform/data/data_format.h"

namespace platform {

namespace {

std::string Place(std::string_view text, std::size_t offset) {
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The offset of the first bracket that opens one level too many, if any. Only brackets outside
// strings count.
std::optional<std::size_t> TooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > data_format::kMaxNesting) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::nullopt;
}

// nlohmann's message without its "[json.exception...] " tag and "parse error at line L,
// column C: " lead: the place is given separately.
std::string Reason(const std::string& what) {
    std::string_view rest = what;
    if (rest.starts_with('[')) {
        const std::size_t end = rest.find("] ");
        if (end != std::string_view::npos) rest.remove_prefix(end + 2);
    }
    if (rest.starts_with("parse error")) {
        const std::size_t colon = rest.find(": ");
        if (colon != std::string_view::npos) rest.remove_prefix(colon + 2);
    }
    return std::string(rest);
}

} // namespace

std::optional<Json> ParseDataText(std::string_view text, IssueList& issues) {
    if (auto offset = TooDeep(text)) {
        issues.Add(Place(text, *offset),
                   "nested deeper than " + std::to_string(data_format::kMaxNesting) + " levels");
        return std::nullopt;
    }
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& error) {
        // byte is one past the offending character.
        const std::size_t offset = error.byte > 0 ? error.byte - 1 : 0;
        issues.Add(Place(text, offset), "invalid JSON: " + Reason(error.what()));
    } catch (const Json::exception& error) {
        // A number too large for a double comes without a position; the message quotes it.
        const std::string what = error.what();
        const std::size_t open = what.find('\'');
        const std::size_t close = open == std::string::npos ? open : what.find('\'', open + 1);
        const std::size_t at =
            close == std::string::npos ? std::string::npos : text.find(std::string_view(what).substr(open + 1, close - open - 1));
        issues.Add(at == std::string_view::npos ? "" : Place(text, at), "invalid JSON: " + Reason(what));
    }
    return std::nullopt;
}

} // namespace platform
