// Hostile input: very deep nesting, huge numbers, broken UTF-8, and a bounded random search
// over damaged documents for both readers. Nothing may crash; every failure is a KivJSONError.
#include <gtest/gtest.h>

#include <random>

#include "framework/json/kiv_json.h"
#include "framework/json/kiv_json_utf8.h"

using namespace Kivhold::Json;

namespace {

// Depth shared by the nesting tests. At this many levels a reader, writer or destructor that calls
// itself once per level would risk running out of stack.
constexpr int kDeep = 100000;

TEST(KivJSONBadInput, HundredThousandLevelsReadWriteAndFree) {
    const std::string text = std::string(kDeep, '[') + "1" + std::string(kDeep, ']');
    auto root = KivJSON::Parse(text);
    ASSERT_NE(root, nullptr);
    const std::string bytes = root->SaveToBytes();
    // A container costs five bytes, one for its tag and four for its child count. The innermost 1
    // also costs five, a tag and a four-byte int, so 100000 levels give 500005 bytes.
    EXPECT_EQ(bytes.size(), static_cast<std::size_t>(kDeep) * 5 + 5);
    auto back = KivJSON::LoadFromStream(bytes);
    // The walk down is a plain loop, so the test itself needs no deep stack. It ends at the leaf,
    // the first node that is not a container.
    KivJSONNode node = back;
    int depth = 0;
    while (node->IsContainer()) node = node->Get(0), ++depth;
    EXPECT_EQ(depth, kDeep);
    EXPECT_EQ(node->AsInt(), 1);
    // A level adds "[ " and " ]", four characters, and the leaf adds one more, giving 400001.
    EXPECT_EQ(root->ToString().size(), static_cast<std::size_t>(kDeep) * 4 + 1);
    // Indentation stops growing, so the indented form stays in proportion to the tree.
    const std::string indented = root->Export("");
    // With three spaces more per level all the way down, the indentation alone would come to about
    // 3 * 100000 * 100000 characters. An average of 400 per level can hold only if the growth is
    // capped.
    EXPECT_LT(indented.size(), static_cast<std::size_t>(kDeep) * 400);
    EXPECT_EQ(KivJSON::Parse(indented)->SaveToBytes(), bytes);
}

TEST(KivJSONBadInput, UnclosedDeepNestingIsAnError) {
    EXPECT_THROW(KivJSON::Parse(std::string(kDeep, '{')), KivJSONError);
    std::string bytes;
    // The explicit length 5 keeps the zero bytes, where a plain C string would stop at the first
    // one. The five bytes are an array tag and a count of 1, so the innermost array still promises
    // a child when the stream ends.
    for (int i = 0; i < kDeep; ++i) bytes += std::string("\x01\x01\x00\x00\x00", 5);
    EXPECT_THROW(KivJSON::LoadFromStream(bytes), KivJSONError);
}

TEST(KivJSONBadInput, HugeNumbersStayTextAndReadAsZero) {
    const std::string digits(5000, '9');
    // Two bare numbers far outside the range of int and double, and a quoted one with an exponent.
    // None of them may throw on a typed read; they give zero and keep their text.
    auto root = KivJSON::Parse("[ " + digits + ", -" + digits + ", \"1e400\" ]");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(root->Get(i)->AsInt(), 0);
        EXPECT_EQ(root->Get(i)->AsDouble(), 0.0);
    }
    // A text of 5000 bytes needs a length prefix of two bytes, seven bits in each: 5000 is 39 *
    // 128 + 8, stored as 0x88 0x27. The round trip therefore covers the longer prefix too.
    auto back = KivJSON::LoadFromStream(root->SaveToBytes());
    EXPECT_EQ(back->Get(0)->Value(), digits);
    EXPECT_EQ(back->ToString(), root->ToString());
}

TEST(KivJSONBadInput, BrokenUtf8BecomesReplacementCharacters) {
    struct Case {
        std::string in;
        std::string out;
    };
    // The UTF-8 bytes of U+FFFD, the replacement character.
    const std::string r = "\xEF\xBF\xBD";
    // Bad bytes are replaced one by one: the overlong C0 AF gives two marks, the encoded surrogate
    // ED A0 80 three, and F4 90 80 80, above U+10FFFF, four. The literal "a\xFF" "b" is split
    // because the hex escape would otherwise take the b as a further digit.
    const Case cases[] = {
        {"a\xFF" "b", "a" + r + "b"},         {"\xC3", r},                 {"\xC0\xAF", r + r},
        {"\xED\xA0\x80", r + r + r},          {"\xF4\x90\x80\x80", r + r + r + r},
        {"ok \xC3\xA9", "ok \xC3\xA9"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KivJSON::Parse("[ \"" + c.in + "\" ]")->Get(0)->Value(), c.out);
        std::string bytes = "\x03";
        // One byte is enough for the length because these inputs are far shorter than 128 bytes.
        bytes += static_cast<char>(c.in.size());
        bytes += c.in;
        EXPECT_EQ(KivJSON::LoadFromStream(bytes)->Value(), c.out);
    }
}

// Damages valid documents at random and feeds them to both readers. Fixed seed and count, so a
// failure repeats and the run takes the same time every time.
TEST(KivJSONBadInput, RandomDamageGivesTreesOrClearErrors) {
    // The quoted "7.5" and "True" are there for the stream form, where they get float and bool
    // tags, so the damage also reaches those typed values.
    auto sample = KivJSON::Parse(
        R"({ "content": { "names": [ "Ann", "Bob", "Zoë" ], "n": [ 1, -2, "7.5", "True" ] }, "x": { "y": [ [ ] ] } })");
    const std::string text = sample->ToString();
    const std::string bytes = sample->SaveToBytes();
    std::mt19937 random(20240611u);
    // Takes its input by value, so the edits pile up on a copy and the two source documents stay
    // valid for the next round.
    const auto damage = [&](std::string aInput) {
        const int edits = 1 + static_cast<int>(random() % 4);
        // An erase or a cut can leave nothing. The loop must then stop, because the remainder by a
        // size of zero is undefined.
        for (int e = 0; e < edits && !aInput.empty(); ++e) {
            const std::size_t at = random() % aInput.size();
            switch (random() % 4) {
                case 0: aInput[at] = static_cast<char>(random()); break;
                case 1: aInput.erase(at, 1 + random() % 8); break;
                case 2: aInput.insert(at, 1, static_cast<char>(random())); break;
                default: aInput.resize(at); break;
            }
        }
        return aInput;
    };
    int errors = 0;
    for (int round = 0; round < 20000; ++round) {
        for (const std::string* source : {&text, &bytes}) {
            const std::string input = damage(*source);
            try {
                KivJSONNode node = source == &text ? KivJSON::Parse(input) : KivJSON::LoadFromStream(input);
                // Parse answers null for text without brackets, which damage can produce. That is
                // an accepted result, not an error.
                if (!node) continue;
                // Whatever was read can be written and read again.
                const std::string again = node->SaveToBytes();
                EXPECT_TRUE(Utf8::IsValid(node->ToString()));
                KivJSON::LoadFromStream(again);
            } catch (const KivJSONError&) {
                // Just KivJSONError is caught here, so an exception of another type leaves the
                // loop and fails the test.
                ++errors;
            }
        }
    }
    // Guards the test itself: if no input out of 40000 were refused, the damage would not be
    // reaching the readers' error paths.
    EXPECT_GT(errors, 0);
}

} // namespace
