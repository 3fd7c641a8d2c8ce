/*
 * Converts argument kinds to and from their data-file names through one table indexed by the
 * enum's value, so kNames must keep ArgKind's order; unknown names give nullopt.
 */
#include "platform/scene/method_argument.h"

#include <array>

namespace platform {

namespace {

constexpr std::array<std::string_view, 7> kNames{"void", "int", "float", "string", "bool", "object", "vector3"};

} // namespace

std::string_view ArgKindName(ArgKind kind) { return kNames[static_cast<std::size_t>(kind)]; }

std::optional<ArgKind> ParseArgKind(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<ArgKind>(i);
    return std::nullopt;
}

} // namespace platform
