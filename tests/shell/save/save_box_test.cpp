/*
 * Checks how a SaveBox record travels to and from the preferences store through SaveBoxLoader.
 * Write stores every field as an integer entry, and Load reads them back, using the default where
 * an entry is missing or has the wrong type. Most of the store tests work on a temporary store
 * owned by the fixture, while the last one opens and closes the game's global store itself. Saving
 * to disk is finished by a separate writer, so tests call WaitForSaves before they look at what
 * reached the disk.
 */
#include "shell/save/save_box_loader.h"

#include "framework/prefs/temp_prefs.h"
#include "platform/storage/storage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Corvane::SaveBox;
using Corvane::SaveBoxLoader;

// Not all defaults are zero: displayLevelIndex starts at 1 while levelIndex starts at 0, and
// leadboardPlace starts at 24. A loader that filled missing entries with zeros would fail here.
void ExpectDefaults(const SaveBox& box) {
    EXPECT_TRUE(box.enableSounds);
    EXPECT_TRUE(box.enableVibro);
    EXPECT_EQ(box.levelIndex, 0);
    EXPECT_EQ(box.displayLevelIndex, 1);
    EXPECT_EQ(box.coins, 0);
    EXPECT_EQ(box.indLocation, 0);
    EXPECT_EQ(box.leadboardPlace, 24);
}

// Every field differs from its default, so a field that is not written or not read back shows up.
// The five numbers also differ from one another, which exposes swapped keys.
SaveBox Played() {
    SaveBox box;
    box.enableSounds = false;
    box.enableVibro = false;
    box.levelIndex = 4;
    box.displayLevelIndex = 17;
    box.coins = 350;
    box.indLocation = 2;
    box.leadboardPlace = 3;
    return box;
}

class SaveBoxTest : public testing::Test {
protected:
    platform::Preferences& Store() { return prefs.Store(); }
    prefs_test::TempPrefs prefs;
};

TEST_F(SaveBoxTest, AnEmptyStoreGivesTheDefaults) { ExpectDefaults(SaveBoxLoader::Load(Store())); }

TEST_F(SaveBoxTest, EveryFieldIsAnIntEntryNamedAfterIt) {
    SaveBoxLoader::Write(Played(), Store());
    const std::vector<std::pair<std::string, int>> entries = {
        {"enableSounds", 0}, {"enableVibro", 0}, {"levelIndex", 4}, {"displayLevelIndex", 17},
        {"coins", 350},      {"indLocation", 2}, {"leadboardPlace", 3},
    };
    // The fallback of -100 matches none of the expected values, so a missing entry cannot pass for
    // a stored 0.
    for (const auto& [key, value] : entries) EXPECT_EQ(Store().GetInt(key, -100), value) << key;
    Store().WaitForSaves();
    EXPECT_FALSE(Store().HasUnsavedChanges());  // handed to the writer at once
}

TEST_F(SaveBoxTest, FlagsReadTrueOnlyAboveZero) {
    struct Case {
        int stored;
        bool sounds;
    };
    // The 7 and -1 cases separate "greater than zero" from "equal to one" and "not zero".
    for (const Case c : {Case{0, false}, Case{1, true}, Case{7, true}, Case{-1, false}}) {
        Store().SetInt("enableSounds", c.stored);
        EXPECT_EQ(SaveBoxLoader::Load(Store()).enableSounds, c.sounds) << c.stored;
    }
}

TEST_F(SaveBoxTest, LoadRefreshesARecordInPlace) {
    SaveBoxLoader::Write(Played(), Store());
    SaveBox mine;
    mine.coins = 999;
    // This overload fills the caller's record and returns a reference to it; the 999 set
    // beforehand must not survive.
    SaveBox& same = SaveBoxLoader::Load(mine, Store());
    EXPECT_EQ(&same, &mine);
    EXPECT_EQ(mine.coins, 350);
    EXPECT_EQ(mine.displayLevelIndex, 17);
}

TEST_F(SaveBoxTest, TheLastWriterOverwritesAllSevenEntries) {
    // Both copies are read while the store is empty, so each holds the defaults and neither sees
    // later changes to the other.
    SaveBox settings = SaveBoxLoader::Load(Store());
    SaveBox debriefing = SaveBoxLoader::Load(Store());
    debriefing.coins = 50;
    debriefing.levelIndex = 1;
    SaveBoxLoader::Write(debriefing, Store());
    settings.enableSounds = false;  // changed without reloading first
    // Write stores the whole record and not just the changed field, so the stale coins value 0
    // replaces the 50 written above. Code that holds a record for a while must load it again
    // before changing it, or it undoes what others saved.
    SaveBoxLoader::Write(settings, Store());

    const SaveBox stored = SaveBoxLoader::Load(Store());
    EXPECT_FALSE(stored.enableSounds);
    EXPECT_EQ(stored.coins, 0);
    EXPECT_EQ(stored.levelIndex, 0);
}

TEST_F(SaveBoxTest, ClearingThePreferencesBringsBackTheDefaults) {
    SaveBoxLoader::Write(Played(), Store());
    Store().DeleteAll();
    Store().Save();
    // Reopening makes the load read the file again, which shows that the cleared state reached the
    // disk and not just memory.
    prefs.Reopen();
    ExpectDefaults(SaveBoxLoader::Load(Store()));
}

TEST(SaveBoxCoins, AddingSaturatesAtTheEndsOfInt) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case {
        int coins;
        int amount;
        int after;
    };
    // With kMax - 10 and 50 the plain sum would pass the top of int, which is undefined behaviour
    // for signed numbers, so the result stops at kMax; kMin + 1 and -50 stop at kMin likewise. The
    // case 10 and -50 gives -40: coins are not clamped at zero.
    for (const Case c : {Case{250, 50, 300}, Case{kMax, 50, kMax}, Case{kMax - 10, 50, kMax}, Case{kMax, kMax, kMax},
                         Case{10, -50, -40}, Case{kMin + 1, -50, kMin}}) {
        SaveBox box;
        box.coins = c.coins;
        box.AddCoins(c.amount);
        EXPECT_EQ(box.coins, c.after) << c.coins << " + " << c.amount;
    }
}

TEST_F(SaveBoxTest, AnEntryOfTheWrongTypeIsReportedAndTheRestOfTheProgressStays) {
    struct Case {
        const char* stored;
        const char* found;
    };
    for (const Case c : {Case{R"({"string": "3"})", "a string"}, Case{R"({"float": 3.0})", "a float"}}) {
        SCOPED_TRACE(c.stored);
        // Each case needs its own folder, because it starts from its own hand-written file and
        // counts the copies left beside it.
        prefs_test::TempPrefs fresh;
        const std::string content = std::string(R"({"format": 1, "entries": {"coins": {"int": 350}, "levelIndex": )") +
                                    c.stored + "}}";
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before Reopen reads it.
        std::ofstream(fresh.Folder() / "prefs.json") << content;
        fresh.Reopen();
        const SaveBox box = SaveBoxLoader::Load(fresh.Store());
        // Only the entry with the wrong type falls back to its default; its neighbour in the same
        // file is kept.
        EXPECT_EQ(box.coins, 350);
        EXPECT_EQ(box.levelIndex, 0);
        ASSERT_EQ(fresh.warnings.size(), 1u);
        EXPECT_NE(fresh.warnings[0].find(std::string("\"levelIndex\" holds ") + c.found), std::string::npos)
            << fresh.warnings[0];
        // Writing the record back replaces the value; the copy keeps what was there.
        SaveBoxLoader::Write(box, fresh.Store());
        fresh.Store().WaitForSaves();
        int copies = 0;
        for (const auto& entry : std::filesystem::directory_iterator(fresh.Folder())) {
            // The copy's name has a varying ending, so it is found by prefix, and its content must
            // equal the original file exactly.
            if (!entry.path().filename().string().starts_with("prefs.json.corrupt-")) continue;
            ++copies;
            std::ifstream in(entry.path());
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), content);
        }
        EXPECT_EQ(copies, 1);
    }
}

TEST_F(SaveBoxTest, AWriteThatCannotReachTheDiskKeepsTheGameGoing) {
    // A folder where the temporary file must go: the write fails whoever runs the test.
    std::filesystem::create_directory(prefs.Folder() / ("prefs.json.tmp-" + std::to_string(::getpid())));
    EXPECT_NO_THROW(SaveBoxLoader::Write(Played(), Store()));
    Store().WaitForSaves();
    ASSERT_EQ(prefs.warnings.size(), 1u);
    EXPECT_NE(prefs.warnings[0].find("preferences not saved"), std::string::npos) << prefs.warnings[0];
    // The progress stays in memory, so the next screen still sees it.
    EXPECT_EQ(SaveBoxLoader::Load(Store()).coins, 350);

    SaveBox later = Played();
    // A changed value gives the second write something new to save, so it meets the same obstacle
    // again; the warning count must stay at one.
    later.coins = 400;
    EXPECT_NO_THROW(SaveBoxLoader::Write(later, Store()));
    Store().WaitForSaves();
    EXPECT_EQ(prefs.warnings.size(), 1u) << "the same failure is said once";
    std::filesystem::remove(prefs.Folder() / ("prefs.json.tmp-" + std::to_string(::getpid())));
}

TEST_F(SaveBoxTest, AWrittenRecordSurvivesARestart) {
    // Through the game's own store, closed without a save of its own, then opened again.
    platform::storage::Open(platform::DataFolder(prefs.Folder() / "data"));
    SaveBoxLoader::Write(Played());
    platform::storage::Prefs().WaitForSaves();
    {
        // What a crash right now would leave: the file alone.
        platform::Preferences fromDisk(prefs.Folder() / "data" / platform::storage::kPreferencesFile);
        EXPECT_EQ(SaveBoxLoader::Load(fromDisk).coins, 350);
    }
    platform::storage::Close();

    platform::storage::Open(platform::DataFolder(prefs.Folder() / "data"));
    const SaveBox loaded = SaveBoxLoader::Load();
    // The record is a plain copy, so it can be checked after the store has been closed.
    platform::storage::Close();
    EXPECT_EQ(loaded.coins, 350);
    EXPECT_EQ(loaded.displayLevelIndex, 17);
    EXPECT_EQ(loaded.leadboardPlace, 3);
    EXPECT_FALSE(loaded.enableVibro);
}

} // namespace
