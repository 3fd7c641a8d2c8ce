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

// nlohmann's message without its "[json.exception...] parse error at line L, column C: " lead.
std::string Reason(const std::string& what) {
    const std::size_t colon = what.find(": ");
    return colon == std::string::npos ? what : what.substr(colon + 2);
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
        issues.Add("", std::string("invalid JSON: ") + error.what());
    }
    return std::nullopt;
}

} // namespace platform
