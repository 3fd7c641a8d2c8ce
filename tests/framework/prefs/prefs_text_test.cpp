/*
 * Pins how preference text turns into numbers and vectors, and back. Reading takes a point or a
 * comma as the decimal mark and gives zero for text it can't read, while writing follows the
 * current culture, so text written under a comma culture still reads back. In the vector table one
 * text goes through three readers, which shows how the same pieces fall back differently for each
 * type.
 */
#include "framework/prefs/kiv_player_prefs.h"

#include "platform/base/culture.h"

#include <gtest/gtest.h>

namespace {

using Kivhold::Prefs::KivPlayerPrefs;
using platform::Quaternion;
using platform::Vector2;
using platform::Vector3;

TEST(PrefsText, ParseFloatIsCultureIndependentAndHasNoExponent) {
    struct Case {
        const char* text;
        float value;
    };
    const Case cases[] = {
        {"1.5", 1.5f},
        {"1,5", 1.5f},
        {"  -2.25\t", -2.25f},
        {"2.25-", -2.25f},   // trailing sign
        {"+3", 3.0f},
        {"$4.5", 4.5f},
        {"-$4.5", -4.5f},
        {"4.5$", 4.5f},
        {".5", 0.5f},
        {"5.", 5.0f},
        {"1E-05", 0.0f},     // exponents do not read
        {"1e3", 0.0f},
        {"1,000.5", 0.0f},   // the comma became a second point
        {"-1-", 0.0f},
        {"+-1", 0.0f},
        {"- 1", 0.0f},
        {"$$1", 0.0f},
        {"abc", 0.0f},
        {"", 0.0f},
        {".", 0.0f},
        {"1 2", 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(KivPlayerPrefs::ParseFloat(c.text), c.value) << '"' << c.text << '"';
        // Comparing with the widened float works because the values in the table are exact in
        // binary. 0.1 is not, so it is checked apart, against a double literal.
        EXPECT_DOUBLE_EQ(KivPlayerPrefs::ParseDouble(c.text), static_cast<double>(c.value)) << '"' << c.text << '"';
    }
    EXPECT_DOUBLE_EQ(KivPlayerPrefs::ParseDouble("0,1"), 0.1);
}

TEST(PrefsText, VectorsAreWrittenInTheCurrentCulture) {
    EXPECT_EQ(KivPlayerPrefs::Vec2ToStr({1.5f, -2}), "1.5 -2");
    EXPECT_EQ(KivPlayerPrefs::Vec3ToStr({1.5f, 2, 0}), "1.5 2 0");
    EXPECT_EQ(KivPlayerPrefs::QuatToStr({0, 0.25f, 0, 1}), "0 0.25 0 1");
    // A number this small is written with an exponent, which the readers turn into 0, so the
    // component is lost on the way back.
    EXPECT_EQ(KivPlayerPrefs::Vec2ToStr({0.00001f, 1}), "1E-05 1");

    platform::ScopedCulture comma({"de-DE", ","});
    // Only the decimal mark changes; pieces stay separated by spaces, so a comma never splits a
    // vector.
    EXPECT_EQ(KivPlayerPrefs::Vec3ToStr({1.5f, 2, 0}), "1,5 2 0");
    EXPECT_EQ(KivPlayerPrefs::QuatToStr({0, 0.25f, 0, 1}), "0 0,25 0 1");
}

TEST(PrefsText, VectorTexts) {
    struct Case {
        const char* text;
        Vector2 v2;
        Vector3 v3;
        Quaternion q;
    };
    const Quaternion identity = Quaternion::identity;
    // Too few pieces give the whole fallback, a zero vector or identity, while an unreadable piece
    // zeroes only its own component. Extra pieces are ignored: "1,5 2 0 4" still reads as the
    // Vector2 (1.5, 2).
    const Case cases[] = {
        {"1.5 2 0", {1.5f, 2}, {1.5f, 2, 0}, identity},
        {"1,5 2 0 4", {1.5f, 2}, {1.5f, 2, 0}, {1.5f, 2, 0, 4}},
        {"7", {}, {}, identity},
        {"a b", {}, {}, identity},            // pieces enough, numbers not
        {"1 2", {1, 2}, {}, identity},
        {"1  2", {1, 0}, {1, 0, 2}, identity},  // two spaces: an empty piece between
        {"1E-05 3 1", {0, 3}, {0, 3, 1}, identity},
        {"", {}, {}, identity},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KivPlayerPrefs::StrToVec2(c.text), c.v2) << '"' << c.text << '"';
        EXPECT_EQ(KivPlayerPrefs::StrToVec3(c.text), c.v3) << '"' << c.text << '"';
        const Quaternion q = KivPlayerPrefs::StrToQuat(c.text);
        EXPECT_TRUE(q.x == c.q.x && q.y == c.q.y && q.z == c.q.z && q.w == c.q.w) << '"' << c.text << '"';
    }
}

} // namespace
