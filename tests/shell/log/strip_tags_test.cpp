/*
 * Compares the tag stripper with the regular expression that defines a tag, then tries it on very
 * long text.
 */
#include "shell/log/strip_tags.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

// A tag runs from the first "<" to the next ">", so "<a<b>c>" leaves "c>" and "<<>>" leaves ">".
TEST(StripTags, MatchesTheTagPattern) {
    const std::regex pattern("<[^>]*>", std::regex::ECMAScript | std::regex::multiline);
    const char* inputs[] = {
        "",
        "no tags",
        "<b>bold</b>",
        "<color=#6b854a>[S]</color> ► m",
        "<>empty",
        "a <b c",
        "a > b <c> d",
        "<a<b>c>",
        "<multi\nline>x",
        "<<>>",
        "x<",
        ">x<y",
    };
    for (const char* input : inputs)
        EXPECT_EQ(shell::StripTags(input), std::regex_replace(input, pattern, "")) << input;
}

TEST(StripTags, CopesWithLongMessages) {
    std::string longText(200000, 'x');
    // Without a ">" nothing may be removed, however long the text is.
    longText = "<" + longText;  // an unclosed tag over the whole text
    EXPECT_EQ(shell::StripTags(longText), longText);
    EXPECT_EQ(shell::StripTags(longText + ">tail"), "tail");
}

} // namespace
