/*
 * Pins down the text side of the JSON library: what the parser accepts, what it drops or repairs,
 * and the exact layout of its two output forms. Parse builds a tree, ToString writes it on one
 * line and Export writes it indented. Most checks compare whole output texts, so spacing is part
 * of what is tested. Malformed brackets, quotes and escapes raise a KivJSONError, whose message
 * ParseError hands back for comparison.
 */
#include <gtest/gtest.h>

#include "framework/json/kiv_json.h"

using namespace Kivhold::Json;

namespace {

// Returns the error message, or an empty text when parsing raises nothing.
std::string ParseError(const std::string& aText) {
    try {
        KivJSON::Parse(aText);
    } catch (const KivJSONError& error) {
        return error.what();
    }
    return "";
}

TEST(KivJSONText, CompactAndIndentedForms) {
    auto root = KivJSON::Parse(R"({"name":"Ann \"A\"", "list":[1, "007", "a\nb"], "empty": []})");
    ASSERT_NE(root, nullptr);
    // Quotes depend on the text: 1 is written bare because it reads back as the same int, while
    // "007" would not and stays quoted. An empty array keeps both inner spaces.
    EXPECT_EQ(root->ToString(), R"({ "name": "Ann \"A\"", "list": [ 1, "007", "a\nb" ], "empty": [  ] })");
    // A level indents by three spaces, and the separator keeps its space, so lines end in a comma
    // and a blank before the break.
    EXPECT_EQ(root->Get("list")->Export(""), "[\n   1, \n   \"007\", \n   \"a\\nb\"\n]");
    EXPECT_EQ(root->Export(""), "{\n   \"name\": \"Ann \\\"A\\\"\", \n   \"list\": [\n      1, \n      \"007\", \n"
                                "      \"a\\nb\"\n   ], \n   \"empty\": [\n   ]\n}");
}

TEST(KivJSONText, CompactTextReadsBackAsTheSameTree) {
    // Already in the exact compact layout, so the output can be compared with the input itself.
    const std::string text = R"({ "a": [ 1, 2, { "b": "x y", "c": "tab\there" } ], "d": "\\", "n": -12 })";
    auto first = KivJSON::Parse(text);
    EXPECT_EQ(first->ToString(), text);
    EXPECT_EQ(KivJSON::Parse(first->ToString())->ToString(), text);
    EXPECT_EQ(KivJSON::Parse(first->Export(""))->ToString(), text);
}

TEST(KivJSONText, ReaderRules) {
    struct Case {
        const char* text;
        const char* compact;
    };
    // In the escape case a surrogate pair joins into one four-byte character, while a lone half
    // becomes U+FFFD. In the name case " a " is ended by a comma and keeps its spaces, and " b "
    // is ended by the closing bracket and loses them. An unknown escape such as \q leaves just its
    // letter.
    const Case cases[] = {
        {R"({ "a": "" })", "{  }"},                         // an empty quoted value disappears
        {R"([ true, 1.5, null ])", R"([ "true", "1.5", "null" ])"},  // bare literals stay whole
        {"[ 1 2 ]", "[ 12 ]"},                              // white space outside quotes is dropped
        {R"([ "\u00e9\u4e2d", "\ud83d\ude00", "\ud800" ])", "[ \"\xC3\xA9\xE4\xB8\xAD\", \"\xF0\x9F\x98\x80\", \"\xEF\xBF\xBD\" ]"},
        {R"({ " a " : 1, " b " : 2 })", R"({ " a ": 1, "b": 2 })"},  // names are trimmed at a bracket only
        {"[ \"a\\qb\" ]", R"([ "aqb" ])"},
        {"{\r\n\"a\": 1\r\n}", R"({ "a": 1 })"},
    };
    for (const Case& c : cases) {
        auto node = KivJSON::Parse(c.text);
        ASSERT_NE(node, nullptr) << c.text;
        EXPECT_EQ(node->ToString(), c.compact) << c.text;
    }
    // Text without a bracket yields null and no exception, so callers have to check the result.
    EXPECT_EQ(KivJSON::Parse("no brackets"), nullptr);
}

TEST(KivJSONText, MalformedTextNamesTheProblemAndThePlace) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Characters are counted from 1, unlike the bytes of the stream reader. The extra bracket in
    // "[ 1 ] ]" is the seventh character, and an end of text is placed one past the last, 8 for a
    // text of 7. A bad hex digit is named by its own place, but digits cut off by the end by the
    // place of the first one.
    const Case cases[] = {
        {"[ 1 ] ]", "KivJSON Parse: To many closing brackets. (character 7)"},
        {R"([ "open ])", "KivJSON Parse: Quotation marks seems to be missed up."},
        {"[ [ 1 ]", "KivJSON Parse: 1 bracket(s) are never closed; the text ends first (character 8)"},
        {R"([ "\u12" ])", "KivJSON Parse: \\u needs four hex digits (character 8)"},
        {R"([ "\u12)", "KivJSON Parse: \\u needs four hex digits, the text ends first (character 6)"},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseError(c.text), c.error) << c.text;
}

} // namespace
