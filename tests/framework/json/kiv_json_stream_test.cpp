/*
 * Checks the binary form of JSON trees, from single tag bytes up to Base64 and files. A node is a
 * tag followed by its payload: containers carry a four-byte count and then their children, with a
 * length-prefixed name before the child in an object. Bytes builds such streams by hand, so the
 * reader is tested apart from the writer, and StreamError turns a failed load into its message.
 * Other tests go from text to tree to bytes and back, and compare the trees by their compact text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "framework/json/kiv_json.h"
#include "platform/base/culture.h"

using namespace Kivhold::Json;

namespace {

// A hand-made stream: bytes and strings the way the platform's stream writer puts them.
struct Bytes {
    std::string out;
    // The comma operator yields the object after the append, which lets calls be chained in stream
    // order.
    Bytes& Tag(int aTag) { return out += static_cast<char>(aTag), *this; }
    // Appends the four bytes as they lie in memory, which on a little-endian machine is the low
    // byte first, as the stream has them.
    Bytes& Int(std::int32_t aValue) { return out.append(reinterpret_cast<const char*>(&aValue), 4), *this; }
    Bytes& Str(const std::string& aText) {
        // A single length byte covers texts up to 127 bytes. From 128 on the top bit would mean
        // that another length byte follows.
        out += static_cast<char>(aText.size());
        return out += aText, *this;
    }
};

// Returns the message of the failed load, or an empty text if the load succeeds. No expected
// message is empty, so an unexpected success shows up as a mismatch.
std::string StreamError(const std::string& aBytes) {
    try {
        KivJSON::LoadFromStream(aBytes);
    } catch (const KivJSONError& error) {
        return error.what();
    }
    return "";
}

TEST(KivJSONStream, NameListShapeReadsBack) {
    Bytes b;
    // Tag 2 opens an object, 1 an array and 3 a text leaf. Read in order: an object with one
    // member "content", holding an object with one member "names", holding an array of two texts.
    b.Tag(2).Int(1).Str("content").Tag(2).Int(1).Str("names").Tag(1).Int(2).Tag(3).Str("Ann").Tag(3).Str("Bob");
    auto root = KivJSON::LoadFromStream(b.out);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->ToString(), R"({ "content": { "names": [ "Ann", "Bob" ] } })");
    EXPECT_EQ(root->SaveToBytes(), b.out);
}

TEST(KivJSONStream, LeafTagFollowsWhichTypedFormReproducesTheText) {
    struct Case {
        const char* text;
        KivJSONBinaryTag tag;
    };
    // A typed form is chosen only if writing it out gives the same text again. "007" as an int
    // would come back as "7", so it stays text, as does "true", because bools are written "True".
    // "0.1234567891" has more digits than a float can hold and needs a double.
    const Case cases[] = {
        {"7", KivJSONBinaryTag::IntValue},     {"-40", KivJSONBinaryTag::IntValue},
        {"7.5", KivJSONBinaryTag::FloatValue}, {"0.1234567891", KivJSONBinaryTag::DoubleValue},
        {"007", KivJSONBinaryTag::Value},      {"true", KivJSONBinaryTag::Value},
        {"True", KivJSONBinaryTag::BoolValue}, {"", KivJSONBinaryTag::Value},
        {"7,5", KivJSONBinaryTag::Value},
    };
    for (const Case& c : cases) EXPECT_EQ(KivJSONData(c.text).StreamTag(), c.tag) << c.text;

    // Sets a decimal comma until the end of the test, and the two results swap: now "7,5"
    // reproduces itself as a float and "7.5" does not.
    platform::ScopedCulture comma(platform::Culture{"de-DE", ","});
    EXPECT_EQ(KivJSONData("7,5").StreamTag(), KivJSONBinaryTag::FloatValue);
    EXPECT_EQ(KivJSONData("7.5").StreamTag(), KivJSONBinaryTag::Value);
}

TEST(KivJSONStream, TypedLeavesReadBackThroughTheirSetters) {
    auto root = KivJSON::Parse(R"([ "7", "7.5", "True", "x", "0.1234567891" ])");
    auto back = KivJSON::LoadFromStream(root->SaveToBytes());
    EXPECT_EQ(back->Get(0)->Value(), "7");
    EXPECT_EQ(back->Get(1)->Value(), "7.5");
    EXPECT_EQ(back->Get(2)->Value(), "True");
    // Compared as a number and not as text, because this leaf travels as a double.
    EXPECT_DOUBLE_EQ(back->Get(4)->AsDouble(), 0.1234567891);
}

TEST(KivJSONStream, BadStreamsNameTheProblemAndTheByte) {
    struct Case {
        std::string bytes;
        const char* error;
    };
    // Bytes are counted from 0. In the second case the tag and count fill bytes 0 to 4 and the int
    // tag is byte 5, so the missing value starts at byte 6. The count of two billion must fail at
    // the first absent child, not be trusted for memory up front. The two raw lengths decode to
    // 4294967295, which does not fit an int, and to 268435455, which is a valid length with no
    // text behind it.
    const Case cases[] = {
        {Bytes().Tag(9).out, "KivJSON Deserialize: Unknown tag 9 (byte 0)"},
        {Bytes().Tag(1).Int(3).Tag(4).out, "KivJSON Deserialize: the stream ends at byte 6, inside an int value that starts at byte 6"},
        {Bytes().Tag(1).Int(2000000000).Tag(3).Str("a").out, "KivJSON Deserialize: the stream ends at byte 8, inside a node that starts at byte 8"},
        {Bytes().Tag(2).Int(-1).out, "KivJSON Deserialize: negative count -1 at byte 1"},
        {"\x03\xff\xff\xff\xff\x0f", "KivJSON Deserialize: bad string length at byte 1"},
        {"\x03\xff\xff\xff\x7f", "KivJSON Deserialize: the stream ends at byte 5, inside a text value that starts at byte 5"},
        {"", "KivJSON Deserialize: the stream ends at byte 0, inside a node that starts at byte 0"},
        {Bytes().Tag(2).Int(1).out, "KivJSON Deserialize: the stream ends at byte 5, inside a member name that starts at byte 5"},
    };
    for (const Case& c : cases) EXPECT_EQ(StreamError(c.bytes), c.error);
}

// Names are copied from the stream's bytes straight into their members: broken ones are
// repaired, a repeated one replaces the member in place, long ones (past the short-string
// buffer) and long texts come through whole, an empty one gets a generated name.
TEST(KivJSONStream, MemberNamesAreCopiedRepairedAndDeduplicated) {
    const std::string r = "\xEF\xBF\xBD";
    const std::string longName(40, 'n');
    const std::string longText(100, 't');  // the helper writes one length byte
    Bytes b;
    // Five members are announced but four remain, because the second "dup" takes the place of the
    // first.
    b.Tag(2).Int(5);
    b.Str("a\xFF").Tag(4).Int(1);
    b.Str("dup").Tag(4).Int(2);
    b.Str(longName).Tag(3).Str(longText);
    b.Str("dup").Tag(3).Str("again");
    // Tag 6 is a bool. The second Tag call writes its payload, the single byte 1 for true.
    b.Str("").Tag(6).Tag(1);
    auto root = KivJSON::LoadFromStream(b.out);
    ASSERT_EQ(root->NumChildren(), 4);
    EXPECT_EQ(root->Get(0)->Key(), "a" + r);
    EXPECT_EQ(root->Get(1)->Key(), "dup");
    EXPECT_EQ(root->Get(1)->Value(), "again");
    EXPECT_EQ(root->Get(2)->Key(), longName);
    EXPECT_EQ(root->Get(longName)->Value(), longText);
    // The length of a UUID in its usual form, 32 hex digits and four hyphens.
    EXPECT_EQ(root->Get(3)->Key().size(), 36u);
    EXPECT_TRUE(root->Get(3)->AsBool());
}

// Freeing a tree takes apart only what it alone holds: a subtree kept elsewhere stays whole.
TEST(KivJSONStream, SubtreeKeptElsewhereOutlivesItsTree) {
    // Goes through the stream so that the nodes come from the binary reader and not from the text
    // parser.
    auto root = KivJSON::LoadFromStream(KivJSON::Parse(R"({ "a": { "b": [ [ 1, "x" ], { "c": 2 } ] }, "d": [ 3 ] })")->SaveToBytes());
    KivJSONNode kept = root->Get("a")->Get("b");
    KivJSONNode leaf = root->Get("d")->Get(0);
    // Drops the root while two of its descendants are still held. The containers above them may
    // go, but the array under "b" must keep its children and the leaf its text.
    root.reset();
    EXPECT_EQ(kept->ToString(), R"([ [ 1, "x" ], { "c": 2 } ])");
    EXPECT_EQ(leaf->AsInt(), 3);
}

TEST(KivJSONStream, Base64AndFiles) {
    auto root = KivJSON::Parse(R"({ "a": [ 1, "two" ], "b": "True" })");
    const std::string base64 = root->SaveToBase64();
    EXPECT_EQ(KivJSON::LoadFromBase64(base64)->ToString(), root->ToString());
    // The asterisk is not in the Base64 alphabet, so decoding fails, and that too is reported as a
    // KivJSONError.
    EXPECT_THROW(KivJSON::LoadFromBase64("AQ*A"), KivJSONError);

    // The process id keeps runs in parallel processes out of each other's files.
    const auto folder = std::filesystem::temp_directory_path() / ("kivjson_" + std::to_string(::getpid()));
    // Neither the folder nor "deep" exists yet; saving has to create the whole path.
    root->SaveToFileAsStream((folder / "deep/tree.bytes").string());
    root->SaveToFileAsText((folder / "deep/tree.json").string());
    EXPECT_EQ(KivJSON::LoadFromFileAsStream((folder / "deep/tree.bytes").string())->ToString(), root->ToString());
    EXPECT_EQ(KivJSON::LoadFromFileAsText((folder / "deep/tree.json").string())->ToString(), root->ToString());

    const std::string missing = (folder / "none.json").string();
    try {
        KivJSON::LoadFromFileAsText(missing);
        ADD_FAILURE();
    } catch (const KivJSONError& error) {
        EXPECT_EQ(std::string(error.what()), "KivJSONItem LoadFromTextFile: File `" + missing + "` not found.");
    }
    // The unnamed stream is destroyed at the end of this statement, which closes the file, so the
    // byte is on disk before the load below. The folder exists thanks to the saves above.
    std::ofstream(folder / "bad.bytes", std::ios::binary) << "\x09";
    try {
        KivJSON::LoadFromFileAsStream((folder / "bad.bytes").string());
        ADD_FAILURE();
    } catch (const KivJSONError& error) {
        // The file loader puts the path in front of the stream reader's own message.
        EXPECT_EQ(std::string(error.what()), (folder / "bad.bytes").string() + ": KivJSON Deserialize: Unknown tag 9 (byte 0)");
    }
    std::filesystem::remove_all(folder);
}

} // namespace
