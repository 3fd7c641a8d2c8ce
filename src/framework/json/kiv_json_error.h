#pragma once
// What the readers and loaders throw: one line naming what went wrong and where (the character
// or byte, and the file when there is one).
#include <stdexcept>
#include <string>

namespace Kivhold::Json {

class KivJSONError : public std::runtime_error {
public:
    explicit KivJSONError(const std::string& aMessage) : std::runtime_error(aMessage) {}
};

} // namespace Kivhold::Json
