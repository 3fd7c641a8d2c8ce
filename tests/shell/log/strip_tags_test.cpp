#include "shell/log/strip_tags.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// A tag runs from '<' to the next '>'; a '<' with no '>' after it is text.
TEST(StripTags, RemovesEveryTag) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"no tags", "no tags"},
        {"<b>bold</b>", "bold"},
        {"<color=#6b854a>[S]</color> ► m", "[S] ► m"},
        {"<>empty", "empty"},
        {"a <b c", "a <b c"},
        {"a > b <c> d", "a > b  d"},
        {"<a<b>c>", "c>"},
        {"<multi\nline>x", "x"},
        {"<<>>", ">"},
        {"x<", "x<"},
        {">x<y", ">x<y"},
    };
    for (const auto& [input, expected] : cases) EXPECT_EQ(shell::StripTags(input), expected) << input;
}

TEST(StripTags, CopesWithLongMessages) {
    std::string longText(200000, 'x');
    // Without a ">" nothing may be removed, however long the text is.
    longText = "<" + longText;  // an unclosed tag over the whole text
    EXPECT_EQ(shell::StripTags(longText), longText);
    EXPECT_EQ(shell::StripTags(longText + ">tail"), "tail");
}

} // namespace
