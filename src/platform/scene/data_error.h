#pragma once
// A bad value in a data file, with the JSON path (RFC 6901) of the place, e.g.
// "/objects/2/components/1/WinDelay: expected a number". Loaders put the file name in front.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

class DataError : public std::runtime_error {
public:
    DataError(std::string path, std::string message);
    const std::string& Path() const { return path_; }
    const std::string& Message() const { return message_; }

private:
    std::string path_;
    std::string message_;
};

// path + "/" + key, with '~' and '/' escaped as JSON paths require.
std::string JsonPathKey(const std::string& path, std::string_view key);
std::string JsonPathIndex(const std::string& path, std::size_t index);

} // namespace platform
