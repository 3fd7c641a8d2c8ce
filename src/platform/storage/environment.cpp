/*
 * Wraps getenv in an EnvLookup that copies the value and keeps an empty variable distinct from an
 * unset one.
 */
#include "platform/storage/environment.h"

#include <cstdlib>

namespace platform {

EnvLookup ProcessEnvironment() {
    return [](const char* name) -> std::optional<std::string> {
        if (const char* value = std::getenv(name)) return std::string(value);
        return std::nullopt;
    };
}

} // namespace platform
