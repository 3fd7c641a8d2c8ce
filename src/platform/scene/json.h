#pragma once
// The JSON type of our data files. Ordered, so that fields come out in the order they were
// registered (declaration order) and files stay diff-friendly.
#include <nlohmann/json.hpp>

namespace platform {

using Json = nlohmann::ordered_json;

} // namespace platform
