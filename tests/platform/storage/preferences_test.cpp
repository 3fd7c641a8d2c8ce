/*
 * Exercises a typed key-value store kept in one JSON file. Values are changed in memory and reach
 * the disk through Save, through a background save or when the store is destroyed, and most tests
 * open a second store on the same file to see what arrived. Others damage the file or block its
 * folder and then read the collected warnings. A failed explicit Save throws, whereas failures in
 * the background or while closing arrive as warnings.
 */
#include "platform/storage/preferences.h"

#include "platform/storage/storage_error.h"
#include "temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <unistd.h>
#include <limits>

namespace {

using platform::Preferences;
using storage_test::TempFolder;
using testing::HasSubstr;

class PreferencesTest : public testing::Test {
protected:
    std::filesystem::path File() const { return dir / "prefs.json"; }
    std::unique_ptr<Preferences> Open() {
        // The callback writes into the fixture's list, so a store must not outlive the fixture.
        // Warnings of all stores opened this way gather in one list.
        return std::make_unique<Preferences>(File(), [this](std::string_view m) { warnings.emplace_back(m); });
    }

    TempFolder dir;
    std::vector<std::string> warnings;
};

TEST_F(PreferencesTest, MissingFileIsAnEmptyStoreWithoutWarnings) {
    auto prefs = Open();
    EXPECT_FALSE(prefs->HasKey("coins"));
    EXPECT_EQ(prefs->GetInt("coins", 24), 24);
    EXPECT_EQ(prefs->GetFloat("volume", 0.5f), 0.5f);
    EXPECT_EQ(prefs->GetString("name", "none"), "none");
    EXPECT_TRUE(warnings.empty());
    // Save compares nothing with the disk's state here: with no change pending it does not even
    // create the file.
    prefs->Save();
    EXPECT_FALSE(std::filesystem::exists(File())) << "nothing changed, nothing to write";
}

// There is no conversion between types. An int 1 read as a float gives the fallback -1, and so
// does the text "1" read as an int.
TEST_F(PreferencesTest, EachGetterSeesOnlyItsOwnType) {
    auto prefs = Open();
    prefs->SetInt("i", 1);
    prefs->SetFloat("f", 1.0f);
    prefs->SetString("s", "1");
    EXPECT_EQ(prefs->GetInt("i", -1), 1);
    EXPECT_EQ(prefs->GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(prefs->GetString("i", "fallback"), "fallback");
    EXPECT_EQ(prefs->GetInt("f", -1), -1);
    EXPECT_EQ(prefs->GetFloat("f", -1.0f), 1.0f);
    EXPECT_EQ(prefs->GetInt("s", -1), -1);
    EXPECT_EQ(prefs->GetString("s"), "1");

    // A set under another type replaces the entry.
    prefs->SetString("i", "now text");
    EXPECT_EQ(prefs->GetInt("i", -1), -1);
    EXPECT_EQ(prefs->GetString("i"), "now text");
}

TEST_F(PreferencesTest, SavedValuesComeBackInTheNextRun) {
    {
        // The inner block closes this store first, so the second one takes its values from the
        // file.
        auto prefs = Open();
        prefs->SetInt("levelIndex", 3);
        prefs->SetInt("enableSounds", 0);
        // 0.1 has no exact binary form, and the check below compares for equality, so the written
        // text must lead back to the very same float.
        prefs->SetFloat("volume", 0.1f);
        prefs->SetString("name", "\u2605 \u0421");
        prefs->Save();
        EXPECT_FALSE(prefs->HasUnsavedChanges());
    }
    auto prefs = Open();
    EXPECT_EQ(prefs->GetInt("levelIndex"), 3);
    // The fallback is 1, so getting 0 proves that a stored zero is not mistaken for a missing
    // entry.
    EXPECT_EQ(prefs->GetInt("enableSounds", 1), 0);
    EXPECT_EQ(prefs->GetFloat("volume"), 0.1f);
    EXPECT_EQ(prefs->GetString("name"), "\u2605 \u0421");
    EXPECT_TRUE(warnings.empty());
}

// Three stores in a row: the first deletes one key, the second deletes the rest, the third
// confirms it. Each deletion is checked in memory and again after reopening.
TEST_F(PreferencesTest, DeletesReachTheFile) {
    {
        auto prefs = Open();
        prefs->SetInt("a", 1);
        prefs->SetInt("b", 2);
        prefs->SetInt("c", 3);
        prefs->Save();
        prefs->DeleteKey("a");
        prefs->DeleteKey("absent");
        EXPECT_FALSE(prefs->HasKey("a"));
        prefs->Save();
    }
    {
        auto prefs = Open();
        EXPECT_FALSE(prefs->HasKey("a"));
        EXPECT_TRUE(prefs->HasKey("b"));
        prefs->DeleteAll();
        EXPECT_FALSE(prefs->HasKey("b"));
        prefs->Save();
    }
    auto prefs = Open();
    EXPECT_FALSE(prefs->HasKey("b"));
    // c was never deleted by name; DeleteAll in the second run removed it.
    EXPECT_FALSE(prefs->HasKey("c"));
}

TEST_F(PreferencesTest, OnlyRealChangesAreWritten) {
    auto prefs = Open();
    prefs->SetInt("coins", 5);
    // NaN is unequal to itself, so a plain comparison of old and new value would take every
    // repeated set for a change.
    prefs->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    prefs->Save();
    // Writing a record back unchanged is the common case; it must not cost a disk write.
    prefs->SetInt("coins", 5);
    prefs->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    prefs->DeleteKey("absent");
    EXPECT_FALSE(prefs->HasUnsavedChanges());

    struct Change {
        const char* what;
        std::function<void(Preferences&)> apply;
    };
    // Applied in order to the same store, each on the result of the last. "delete" needs the name
    // added just before it, and "delete all" still finds coins and nan to remove, so it too is a
    // real change.
    const Change changes[] = {
        {"new value", [](Preferences& p) { p.SetInt("coins", 6); }},
        {"same number, other type", [](Preferences& p) { p.SetFloat("coins", 6.0f); }},
        {"new key", [](Preferences& p) { p.SetString("name", ""); }},
        {"delete", [](Preferences& p) { p.DeleteKey("name"); }},
        {"delete all", [](Preferences& p) { p.DeleteAll(); }},
    };
    for (const Change& change : changes) {
        change.apply(*prefs);
        EXPECT_TRUE(prefs->HasUnsavedChanges()) << change.what;
        // Clears the flag, so the next round shows the effect of its own change alone.
        prefs->Save();
    }
}

TEST_F(PreferencesTest, PendingChangesAreWrittenWhenTheStoreCloses) {
    // The temporary store is destroyed at the end of this statement, and its destructor does the
    // writing.
    Open()->SetInt("coins", 9);
    EXPECT_EQ(Open()->GetInt("coins"), 9);
}

TEST_F(PreferencesTest, CorruptFileIsMovedAsideWithAWarning) {
    // The first text lacks its last two closing braces. The third and fourth are valid JSON of the
    // wrong shape, and 1e400 lies beyond the range of a double, whose largest value is about
    // 1.8e308.
    const std::pair<const char*, const char*> cases[] = {
        {"{\"format\": 1, \"entries\": {\"coins\": {\"int\": 5}", "not valid JSON"},
        {"", "not valid JSON"},
        {R"({"format": 1, "entries": {"coins": {"int": "5"}}})", "/entries/coins/int: expected a whole number"},
        {R"(["not", "an", "object"])", "expected a JSON object"},
        {R"({"format": 1, "entries": {"coins": {"float": 1e400}}})", "number overflow parsing '1e400'"},
    };
    for (const auto& [content, problem] : cases) {
        // A folder of its own for each case, so that the file counts below are exact. It is
        // declared before the store and therefore outlives the store's closing.
        TempFolder fresh;
        fresh.Write("prefs.json", content);
        warnings.clear();
        auto prefs = std::make_unique<Preferences>(fresh / "prefs.json",
                                                   [this](std::string_view m) { warnings.emplace_back(m); });
        EXPECT_FALSE(prefs->HasKey("coins")) << content;
        ASSERT_EQ(warnings.size(), 1u) << content;
        EXPECT_THAT(warnings[0], HasSubstr((fresh / "prefs.json").string() + ": "));
        EXPECT_THAT(warnings[0], HasSubstr(problem));
        EXPECT_THAT(warnings[0], HasSubstr("moved aside to prefs.json.corrupt-"));

        // The damaged bytes are kept, and a save starts a new file beside them.
        std::vector<std::string> names = fresh.Names();
        // One name is left because the file was renamed, not copied.
        ASSERT_EQ(names.size(), 1u);
        EXPECT_EQ(fresh.Read(names[0]), content);
        prefs->SetInt("coins", 1);
        prefs->Save();
        // The set-aside file and the new prefs.json.
        EXPECT_EQ(fresh.Names().size(), 2u);
    }
}

// A valid file whose entry has another type than the getter asks for is treated more mildly than a
// corrupt one. It stays in place, a copy is made, and the getter returns its fallback.
TEST_F(PreferencesTest, AValueOfTheWrongTypeWarnsWithItsKeyAndKeepsACopy) {
    const std::string content =
        R"({"format": 1, "entries": {"coins": {"int": 120}, "levelIndex": {"string": "3"}, "volume": {"float": 2}}})";
    dir.Write("prefs.json", content);
    auto prefs = Open();
    EXPECT_TRUE(warnings.empty()) << "the file is read before anyone knows the types";

    // The text "3" is not parsed; the 0 is the fallback. This first mismatching read is what
    // triggers the warning and the copy.
    EXPECT_EQ(prefs->GetInt("levelIndex", 0), 0);
    EXPECT_EQ(prefs->GetInt("coins"), 120) << "the other entries stay";
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], HasSubstr(File().string() + ": \"levelIndex\" holds a string where an int is expected"));
    EXPECT_THAT(warnings[0], HasSubstr("a copy of the file is kept as prefs.json.corrupt-"));
    std::vector<std::string> names = dir.Names();
    ASSERT_EQ(names.size(), 2u);
    // prefs.json sorts before prefs.json.corrupt-, so names[1] is the copy.
    EXPECT_EQ(names[0], "prefs.json");
    EXPECT_EQ(dir.Read(names[1]), content);

    // Said once per key; a second key names the same copy.
    EXPECT_EQ(prefs->GetInt("levelIndex", 0), 0);
    EXPECT_EQ(prefs->GetString("volume", "loud"), "loud");
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_THAT(warnings[1], HasSubstr("\"volume\" holds a float where a string is expected"));
    EXPECT_THAT(warnings[1], HasSubstr(names[1]));
    EXPECT_EQ(dir.Names().size(), 2u);

    // Once the game has written its own value there is nothing wrong to say.
    prefs->SetString("coins", "many");
    EXPECT_EQ(prefs->GetInt("coins", -1), -1);
    EXPECT_EQ(warnings.size(), 2u);
}

TEST_F(PreferencesTest, UnreadableFileThrowsAndIsLeftAlone) {
    // A folder at the file's path cannot be read as a file. Unlike damaged content, this throws
    // and nothing is moved aside.
    std::filesystem::create_directory(File());
    // Something inside the folder, so that its survival can be checked at the end.
    dir.Write("prefs.json/keep", "x");
    try {
        Open();
        FAIL() << "expected a StorageError";
    } catch (const platform::StorageError& error) {
        EXPECT_THAT(error.what(), HasSubstr(File().string()));
    }
    EXPECT_EQ(dir.Read("prefs.json/keep"), "x");
}

TEST_F(PreferencesTest, FailedSaveKeepsTheChangesForTheNextTry) {
    // The folder "later" does not exist yet, so the first Save fails. The same store succeeds once
    // the folder is there, without the value being set again.
    auto prefs = std::make_unique<Preferences>(dir / "later" / "prefs.json",
                                               [this](std::string_view m) { warnings.emplace_back(m); });
    prefs->SetInt("coins", 3);
    EXPECT_THROW(prefs->Save(), platform::StorageError);
    EXPECT_TRUE(prefs->HasUnsavedChanges());
    std::filesystem::create_directory(dir / "later");
    prefs->Save();
    EXPECT_FALSE(prefs->HasUnsavedChanges());
}

TEST_F(PreferencesTest, FailureWhileClosingBecomesAWarning) {
    {
        // The folder never appears, so the save made by the destructor fails. The failure reaches
        // the callback instead of leaving the destructor as an exception.
        Preferences prefs(dir / "gone" / "prefs.json", [this](std::string_view m) { warnings.emplace_back(m); });
        prefs.SetInt("coins", 3);
    }
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], HasSubstr("preferences not saved"));
    EXPECT_THAT(warnings[0], HasSubstr("gone"));
}

// The three ways a save was seen to fail: a folder that takes no files, one that cannot hold
// any (procfs), and a folder where the temporary file must go.
TEST_F(PreferencesTest, BackgroundSavesThatFailAreReportedOnceAndRetriedAtTheNextSave) {
    struct Case {
        const char* what;
        std::filesystem::path file;
        std::function<void()> mend;  // makes the place writable again; empty when it cannot be
    };
    TempFolder locked;
    std::vector<Case> cases = {
        {"a folder in the way of the temporary file", dir / "prefs.json",
         [this] { std::filesystem::remove(dir / ("prefs.json.tmp-" + std::to_string(::getpid()))); }},
        {"procfs", "/proc/self/prefs.json", {}},
    };
    // The temporary file is named after the target and this process's pid. A folder already
    // bearing that name stops the file from being created.
    std::filesystem::create_directory(dir / ("prefs.json.tmp-" + std::to_string(::getpid())));
    // Permissions do not stop root.
    if (::geteuid() != 0) {
        // Read and execute still allow the folder to be listed and entered, but no file can be
        // created in it.
        std::filesystem::permissions(locked.Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        cases.push_back({"a folder without write permission", locked / "prefs.json",
                         [&] { std::filesystem::permissions(locked.Path(), std::filesystem::perms::owner_all); }});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        warnings.clear();
        {
            Preferences prefs(c.file, [this](std::string_view m) { warnings.emplace_back(m); });
            prefs.SetInt("coins", 10);
            prefs.SaveInBackground();
            prefs.WaitForSaves();
            // WaitForSaves is where the result of the background write is known to be in, so the
            // warning can be counted right after it.
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_THAT(warnings[0], HasSubstr("preferences not saved: " + c.file.string()));
            EXPECT_EQ(prefs.GetInt("coins"), 10) << "the change stays in memory";
            EXPECT_TRUE(prefs.HasUnsavedChanges());

            // The same failure again is not said again, and every frame's flush does not retry.
            prefs.SaveInBackground();
            // A further change while the place is still blocked; it joins the unsaved coins and
            // causes no second warning.
            prefs.SetInt("level", 2);
            prefs.SaveInBackground();
            prefs.WaitForSaves();
            EXPECT_EQ(warnings.size(), 1u);

            if (!c.mend) continue;
            c.mend();
            // Gives the next save something new to write. The retry carries the whole state, so
            // coins, set before the first failure, goes out with it.
            prefs.SetInt("level", 3);
            prefs.SaveInBackground();
            prefs.WaitForSaves();
            EXPECT_FALSE(prefs.HasUnsavedChanges());
        }
        // Closing tried once more; an unmended place still says nothing new.
        EXPECT_EQ(warnings.size(), 1u);
        if (!c.mend) continue;
        // Opened after the first store has closed, so both values must come from the file.
        Preferences reread(c.file);
        EXPECT_EQ(reread.GetInt("coins"), 10) << "the earlier change was written by the retry";
        EXPECT_EQ(reread.GetInt("level"), 3);
    }
}

TEST_F(PreferencesTest, BackgroundSavesEndWithTheLastStateAndCompleteBeforeTheStoreCloses) {
    {
        auto prefs = Open();
        // Saves are requested faster than they need to be written. Intermediate states may be
        // skipped, but the last one, 200, must reach the file.
        for (int i = 1; i <= 200; ++i) {
            prefs->SetInt("counter", i);
            prefs->SaveInBackground();
        }
        prefs->WaitForSaves();
        EXPECT_FALSE(prefs->HasUnsavedChanges());
        // Read by a second store while the first is still open, so the value cannot owe anything
        // to a save on closing.
        EXPECT_EQ(Preferences(File()).GetInt("counter"), 200);

        prefs->SetInt("counter", 201);
        // Deliberately not waited for: destroying the store has to finish this write before the
        // file is read below.
        prefs->SaveInBackground();
    }
    EXPECT_EQ(Preferences(File()).GetInt("counter"), 201);
    EXPECT_TRUE(warnings.empty());
    // No temporary file and no set-aside copy remains beside the real one.
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"prefs.json"});
}

TEST_F(PreferencesTest, RejectsTextThatIsNotUtf8) {
    auto prefs = Open();
    EXPECT_THROW(prefs->SetString("name", "\xff"), std::invalid_argument);
    EXPECT_THROW(prefs->SetInt("\xc3", 1), std::invalid_argument);
    // Both calls throw before anything is stored, so there is nothing to save.
    EXPECT_FALSE(prefs->HasUnsavedChanges());
}

} // namespace
