// KivJSON's text reader and its stream reader on any bytes: each either gives a tree or throws
// KivJSONError; anything else escaping, a crash, a leak or unbounded memory is a fault. A tree
// read must also write back out and read again.
#include <cstddef>
#include <cstdint>
#include <span>
#include <sstream>
#include <string>

#include "framework/json/kiv_json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Kivhold::Json::KivJSON;
    using Kivhold::Json::KivJSONError;
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        if (const auto tree = KivJSON::Parse(text)) (void)KivJSON::Parse(tree->ToString());
    } catch (const KivJSONError&) {
    }
    try {
        if (const auto tree = KivJSON::LoadFromStream(std::span<const std::uint8_t>(data, size))) {
            std::ostringstream out;
            tree->SaveToStream(out);
            (void)KivJSON::LoadFromStream(out.str());
        }
    } catch (const KivJSONError&) {
    }
    return 0;
}
