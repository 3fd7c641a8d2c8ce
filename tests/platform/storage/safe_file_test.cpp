/*
 * Tests three file operations by their effect on a real folder: replacing a file as a whole,
 * reading one that may be absent, and renaming one out of the way. The folder listing is checked
 * along with the content, because a leftover temporary file shows only there.
 */
#include "platform/storage/safe_file.h"

#include "platform/storage/storage_error.h"
#include "temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using platform::StorageError;
using storage_test::TempFolder;
using testing::HasSubstr;

TEST(WriteFileAtomically, ReplacesTheWholeFileAndLeavesNoTemporaryBehind) {
    TempFolder dir;
    // Longer than the new text, so writing over it in place without cutting it would leave a tail.
    dir.Write("a.txt", "a much longer old content that must not survive in part");
    platform::WriteFileAtomically(dir / "a.txt", "new");
    EXPECT_EQ(dir.Read("a.txt"), "new");
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"a.txt"});
}

TEST(WriteFileAtomically, FailureNamesThePathAndKeepsWhatWasThere) {
    TempFolder dir;
    // A non-empty folder in the way: the rename fails after the temporary file was written.
    std::filesystem::create_directory(dir / "taken");
    dir.Write("taken/inside", "kept");
    try {
        platform::WriteFileAtomically(dir / "taken", "new");
        FAIL() << "expected a StorageError";
    } catch (const StorageError& error) {
        EXPECT_THAT(error.what(), HasSubstr((dir / "taken").string() + ": cannot replace: "));
    }
    EXPECT_EQ(dir.Read("taken/inside"), "kept");
    // A single name shows that the temporary file was removed after the failed rename.
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"taken"});

    try {
        platform::WriteFileAtomically(dir / "missing" / "a.txt", "new");
        FAIL() << "expected a StorageError";
    } catch (const StorageError& error) {
        EXPECT_THAT(error.what(), HasSubstr("No such file or directory"));
        // The error carries the path the caller asked for, not that of a temporary file.
        EXPECT_EQ(error.Path(), dir / "missing" / "a.txt");
    }
}

TEST(ReadFileIfPresent, TellsMissingFromUnreadable) {
    TempFolder dir;
    EXPECT_EQ(platform::ReadFileIfPresent(dir / "none"), std::nullopt);
    // The length is passed because the text holds a zero byte, at which the string would otherwise
    // end after "a".
    dir.Write("bytes", std::string("a\0b\xff", 4));
    EXPECT_EQ(platform::ReadFileIfPresent(dir / "bytes"), std::string("a\0b\xff", 4));
    std::filesystem::create_directory(dir / "folder");
    // Only a missing file gives nullopt. A path that exists but cannot be read throws, so a caller
    // cannot take it for absent.
    EXPECT_THROW(platform::ReadFileIfPresent(dir / "folder"), StorageError);
}

TEST(MoveAside, KeepsTheContentUnderADistinctName) {
    TempFolder dir;
    dir.Write("prefs.json", "first");
    auto first = platform::MoveAside(dir / "prefs.json");
    dir.Write("prefs.json", "second");
    // Starts from the same name as the first move and must not overwrite its result. The optional
    // last group in the pattern below leaves room for an extra number.
    auto second = platform::MoveAside(dir / "prefs.json");

    EXPECT_NE(first, second);
    EXPECT_THAT(first.filename().string(), testing::MatchesRegex(R"(prefs\.json\.corrupt-[0-9]{8}-[0-9]{6}(-[0-9]+)?)"));
    EXPECT_EQ(dir.Read(first.filename()), "first");
    EXPECT_EQ(dir.Read(second.filename()), "second");
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.json"));
}

} // namespace
