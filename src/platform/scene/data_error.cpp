/*
 * Formats data errors and builds the JSON paths they carry.
 */
#include "platform/scene/data_error.h"

namespace platform {

namespace {

std::string Compose(const std::string& path, const std::string& message) {
    return path.empty() ? message : path + ": " + message;
}

} // namespace

// The base is initialised first, so Compose reads both strings before the members move them away.
DataError::DataError(std::string path, std::string message)
    : std::runtime_error(Compose(path, message)), path_(std::move(path)), message_(std::move(message)) {}

// Escapes in one pass, so an added '~' is not escaped again: "/objects" with key "a/b~c" gives
// "/objects/a~1b~0c".
std::string JsonPathKey(const std::string& path, std::string_view key) {
    std::string out = path;
    out += '/';
    for (char c : key) {
        if (c == '~') {
            out += "~0";
        } else if (c == '/') {
            out += "~1";
        } else {
            out += c;
        }
    }
    return out;
}

std::string JsonPathIndex(const std::string& path, std::size_t index) { return path + "/" + std::to_string(index); }

} // namespace platform
