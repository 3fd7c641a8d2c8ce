/*
 * Turns text into a number for the enum parser, which asks only after no name matched.
 */
#include "framework/utils/kiv_enum.h"

#include "platform/base/number_text.h"

namespace Kivhold::Utils {

std::optional<long long> KivEnum::ParseNumber(std::string_view aText) {
    if (auto value = platform::ParseInt64(aText)) return static_cast<long long>(*value);
    return std::nullopt;
}

} // namespace Kivhold::Utils
