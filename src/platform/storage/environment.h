#pragma once
// Environment variables behind a function, so tests can hand in their own set.
#include <functional>
#include <optional>
#include <string>

namespace platform {

// Returns the variable's value, or nothing when it is not set.
using EnvLookup = std::function<std::optional<std::string>(const char* name)>;

EnvLookup ProcessEnvironment();

} // namespace platform
