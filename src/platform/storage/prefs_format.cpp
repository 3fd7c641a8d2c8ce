/*
 * Converts preferences between JSON text and a typed map. Reading parses the text into a tree,
 * checks the document's shape, then passes each entry to a reader for its type. The JSON pointer
 * of the current value travels down with it, so a refusal names the exact place. Writing builds
 * the same tree from the map and dumps it. Exceptions nlohmann raises while reading are turned
 * into PrefsFormatError. The functions share no mutable state.
 */
#include "platform/storage/prefs_format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

using nlohmann::json;

// FormatPrefs writes this number and ReadDocument accepts no other, so raising it makes existing
// files unreadable unless the reader learns to take the old number too.
constexpr int kFormat = 1;

// Appends one key to a pointer that is already escaped. Since '/' separates steps and '~' starts
// an escape, both are replaced inside the key: "a/b" under "/entries" gives "/entries/a~1b".
std::string PointerTo(std::string_view parent, std::string_view key) {
    std::string pointer(parent);
    pointer += '/';
    for (char c : key) {
        if (c == '~') pointer += "~0";
        else if (c == '/') pointer += "~1";
        else pointer += c;
    }
    return pointer;
}

// nlohmann prefixes its messages with "[json.exception.parse_error.101] "; a person needs the rest.
std::string WithoutExceptionTag(const std::string& message) {
    if (!message.starts_with("[json.exception.")) return message;
    std::size_t end = message.find("] ");
    return end == std::string::npos ? message : message.substr(end + 2);
}

float ReadFloat(const json& value, const std::string& where) {
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        if (text == "nan") return std::numeric_limits<float>::quiet_NaN();
        if (text == "inf") return std::numeric_limits<float>::infinity();
        if (text == "-inf") return -std::numeric_limits<float>::infinity();
        throw PrefsFormatError(where, "expected a number, \"nan\", \"inf\" or \"-inf\", found \"" + text + "\"");
    }
    // Whole numbers pass too, so {"float": 1} reads as 1.0f.
    if (!value.is_number()) throw PrefsFormatError(where, std::string("expected a number, found ") + value.type_name());
    double number = value.get<double>();
    // Kept as a double so that the range is checked before narrowing; converting a double outside
    // the float range is undefined behaviour.
    constexpr double kMax = std::numeric_limits<float>::max();
    if (std::fabs(number) <= kMax) return static_cast<float>(number);
    // The shortest text of the largest float reads as a double a little above it; anything
    // below the midpoint to the next power of two still rounds to it.
    if (std::fabs(number) < kMax + std::ldexp(1.0, 103)) return static_cast<float>(std::copysign(kMax, number));
    throw PrefsFormatError(where, "out of range for a float");
}

int ReadInt(const json& value, const std::string& where) {
    if (value.is_number_integer()) {
        // nlohmann holds non-negative whole numbers as unsigned and negative ones as signed.
        // Comparing the unsigned ones as 64-bit unsigned keeps a huge value from wrapping to a
        // negative one that would pass: 2147483647 is accepted, 2147483648 refused.
        if (value.is_number_unsigned()) {
            if (value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
                return static_cast<int>(value.get<std::uint64_t>());
        } else {
            std::int64_t number = value.get<std::int64_t>();
            if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())
                return static_cast<int>(number);
        }
        throw PrefsFormatError(where, "out of range for an int");
    }
    // Whatever nlohmann holds as floating point ends here, so 1.0 is refused although its value is
    // whole.
    throw PrefsFormatError(where, std::string("expected a whole number, found ") +
                                      (value.is_number() ? "a fraction" : value.type_name()));
}

PrefValue ReadEntry(const json& entry, const std::string& where) {
    // Also guarantees that begin() below points at a member.
    if (!entry.is_object() || entry.size() != 1)
        throw PrefsFormatError(where, "expected an object with exactly one of \"int\", \"float\" or \"string\"");
    auto member = entry.begin();
    // A wrong value is reported at the member, such as "/entries/coins/int", while a wrong entry
    // shape is reported at the entry itself.
    std::string valueAt = PointerTo(where, member.key());
    if (member.key() == "int") return ReadInt(member.value(), valueAt);
    if (member.key() == "float") return ReadFloat(member.value(), valueAt);
    if (member.key() == "string") {
        if (!member.value().is_string())
            throw PrefsFormatError(valueAt, std::string("expected a string, found ") + member.value().type_name());
        return member.value().get<std::string>();
    }
    throw PrefsFormatError(valueAt, "unknown entry type; expected \"int\", \"float\" or \"string\"");
}

// The shortest decimal form of the float, handed to JSON as the double it spells, so the file
// says 0.1 rather than 0.10000000149011612. Falls back to the exact value if the two differ.
double PrettyFloat(float value) {
    // to_chars writes no terminator but strtod needs one, hence the byte held back from the buffer
    // size.
    char digits[32];
    auto result = std::to_chars(digits, digits + sizeof digits - 1, value);
    *result.ptr = '\0';
    double pretty = std::strtod(digits, nullptr);
    // This comparison also covers a locale whose decimal mark is a comma: strtod would stop at the
    // point and read "0.1" as 0, and the exact value is used instead.
    return static_cast<float>(pretty) == value ? pretty : static_cast<double>(value);
}

json WriteEntry(const PrefValue& value) {
    // nlohmann turns a braced list of name and value pairs into an object, so this is {"int": 120}
    // and not an array.
    if (const int* number = std::get_if<int>(&value)) return json{{"int", *number}};
    if (const std::string* text = std::get_if<std::string>(&value)) return json{{"string", *text}};
    // Float is the only alternative left. A new one added to PrefValue needs its own branch above,
    // or std::get throws here.
    float number = std::get<float>(value);
    // nlohmann would dump a non-finite number as null, which ReadFloat refuses, so these go out as
    // the strings it recognises.
    if (std::isnan(number)) return json{{"float", "nan"}};
    if (std::isinf(number)) return json{{"float", number > 0 ? "inf" : "-inf"}};
    return json{{"float", PrettyFloat(number)}};
}

// The document checked against the layout above.
PrefEntries ReadDocument(const json& document) {
    if (!document.is_object()) throw PrefsFormatError("", std::string("expected a JSON object, found ") + document.type_name());

    // Runs before the lookups, so a misspelt "entires" is reported as an unknown field rather than
    // as missing entries.
    for (const auto& [key, value] : document.items())
        if (key != "format" && key != "entries") throw PrefsFormatError(PointerTo("", key), "unknown field");

    auto format = document.find("format");
    if (format == document.end()) throw PrefsFormatError("/format", "missing");
    // The type test comes first because get would throw nlohmann's own exception on a string or an
    // object.
    if (!format->is_number_integer() || format->get<std::int64_t>() != kFormat)
        throw PrefsFormatError("/format", "unsupported format " + format->dump() + "; this build reads " + std::to_string(kFormat));

    auto entries = document.find("entries");
    if (entries == document.end()) throw PrefsFormatError("/entries", "missing");
    if (!entries->is_object()) throw PrefsFormatError("/entries", std::string("expected an object, found ") + entries->type_name());

    PrefEntries result;
    // The first bad entry throws, so a partly read map is never returned. Keys cannot collide
    // here, since the parsed object already holds one value per key.
    for (const auto& [key, entry] : entries->items()) result.emplace(key, ReadEntry(entry, PointerTo("/entries", key)));
    return result;
}

// Accepts every event and remembers the byte at which the parser gave up.
class FailureOffset : public json::json_sax_t {
public:
    std::size_t offset = 0;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    // Called for syntax errors and also for numbers too large for a double. Returning false makes
    // sax_parse report failure.
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
        offset = position;
        return false;
    }
};

// " at line L, column C" of where parsing stops, or nothing when it does not.
std::string FailurePlace(std::string_view text) {
    // Parses the text a second time without building a tree; ParsePrefs pays for this only once a
    // read has failed.
    FailureOffset failure;
    if (json::sax_parse(text, &failure)) return {};
    std::size_t line = 1;
    std::size_t column = 1;
    // The second bound keeps the loop inside the text if the parser's count runs past its end.
    // Columns count bytes, so a two-byte character advances the column by two.
    for (std::size_t i = 0; i < failure.offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return " at line " + std::to_string(line) + ", column " + std::to_string(column);
}

} // namespace

// The base class is initialised before where_, so the message is built from where before it is
// moved away.
PrefsFormatError::PrefsFormatError(std::string where, const std::string& problem)
    : std::runtime_error(where.empty() ? problem : where + ": " + problem), where_(std::move(where)) {}

PrefEntries ParsePrefs(std::string_view text) {
    json document;
    try {
        document = json::parse(text);
    } catch (const json::parse_error& error) {
        // parse_error derives from json::exception, so its handler must stay first. Its message
        // already gives line and column, so no place is added.
        throw PrefsFormatError("", "not valid JSON: " + WithoutExceptionTag(error.what()));
    } catch (const json::exception& error) {
        // A number beyond a double (out_of_range.406) is syntax nlohmann cannot hold; its message
        // has no place, so the place is looked up.
        throw PrefsFormatError("", "cannot be read: " + WithoutExceptionTag(error.what()) + FailurePlace(text));
    }
    try {
        // PrefsFormatError is not a json::exception, so the errors ReadDocument raises pass the
        // handler below with their pointer intact.
        return ReadDocument(document);
    } catch (const json::exception& error) {
        // The checks above leave nlohmann nothing to refuse; should one slip through it is still a
        // damaged file, not a crash.
        throw PrefsFormatError("", WithoutExceptionTag(error.what()));
    }
}

std::string FormatPrefs(const PrefEntries& entries) {
    json document = json::object();
    document["format"] = kFormat;
    // The reference points into document, so the loop fills it in place. Assigning an empty object
    // first makes an empty map come out as {} rather than null, which ReadDocument would refuse.
    json& written = document["entries"] = json::object();
    for (const auto& [key, value] : entries) written[key] = WriteEntry(value);
    // dump throws json::type_error on a string that is not valid UTF-8, and nothing here catches
    // it, so keys and texts must have passed IsValidUtf8 before they get here.
    return document.dump(2) + "\n";
}

bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        // char may be signed, in which case bytes from 0x80 up would be negative and miss the
        // range tests below.
        auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
        unsigned char lead = byte(i);
        std::size_t length;
        char32_t code;
        if (lead < 0x80) { ++i; continue; }
        // The lead byte gives the length and the top bits of the code. 0x80 to 0xBF only continue
        // a sequence, 0xC0 and 0xC1 could only start overlong forms, and 0xF5 upwards would pass
        // U+10FFFF.
        if (lead >= 0xC2 && lead <= 0xDF) { length = 2; code = lead & 0x1F; }
        else if (lead >= 0xE0 && lead <= 0xEF) { length = 3; code = lead & 0x0F; }
        else if (lead >= 0xF0 && lead <= 0xF4) { length = 4; code = lead & 0x07; }
        else return false;
        // A sequence cut off by the end of the text is refused before its missing bytes are read.
        if (i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((byte(i + k) & 0xC0) != 0x80) return false;
            // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC, the
            // euro sign.
            code = (code << 6) | (byte(i + k) & 0x3F);
        }
        // Overlong forms, UTF-16 surrogates and values past U+10FFFF are not UTF-8.
        if ((length == 3 && code < 0x800) || (length == 4 && code < 0x10000) || code > 0x10FFFF ||
            (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

} // namespace platform
