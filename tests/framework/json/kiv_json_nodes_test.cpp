/*
 * Exercises the node types of the JSON tree directly: leaves, arrays, objects and the placeholders
 * that stand for missing members. A leaf holds text, and typed reads convert it on demand, with a
 * fallback value when the text does not fit. Get on a container answers a placeholder for a
 * missing entry, and a later write or typed read through that placeholder puts a real node into
 * the parent. Query looks up a path without that side effect and answers null instead.
 */
#include <gtest/gtest.h>

#include "framework/json/kiv_json.h"
#include "platform/base/culture.h"
#include "platform/storage/uuid.h"

using namespace Kivhold::Json;

namespace {

KivJSONNode Leaf(const std::string& aText) { return std::make_shared<KivJSONData>(aText); }

TEST(KivJSONNodes, TypedReadsOfLeafTexts) {
    struct Case {
        const char* text;
        int asInt;
        float asFloat;
        bool asBool;
    };
    // An int read takes whole numbers that fit: 99999999999 is above 2147483647 and gives 0,
    // though as a float it is 1e11. Float reads accept a comma as the decimal mark but not an
    // exponent, so "1e5" gives 0. Bool reads ignore case.
    const Case cases[] = {
        {"7", 7, 7.0f, false},     {"-3", -3, -3.0f, false}, {"7,5", 0, 7.5f, false},
        {"1e5", 0, 0.0f, false},   {"TRUE", 0, 0.0f, true},  {"abc", 0, 0.0f, false},
        {"99999999999", 0, 1e11f, false},
    };
    for (const Case& c : cases) {
        KivJSONData leaf(c.text);
        EXPECT_EQ(leaf.AsInt(), c.asInt) << c.text;
        EXPECT_FLOAT_EQ(leaf.AsFloat(), c.asFloat) << c.text;
        EXPECT_EQ(leaf.AsBool(), c.asBool) << c.text;
    }
}

TEST(KivJSONNodes, VectorsColoursAndTheirFallbacks) {
    KivJSONData leaf(platform::Vector3{1.5f, -2.0f, 3.0f});
    EXPECT_EQ(leaf.Value(), "1.5 -2 3");
    EXPECT_EQ(leaf.AsVector3(), (platform::Vector3{1.5f, -2.0f, 3.0f}));
    // A narrower read takes the leading pieces and ignores the rest.
    EXPECT_EQ(leaf.AsVector2(), (platform::Vector2{1.5f, -2.0f}));
    EXPECT_EQ(leaf.AsQuaternion(), platform::Quaternion::identity);  // three pieces are too few

    KivJSONData colour(platform::Color{1.0f, 0.0f, 0.2f, 1.0f});
    // Two hex digits per channel in the order red, green, blue, alpha: 0.2 * 255 is 51, which is
    // 33 in hex.
    EXPECT_EQ(colour.Value(), "FF0033FF");
    const platform::Color back = colour.AsColor();
    EXPECT_FLOAT_EQ(back.r, 1.0f);
    EXPECT_FLOAT_EQ(back.b, 0.2f);
}

TEST(KivJSONNodes, MissingMemberReadAsIntLeavesZeroInTheParent) {
    auto root = std::make_shared<KivJSONObject>();
    // Get alone adds nothing to the object. The AsInt call on the next line is what stores the
    // "0", so this check has to come first.
    EXPECT_TRUE(IsNothing(root->Get("level")));
    EXPECT_EQ(root->Get("level")->AsInt(), 0);
    ASSERT_TRUE(root->ContainsKey("level"));
    EXPECT_EQ(root->Get("level")->Value(), "0");
}

TEST(KivJSONNodes, PlaceholdersBuildTheMissingPath) {
    auto root = std::make_shared<KivJSONObject>();
    root->Get("a")->Get("b")->Value("x");   // a becomes an object holding b
    // The index 5 decides that an array is made, but not where the leaf goes: it is appended to
    // the empty array and ends up at position 0.
    root->Get("list")->Get(5)->AsInt(3);    // list becomes an array holding one leaf
    EXPECT_EQ(root->ToString(), R"({ "a": { "b": "x" }, "list": [ 3 ] })");

    // The same placeholder is kept in a variable on purpose. A second Get("once") after the first
    // write would return the stored leaf, and writing to that would change it.
    KivJSONNode placeholder = root->Get("once");
    placeholder->Value("first");
    placeholder->Value("second");  // a placeholder serves one write
    EXPECT_EQ(root->Get("once")->Value(), "first");
}

TEST(KivJSONNodes, ArrayIndexingRemovalAndKeys) {
    auto array = std::make_shared<KivJSONArray>();
    // An array has no names, so the key given here is dropped and the value is appended.
    array->Add("ignored", "a");
    array->Add(Leaf("b"));
    array->Set(7, Leaf("c"));  // out of range appends
    array->Set(0, Leaf("A"));
    EXPECT_EQ(array->ToString(), R"([ "A", "b", "c" ])");
    // Index 3 is the first one past the end. Get answers a placeholder there, while Remove below
    // answers null for a bad index.
    EXPECT_TRUE(IsNothing(array->Get(3)));
    EXPECT_FALSE(IsNothing(array->Get(2)));
    EXPECT_EQ(array->Remove(1)->Value(), "b");
    EXPECT_EQ(array->Remove(9), nullptr);
    EXPECT_EQ(array->NumChildren(), 2);
}

TEST(KivJSONNodes, ObjectMembersKeepOrderAndReplaceByName) {
    auto object = std::make_shared<KivJSONObject>();
    for (int i = 0; i < 20; ++i) object->Add("k" + std::to_string(i), std::to_string(i));  // past the index size
    // A known name replaces the value where it stands, so the count stays 20 and position 3 holds
    // the new text.
    object->Add("k3", "three");
    EXPECT_EQ(object->NumChildren(), 20);
    EXPECT_EQ(object->Get(3)->Value(), "three");
    EXPECT_EQ(object->Remove("k0")->Value(), "0");
    EXPECT_EQ(object->Get("k19")->Value(), "19");  // the index follows the removal
    // With k0 gone, k1 has moved to position 0. Setting by position swaps the value and keeps the
    // member's name.
    object->Set(0, Leaf("new"));
    EXPECT_EQ(object->Get("k1")->Value(), "new");
    // Unlike an array, an object does not append on an index out of range, since there is no name
    // to store the node under. The count stays 20 - 1 = 19.
    object->Set(50, Leaf("dropped"));
    EXPECT_EQ(object->NumChildren(), 19);
}

TEST(KivJSONNodes, UnnamedObjectMemberGetsAUniqueName) {
    auto object = std::make_shared<KivJSONObject>();
    // Adding without a name and adding with an empty one end the same way, with a generated UUID
    // as the key. Two such members therefore do not replace each other.
    object->Add(Leaf("x"));
    object->Add("", Leaf("y"));
    ASSERT_EQ(object->NumChildren(), 2);
    EXPECT_TRUE(platform::IsUuidText(object->Get(0)->Key()));
    EXPECT_NE(object->Get(0)->Key(), object->Get(1)->Key());
}

TEST(KivJSONNodes, QueryWalksKeysAndIndices) {
    auto root = KivJSON::Parse(R"({ "a": [ { "b": "found" } ] })");
    ASSERT_NE(root->Query("a.0.b"), nullptr);
    EXPECT_EQ(root->Query("a.0.b")->Value(), "found");
    EXPECT_TRUE(root->QueryCheck("a.0"));
    // Four ways to miss: an index past the end, an unknown name inside an object, an unknown name
    // at the root, and a step below a leaf.
    for (const char* missing : {"a.1.b", "a.0.c", "x", "a.0.b.c"}) EXPECT_EQ(root->Query(missing), nullptr) << missing;
    EXPECT_EQ(root->NumChildren(), 1);  // queries create nothing
}

TEST(KivJSONNodes, BaseAndPlaceholderTexts) {
    KivJSONItem base;
    EXPECT_EQ(base.ToString(), "KivJSONItem");
    // The base class has no children to stand in for, so it answers a plain null where the
    // containers answer a placeholder.
    EXPECT_EQ(base.Get("x"), nullptr);
    EXPECT_EQ(base.AsArray(), nullptr);
    auto object = std::make_shared<KivJSONObject>();
    EXPECT_EQ(object->Get("x")->ToString(), "KivJSONFactory");
    EXPECT_EQ(object->Get("x")->Export(""), "");
}

} // namespace
