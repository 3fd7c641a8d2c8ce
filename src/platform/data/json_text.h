#pragma once
// Reading the JSON of a data file. Syntax errors and too deep nesting come back as an issue at
// "line L, column C" of the file.
#include <optional>
#include <string_view>

#include "platform/data/data_file_error.h"
#include "platform/scene/json.h"

namespace platform {

// The document, or nothing with the problem added to issues.
std::optional<Json> ParseDataText(std::string_view text, IssueList& issues);

} // namespace platform
