// The preferences reader on any text: prefs.json either parses or fails with PrefsFormatError
// (the game then moves the file aside); anything else escaping, a crash or a leak is a fault.
// What parses must write back to a document that parses to the same entries.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "platform/storage/prefs_format.h"

namespace {

bool Same(const platform::PrefValue& a, const platform::PrefValue& b) {
    if (a.index() != b.index()) return false;
    if (const float* x = std::get_if<float>(&a)) {
        const float y = std::get<float>(b);
        return (std::isnan(*x) && std::isnan(y)) || *x == y;
    }
    return a == b;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    platform::PrefEntries entries;
    try {
        entries = platform::ParsePrefs(text);
    } catch (const platform::PrefsFormatError&) {
        return 0;
    }
    const platform::PrefEntries again = platform::ParsePrefs(platform::FormatPrefs(entries));
    if (again.size() != entries.size()) std::abort();
    for (auto a = entries.cbegin(), b = again.cbegin(); a != entries.end(); ++a, ++b)
        if (a->first != b->first || !Same(a->second, b->second)) std::abort();
    return 0;
}
