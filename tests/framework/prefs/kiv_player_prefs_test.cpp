/*
 * Checks how marked record fields travel to a preference store and back. The record types list
 * their fields through a static PlayerPrefsFields, Serialize writes one entry for each supported
 * field, and Deserialize fills a record from the entries it finds. The tests read the raw entries
 * as well as the records, because the stored kinds and texts must keep their form for saved data
 * to stay readable. Each test works on the store of its own TempPrefs, and reopening it after a
 * Save stands for a restart of the program.
 */
#include "framework/prefs/kiv_player_prefs.h"

#include "framework/prefs/temp_prefs.h"
#include "platform/base/culture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

namespace prefs_records {

using Kivhold::Prefs::PlayerPrefs;

enum class Difficulty { Easy, Normal, Hard };

// The unnamed parameter only selects the overload by type. The names listed are the stored texts,
// so Difficulty::Easy is saved as Easy, and renaming one would leave older entries unknown.
constexpr auto KivEnumMembers(Difficulty) {
    using Kivhold::Utils::KivEnumMember;
    return std::array{KivEnumMember<Difficulty>{Difficulty::Easy, "Easy"},
                      KivEnumMember<Difficulty>{Difficulty::Normal, "Normal"},
                      KivEnumMember<Difficulty>{Difficulty::Hard, "Hard"}};
}

struct BaseRecord {
    int level = 3;
    static constexpr auto PlayerPrefsFields() { return std::tuple{PlayerPrefs("level", &BaseRecord::level)}; }
};

// The defaults are mostly unlike the zero value of their type, so a test can tell a field that
// kept its default from one that was reset. The score does not fit in 32 bits, which would expose
// a narrowing conversion.
struct Record : BaseRecord {
    std::string name = "Ann";
    float volume = 0.5f;
    std::int64_t score = 1234567890123;
    bool sounds = true;
    platform::Vector2 anchor{1, 2};
    platform::Vector3 position{1.5f, 2, 0};
    platform::Quaternion rotation{0, 0, 0, 1};
    platform::Color tint{1, 0.5f, 0, 0.25f};
    Difficulty difficulty = Difficulty::Hard;
    std::vector<std::string> tags{"a", "b"};
    std::vector<float> weights{0.5f, 2};
    std::vector<int> counts{1, 2, 3};
    double ratio = 7;  // marked, but doubles have no row
    int unmarked = 9;

    // The base list has to be joined in by hand, because this function hides the one in
    // BaseRecord. Without the tuple_cat, level would be neither saved nor loaded for a Record. The
    // order here is also the order in which fields are read.
    static constexpr auto PlayerPrefsFields() {
        return std::tuple_cat(BaseRecord::PlayerPrefsFields(),
                              std::tuple{PlayerPrefs("name", &Record::name), PlayerPrefs("volume", &Record::volume),
                                         PlayerPrefs("score", &Record::score), PlayerPrefs("sounds", &Record::sounds),
                                         PlayerPrefs("anchor", &Record::anchor), PlayerPrefs("position", &Record::position),
                                         PlayerPrefs("rotation", &Record::rotation), PlayerPrefs("tint", &Record::tint),
                                         PlayerPrefs("difficulty", &Record::difficulty), PlayerPrefs("tags", &Record::tags),
                                         PlayerPrefs("weights", &Record::weights), PlayerPrefs("counts", &Record::counts),
                                         PlayerPrefs("ratio", &Record::ratio)});
    }
};

// Has no PlayerPrefsFields, so nothing in it takes part in saving or loading.
struct Unmarked {
    int coins = 5;
};

} // namespace prefs_records

namespace {

using Kivhold::Prefs::KivPlayerPrefs;
using prefs_records::Difficulty;
using prefs_records::Record;

// Compares the components exactly. A quaternion and its negation describe the same rotation but
// count as different here, which suits a check of stored numbers.
bool SameRotation(platform::Quaternion a, platform::Quaternion b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

// Covers the unsupported ratio and the unmarked field too, so a read that touched either of them
// would fail.
void ExpectSame(const Record& actual, const Record& expected) {
    EXPECT_EQ(actual.level, expected.level);
    EXPECT_EQ(actual.name, expected.name);
    EXPECT_EQ(actual.volume, expected.volume);
    EXPECT_EQ(actual.score, expected.score);
    EXPECT_EQ(actual.sounds, expected.sounds);
    EXPECT_EQ(actual.anchor, expected.anchor);
    EXPECT_EQ(actual.position, expected.position);
    EXPECT_TRUE(SameRotation(actual.rotation, expected.rotation));
    EXPECT_EQ(actual.tint, expected.tint);
    EXPECT_EQ(actual.difficulty, expected.difficulty);
    EXPECT_EQ(actual.tags, expected.tags);
    EXPECT_EQ(actual.weights, expected.weights);
    EXPECT_EQ(actual.counts, expected.counts);
    EXPECT_EQ(actual.ratio, expected.ratio);
    EXPECT_EQ(actual.unmarked, expected.unmarked);
}

class KivPlayerPrefsTest : public testing::Test {
protected:
    // Asks prefs on each call, so no test keeps a reference to the store from before a Reopen.
    platform::Preferences& Store() { return prefs.Store(); }
    prefs_test::TempPrefs prefs;
};

// Changes each field that can be stored and leaves ratio and unmarked alone. The values probe the
// text forms: the name contains the separator used between tags, one tag is empty, counts has no
// elements, the rotation is not of unit length, and 128 / 255 is a colour value that a byte holds
// exactly.
Record Changed() {
    Record r;
    r.level = 12;
    r.name = "Bob|Cat";
    r.volume = 0.75f;
    r.score = -9000000000;
    r.sounds = false;
    r.anchor = {-3, 0.25f};
    r.position = {4, 5, 6.5f};
    r.rotation = {0, 0.5f, 0, 0.5f};
    r.tint = {0, 1, 128 / 255.0f, 1};
    r.difficulty = Difficulty::Easy;
    r.tags = {"x", "", "z"};
    r.weights = {1.25f};
    r.counts = {};
    return r;
}

TEST_F(KivPlayerPrefsTest, EntriesHaveTheirKindsAndTextsAndSurviveARestart) {
    const Record written = Changed();
    KivPlayerPrefs::Serialize<Record>(written, Store());
    Store().Save();
    prefs.Reopen();

    EXPECT_EQ(Store().GetInt("level", -1), 12);
    EXPECT_EQ(Store().GetFloat("volume", -1), 0.75f);
    EXPECT_EQ(Store().GetInt("sounds", -1), 0);
    struct Text {
        const char* key;
        const char* stored;
    };
    // Tags are joined with a bar, so x, an empty piece and z become x||z. The tint becomes one
    // byte per channel in hex: 0 is 00, 1 is FF and 128 / 255 is 80. A bar within the plain name
    // is stored as it is.
    const Text texts[] = {
        {"name", "Bob|Cat"}, {"score", "-9000000000"}, {"anchor", "-3 0.25"}, {"position", "4 5 6.5"},
        {"rotation", "0 0.5 0 0.5"}, {"tint", "00FF80"}, {"difficulty", "Easy"}, {"tags", "x||z"},
        {"weights", "1.25"}, {"counts", ""},
    };
    // The fallback text makes a missing key differ from an empty one. That matters for counts,
    // whose empty list must be stored as an entry with empty text.
    for (const Text& t : texts) EXPECT_EQ(Store().GetString(t.key, "(absent)"), t.stored) << t.key;
    EXPECT_FALSE(Store().HasKey("ratio"));
    EXPECT_FALSE(Store().HasKey("unmarked"));

    Record read;
    KivPlayerPrefs::Deserialize<Record>(read, Store());
    Record expected = written;
    expected.ratio = 7;
    expected.unmarked = 9;
    expected.tint.a = 0.25f;  // alpha is not stored: the reading record's own stays
    ExpectSame(read, expected);
}

// The three lists are emptied on both sides, so this test makes no claim about a filled list whose
// entry is absent. The other fields must come back with their defaults, and the final check shows
// that reading writes nothing to the store.
TEST_F(KivPlayerPrefsTest, AnEmptyStoreLeavesTheConstructorsValues) {
    Record read;
    read.counts = {};
    read.tags = {};
    read.weights = {};
    KivPlayerPrefs::Deserialize<Record>(read, Store());
    Record expected;
    expected.counts = {};
    expected.tags = {};
    expected.weights = {};
    // Text rows go through their text: the tint's 0.5 comes back as the byte 128.
    expected.tint = {1, 128 / 255.0f, 0, 0.25f};
    ExpectSame(read, expected);
    EXPECT_FALSE(Store().HasUnsavedChanges());
}

TEST_F(KivPlayerPrefsTest, DecimalCommaTextsReadBackOnAnyDevice) {
    {
        // The comma culture lasts until the end of this block, so it covers the writing alone. The
        // loop below sets the culture for each read.
        platform::ScopedCulture comma({"de-DE", ","});
        KivPlayerPrefs::Serialize<Record>(Record(), Store());
    }
    // Numbers are separated by spaces, so a decimal comma stays unambiguous: 1,5 2 0 is still
    // three components.
    EXPECT_EQ(Store().GetString("position"), "1,5 2 0");
    EXPECT_EQ(Store().GetString("weights"), "0,5 2");

    for (const platform::Culture& culture : {platform::Culture::Invariant(), platform::Culture{"de-DE", ","}}) {
        platform::ScopedCulture scoped(culture);
        Record read;
        // The stored values equal the defaults, so they are cleared first. Otherwise a read that
        // did nothing would pass.
        read.position = {};
        read.weights = {};
        KivPlayerPrefs::Deserialize<Record>(read, Store());
        EXPECT_EQ(read.position, platform::Vector3(1.5f, 2, 0)) << culture.name;
        EXPECT_EQ(read.weights, (std::vector<float>{0.5f, 2})) << culture.name;
    }
}

TEST_F(KivPlayerPrefsTest, StoredTextsThatAreOddReadAsDocumented) {
    struct Case {
        const char* name;
        std::function<void(platform::Preferences&)> store;
        std::function<void(const Record&)> check;
    };
    // Bad text has two outcomes, depending on the kind. Vectors, rotations, numbers and list
    // elements fall back to a neutral value: one number for an anchor gives a zero vector, not the
    // default (1, 2), and 1 x 3 gives 1, 0, 3. Enums, colours and entries of another kind keep
    // what the record had. A bool is true only for a positive number, so -2 is false, and an
    // exponent such as 1E-05 reads as 0.
    const Case cases[] = {
        {"vector2 of one number", [](auto& s) { s.SetString("anchor", "7"); },
         [](const Record& r) { EXPECT_EQ(r.anchor, platform::Vector2()); }},
        {"vector2 of three numbers", [](auto& s) { s.SetString("anchor", "4 5 6"); },
         [](const Record& r) { EXPECT_EQ(r.anchor, platform::Vector2(4, 5)); }},
        {"vector2 of words", [](auto& s) { s.SetString("anchor", "up left"); },
         [](const Record& r) { EXPECT_EQ(r.anchor, platform::Vector2()); }},
        {"rotation of three pieces", [](auto& s) { s.SetString("rotation", "0.5 0.5 0.5"); },
         [](const Record& r) { EXPECT_TRUE(SameRotation(r.rotation, platform::Quaternion::identity)); }},
        {"exponent component", [](auto& s) { s.SetString("position", "1E-05 2 3"); },
         [](const Record& r) { EXPECT_EQ(r.position, platform::Vector3(0, 2, 3)); }},
        {"bool from 5", [](auto& s) { s.SetInt("sounds", 5); }, [](const Record& r) { EXPECT_TRUE(r.sounds); }},
        {"bool from 0", [](auto& s) { s.SetInt("sounds", 0); }, [](const Record& r) { EXPECT_FALSE(r.sounds); }},
        {"bool from -2", [](auto& s) { s.SetInt("sounds", -2); }, [](const Record& r) { EXPECT_FALSE(r.sounds); }},
        {"long with letters", [](auto& s) { s.SetString("score", "123abc"); },
         [](const Record& r) { EXPECT_EQ(r.score, 0); }},
        {"int array empty", [](auto& s) { s.SetString("counts", ""); },
         [](const Record& r) { EXPECT_TRUE(r.counts.empty()); }},
        {"int array with a word", [](auto& s) { s.SetString("counts", "1 x 3"); },
         [](const Record& r) { EXPECT_EQ(r.counts, (std::vector{1, 0, 3})); }},
        {"float array with a word", [](auto& s) { s.SetString("weights", "1,5 x"); },
         [](const Record& r) { EXPECT_EQ(r.weights, (std::vector<float>{1.5f, 0})); }},
        {"string array with an empty piece", [](auto& s) { s.SetString("tags", "a||b"); },
         [](const Record& r) { EXPECT_EQ(r.tags, (std::vector<std::string>{"a", "", "b"})); }},
        {"unknown enum name, later fields still read",
         [](auto& s) {
             // Difficulty comes before tags in the field list, so a read that gave up at the
             // unknown name would leave the tags at a and b.
             s.SetString("difficulty", "Nightmare");
             s.SetString("tags", "after");
         },
         [](const Record& r) {
             EXPECT_EQ(r.difficulty, Difficulty::Hard);
             EXPECT_EQ(r.tags, (std::vector<std::string>{"after"}));
         }},
        {"colour hex keeps alpha", [](auto& s) { s.SetString("tint", "00ff00"); },
         [](const Record& r) { EXPECT_EQ(r.tint, platform::Color(0, 1, 0, 0.25f)); }},
        {"colour hex with alpha", [](auto& s) { s.SetString("tint", "0000FF80"); },
         [](const Record& r) { EXPECT_EQ(r.tint, platform::Color(0, 0, 1, 128 / 255.0f)); }},
        {"colour not hex", [](auto& s) { s.SetString("tint", "red"); },
         [](const Record& r) { EXPECT_EQ(r.tint, platform::Color(1, 0.5f, 0, 0.25f)); }},
        {"entry of another kind", [](auto& s) { s.SetString("level", "40"); },
         [](const Record& r) { EXPECT_EQ(r.level, 3); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the entry of the case before, which would otherwise be read along with this one.
        // The new Record below likewise starts each case from the defaults.
        Store().DeleteAll();
        c.store(Store());
        Record read;
        KivPlayerPrefs::Deserialize<Record>(read, Store());
        c.check(read);
    }
}

TEST_F(KivPlayerPrefsTest, OnlyTheListOfTheGivenTypeIsUsed) {
    Record record = Changed();
    // The template argument picks the field list, not the type of the object passed. A full Record
    // saved as BaseRecord therefore writes level and nothing else.
    KivPlayerPrefs::Serialize<prefs_records::BaseRecord>(record, Store());
    EXPECT_EQ(Store().GetInt("level"), 12);
    EXPECT_FALSE(Store().HasKey("name"));

    prefs_records::Unmarked unmarked;
    Store().DeleteAll();
    // Saving after the delete clears the unsaved mark, so the check after Serialize shows whether
    // the unmarked type wrote anything.
    Store().Save();
    KivPlayerPrefs::Serialize<prefs_records::Unmarked>(unmarked, Store());
    EXPECT_FALSE(Store().HasUnsavedChanges());
    // An entry with the very name of the field is present, yet coins keeps its 5, because fields
    // are matched through the list and not by member name.
    Store().SetInt("coins", 50);
    KivPlayerPrefs::Deserialize<prefs_records::Unmarked>(unmarked, Store());
    EXPECT_EQ(unmarked.coins, 5);
}

} // namespace
