#pragma once
// The preferences file, prefs.json. Pretty JSON with sorted keys, one typed entry per key:
//
//   {
//     "entries": {
//       "coins": { "int": 120 },
//       "name": { "string": "Ann" },
//       "volume": { "float": 1.0 }
//     },
//     "format": 1
//   }
//
// The type travels with each value so an int 1 and a float 1.0 stay apart. A float is written
// with the fewest digits that read back to the same float; the non-finite ones as the strings
// "nan", "inf" and "-inf", which JSON numbers cannot hold.
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

using PrefValue = std::variant<int, float, std::string>;
using PrefEntries = std::map<std::string, PrefValue, std::less<>>;

// A document that is not JSON or not of the shape above. Where() is the JSON pointer of the
// offending value ("" for the document itself); what() reads "<where>: <problem>".
class PrefsFormatError : public std::runtime_error {
public:
    PrefsFormatError(std::string where, const std::string& problem);
    const std::string& Where() const { return where_; }

private:
    std::string where_;
};

PrefEntries ParsePrefs(std::string_view text);
std::string FormatPrefs(const PrefEntries& entries);

// JSON text must be valid UTF-8, so keys and string values are checked before they are stored.
bool IsValidUtf8(std::string_view text);

} // namespace platform
