/*
 * Exercises the default store that the storage functions share across the whole process: Open sets
 * it up on one folder, the accessors work on that folder, and Close saves and drops it. Because
 * that state outlives a test, each test that opens a store closes it again, which the first test
 * relies on in any run order.
 */
#include "platform/storage/storage.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

namespace {

namespace storage = platform::storage;
using storage_test::TempFolder;

TEST(DefaultStore, UnusableBeforeOpen) {
    ASSERT_FALSE(storage::IsOpen());
    EXPECT_THROW(storage::Prefs(), std::logic_error);
    EXPECT_THROW(storage::DataFiles(), std::logic_error);
    EXPECT_THROW(storage::Device(), std::logic_error);
    EXPECT_THROW(storage::Folder(), std::logic_error);
    storage::FlushPending();  // harmless
    storage::Close();
}

TEST(DefaultStore, OneFolderForEverything) {
    TempFolder dir;
    storage::Open(platform::DataFolder(dir.Path()));
    EXPECT_EQ(storage::Folder().Root(), dir.Path());
    EXPECT_EQ(storage::Prefs().File(), dir / "prefs.json");
    storage::DataFiles().WriteAllText("note.txt", "hi");
    EXPECT_EQ(dir.Read("note.txt"), "hi");
    std::string id = storage::Device().DeviceId();
    EXPECT_EQ(dir.Read("device_id"), id + "\n");

    // Sets during a frame reach the disk at its end.
    storage::Prefs().SetInt("coins", 7);
    storage::FlushPending();
    storage::Prefs().WaitForSaves();
    EXPECT_FALSE(storage::Prefs().HasUnsavedChanges());
    // A second Preferences object reads the file afresh, so this sees what is on disk, not the
    // store's memory.
    EXPECT_EQ(platform::Preferences(dir / "prefs.json").GetInt("coins"), 7);

    // No flush follows this set, so Close itself has to write the 8.
    storage::Prefs().SetInt("coins", 8);
    storage::Close();
    EXPECT_FALSE(storage::IsOpen());
    EXPECT_EQ(platform::Preferences(dir / "prefs.json").GetInt("coins"), 8);
}

TEST(DefaultStore, ReopeningSavesThePreviousStore) {
    TempFolder first;
    TempFolder second;
    storage::Open(platform::DataFolder(first.Path()));
    storage::Prefs().SetInt("coins", 1);
    // Opened without a Close in between: the first folder must receive its unsaved coins, and the
    // second must start without them.
    storage::Open(platform::DataFolder(second.Path()));
    EXPECT_EQ(platform::Preferences(first / "prefs.json").GetInt("coins"), 1);
    EXPECT_FALSE(storage::Prefs().HasKey("coins"));
    storage::Close();
}

} // namespace
