/*
 * Checks the text form of stored preferences from both sides. FormatPrefs turns a PrefEntries map
 * into JSON and ParsePrefs turns such text back into a map, or throws a PrefsFormatError that
 * carries a place and a message. The tests fix the exact output first, then feed it back through
 * the parser, then try text that FormatPrefs would not write itself, both acceptable and broken.
 * The UTF-8 check is tested on its own at the end. No test depends on another.
 */
#include "platform/storage/prefs_format.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using platform::FormatPrefs;
using platform::ParsePrefs;
using platform::PrefEntries;
using platform::PrefsFormatError;

TEST(PrefsFormat, WritesSortedPrettyJsonWithTypedEntries) {
    // The C++ type of the value picks the tag: 1.0f becomes "float": 1.0 and 1 becomes "int": 1.
    // The keys are given out of order on purpose, so the output shows the sorting.
    PrefEntries entries{{"volume", 1.0f}, {"coins", 1}, {"name", std::string("Ann")}};
    // The whole text is compared, so indentation, key order and the final newline are part of the
    // format; changing any of them breaks this test.
    EXPECT_EQ(FormatPrefs(entries),
              "{\n"
              "  \"entries\": {\n"
              "    \"coins\": {\n      \"int\": 1\n    },\n"
              "    \"name\": {\n      \"string\": \"Ann\"\n    },\n"
              "    \"volume\": {\n      \"float\": 1.0\n    }\n"
              "  },\n"
              "  \"format\": 1\n"
              "}\n");
}

TEST(PrefsFormat, ValuesSurviveARoundTrip) {
    const float kMax = std::numeric_limits<float>::max();
    const float kTiny = std::numeric_limits<float>::denorm_min();
    // "int one" and "float one" hold equal numbers, so only the type tag keeps them apart. The
    // infinities have no JSON number form, and "a/b~c" holds both characters that a JSON Pointer
    // escapes, which must not alter the key itself.
    PrefEntries entries{
        {"int one", 1},
        {"float one", 1.0f},
        {"int min", std::numeric_limits<int>::min()},
        {"int max", std::numeric_limits<int>::max()},
        {"tenth", 0.1f},
        {"third", 1.0f / 3.0f},
        {"float max", kMax},
        {"float tiny", -kTiny},
        {"negative zero", -0.0f},
        {"inf", std::numeric_limits<float>::infinity()},
        {"minus inf", -std::numeric_limits<float>::infinity()},
        {"empty", std::string()},
        {"", std::string("empty key")},
        {"text", std::string("quote \" slash \\ newline \n tab \t \u2605 \u0421")},
        {"a/b~c", 7},
    };
    PrefEntries back = ParsePrefs(FormatPrefs(entries));
    EXPECT_EQ(back, entries);
    // -0.0f == 0.0f is true, so the map comparison above would pass even if the sign were lost.
    EXPECT_TRUE(std::signbit(std::get<float>(back.at("negative zero"))));

    // NaN is unequal to itself and would make the map comparison fail, so it gets its own round
    // trip.
    PrefEntries nan{{"nan", std::numeric_limits<float>::quiet_NaN()}};
    EXPECT_TRUE(std::isnan(std::get<float>(ParsePrefs(FormatPrefs(nan)).at("nan"))));
}

TEST(PrefsFormat, FloatsAreWrittenWithTheFewestDigits) {
    std::string text = FormatPrefs({{"f", 0.1f}});
    // 0.1f widened to a double prints as 0.10000000149011612. The newline right after 0.1 proves
    // that no further digits follow.
    EXPECT_THAT(text, testing::HasSubstr("\"float\": 0.1\n"));
}

TEST(PrefsFormat, AcceptsHandEditedVariants) {
    // Starts with a UTF-8 byte order mark, has no whitespace and puts "format" first. A float may
    // also be written as a whole number or with an exponent: 2 reads as 2.0f and 1e3 as 1000.0f.
    PrefEntries entries = ParsePrefs("\xEF\xBB\xBF{\"format\":1,\"entries\":{\"f\":{\"float\":2},\"e\":{\"float\":1e3}}}");
    EXPECT_EQ(entries, (PrefEntries{{"f", 2.0f}, {"e", 1000.0f}}));
    EXPECT_TRUE(ParsePrefs(R"({"entries": {}, "format": 1})").empty());
}

TEST(PrefsFormat, BadDocumentsNameThePlace) {
    struct Case {
        std::string text;
        // A JSON Pointer, compared exactly. It is empty when the fault concerns the document as a
        // whole, and a "/" inside a key appears as "~1", so key "a/b" gives /entries/a~1b.
        std::string where;
        // Only a part of the message, so the wording around it may change.
        std::string problem;
    };
    // Several numbers sit just past a limit. 2147483648 is one above the largest int; 1e39 fits a
    // double but not a float, so it still gets a place, unlike 1e400. 18446744073709551617 is 2^64
    // + 1, which would wrap to the supported format 1 in 64 bits. 1e10 is whole in value, yet its
    // exponent form counts as a fraction. The 100000 nested arrays must end in an ordinary error,
    // not exhaust the stack.
    const Case cases[] = {
        {"", "", "not valid JSON"},
        {"{\"format\": 1, \"entries\": {", "", "not valid JSON"},
        {"[]", "", "expected a JSON object, found array"},
        {R"({"entries": {}})", "/format", "missing"},
        {R"({"format": 2, "entries": {}})", "/format", "unsupported format 2"},
        {R"({"format": "1", "entries": {}})", "/format", "unsupported format"},
        {R"({"format": 1})", "/entries", "missing"},
        {R"({"format": 1, "entries": []})", "/entries", "expected an object"},
        {R"({"format": 1, "entries": {}, "extra": 0})", "/extra", "unknown field"},
        {R"({"format": 1, "entries": {"k": 5}})", "/entries/k", "exactly one of"},
        {R"({"format": 1, "entries": {"k": {}}})", "/entries/k", "exactly one of"},
        {R"({"format": 1, "entries": {"k": {"int": 1, "float": 1}}})", "/entries/k", "exactly one of"},
        {R"({"format": 1, "entries": {"k": {"bool": true}}})", "/entries/k/bool", "unknown entry type"},
        {R"({"format": 1, "entries": {"k": {"int": 1.5}}})", "/entries/k/int", "expected a whole number, found a fraction"},
        {R"({"format": 1, "entries": {"k": {"int": "1"}}})", "/entries/k/int", "expected a whole number, found string"},
        {R"({"format": 1, "entries": {"k": {"int": 2147483648}}})", "/entries/k/int", "out of range"},
        {R"({"format": 1, "entries": {"k": {"int": -2147483649}}})", "/entries/k/int", "out of range"},
        {R"({"format": 1, "entries": {"k": {"float": 1e39}}})", "/entries/k/float", "out of range"},
        {R"({"format": 1, "entries": {"k": {"float": "1.5"}}})", "/entries/k/float", "expected a number"},
        {R"({"format": 1, "entries": {"k": {"float": null}}})", "/entries/k/float", "expected a number, found null"},
        {R"({"format": 1, "entries": {"k": {"string": 3}}})", "/entries/k/string", "expected a string, found number"},
        {R"({"format": 1, "entries": {"a/b": {"string": 3}}})", "/entries/a~1b/string", "expected a string"},
        {"{\"format\": 1, \"entries\": {\"k\": {\"string\": \"\xff\"}}}", "", "not valid JSON"},
        // Numbers beyond a double are refused by the JSON reader itself, wherever they stand.
        {"{\"format\": 1,\n \"entries\": {\"k\": {\"float\": 1e400}}}", "", "number overflow parsing '1e400' at line 2"},
        {R"({"format": 1, "entries": {"k": {"int": -1e400}}})", "", "number overflow parsing '-1e400' at line 1"},
        {R"({"format": 1e400, "entries": {}})", "", "number overflow"},
        {R"({"format": 18446744073709551617, "entries": {}})", "/format", "unsupported format"},
        {R"({"format": 18446744073709551615, "entries": {}})", "/format", "unsupported format"},
        {R"({"format": 1, "entries": {"k": {"int": 18446744073709551615}}})", "/entries/k/int", "out of range"},
        {R"({"format": 1, "entries": {"k": {"int": 1e10}}})", "/entries/k/int", "found a fraction"},
        {"{\"format\": 1, \"entries\": {\"k\": {\"int\": " + std::string(100000, '[') + std::string(100000, ']') + "}}}",
         "/entries/k/int", "expected a whole number, found array"},
    };
    for (const Case& c : cases) {
        try {
            ParsePrefs(c.text);
            // Reached only if nothing was thrown. The failure is not fatal, so the remaining cases
            // still run.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const PrefsFormatError& error) {
            EXPECT_EQ(error.Where(), c.where) << c.text;
            EXPECT_THAT(error.what(), testing::HasSubstr(c.problem)) << c.text;
        }
    }
}

TEST(PrefsFormat, Utf8Check) {
    struct Case {
        std::string text;
        bool valid;
    };
    // The third case holds sequences of two, three and four bytes. The last one decodes to
    // U+110000, the first value past the Unicode range.
    const Case cases[] = {
        {"", true},
        {"plain", true},
        {"\u00e9\u2605\U0001F600", true},
        {"\xff", false},
        {"\xc3", false},               // cut short
        {"\xc3\x28", false},           // bad continuation
        {"\xc0\xaf", false},           // overlong '/'
        {"\xe0\x80\xaf", false},       // overlong '/'
        {"\xed\xa0\x80", false},       // a UTF-16 surrogate
        {"\xf4\x90\x80\x80", false},   // past U+10FFFF
    };
    // PrintToString escapes the bytes, so a failing invalid string stays readable in the log.
    for (const Case& c : cases) EXPECT_EQ(platform::IsValidUtf8(c.text), c.valid) << testing::PrintToString(c.text);
}

} // namespace
