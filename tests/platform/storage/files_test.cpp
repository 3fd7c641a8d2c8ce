/*
 * Exercises helpers that take paths relative to one data folder, and compares their results with
 * what is found on disk. Text and bytes make a round trip, then come the rules for what counts as
 * an existing file, for error messages and for paths that lead out of the folder. The fixture
 * gives each test its own folder and a Files object over it, so no test sees another's files.
 */
#include "platform/storage/files.h"

#include "platform/storage/storage_error.h"
#include "temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using platform::DataFolder;
using platform::Files;
using platform::StorageError;
using storage_test::TempFolder;
using testing::HasSubstr;

class FilesTest : public testing::Test {
protected:
    // Must stay above files: members are built in declaration order, and files takes its path from
    // dir.
    TempFolder dir;
    Files files{DataFolder(dir.Path())};
};

TEST_F(FilesTest, TextAndBytesRoundTrip) {
    files.WriteAllText("settings.json", "{\"level\": 3} \u2605");
    EXPECT_EQ(files.ReadAllText("settings.json"), "{\"level\": 3} \u2605");
    // Read through dir, not files, so a change of encoding that one Files call makes and the other
    // undoes would still show.
    EXPECT_EQ(dir.Read("settings.json"), "{\"level\": 3} \u2605") << "written as UTF-8 without a byte-order mark";

    // A zero byte, both line-end bytes and two bytes that are not UTF-8 on their own would expose
    // any handling as text.
    const std::vector<std::uint8_t> bytes = {0x00, 0xFF, 0x0A, 0x0D, 0x80};
    files.WriteAllBytes("blob.bin", bytes);
    EXPECT_EQ(files.ReadAllBytes("blob.bin"), bytes);

    files.WriteAllText("empty.txt", "");
    EXPECT_EQ(files.ReadAllText("empty.txt"), "");
    EXPECT_TRUE(files.Exists("empty.txt"));
}

TEST_F(FilesTest, ReadingTextDropsAByteOrderMark) {
    // Three mark bytes and five letters make the 8 bytes counted below, while the text read has
    // only 5.
    dir.Write("bom.txt", "\xEF\xBB\xBFhello");
    EXPECT_EQ(files.ReadAllText("bom.txt"), "hello");
    EXPECT_EQ(files.ReadAllBytes("bom.txt").size(), 8u) << "bytes are read as stored";
}

TEST_F(FilesTest, ExistsMeansARegularFile) {
    files.CreateDirectory("cache/configs");
    files.CreateDirectory("cache/configs");  // again: fine
    EXPECT_TRUE(std::filesystem::is_directory(dir / "cache/configs"));
    EXPECT_FALSE(files.Exists("cache"));
    EXPECT_FALSE(files.Exists("missing.json"));
    // A missing parent folder also gives false, not an exception.
    EXPECT_FALSE(files.Exists("missing/below.json"));
    files.WriteAllText("cache/configs/a.json", "{}");
    EXPECT_TRUE(files.Exists("cache/configs/a.json"));
}

TEST_F(FilesTest, ErrorsNameTheFullPathAndTheOsReason) {
    struct Case {
        const char* what;
        std::function<void()> call;
        // Owns its text, because the paths below come from temporary strings that are gone once
        // the array is built.
        std::string path;
        const char* reason;
    };
    // An ordinary file blocks both folder cases: it cannot hold plain/sub, and it is not accepted
    // as the folder plain.
    dir.Write("plain", "x");
    const Case cases[] = {
        {"read missing text", [&] { files.ReadAllText("none.json"); }, (dir / "none.json").string(), "No such file or directory"},
        {"read missing bytes", [&] { files.ReadAllBytes("none.bin"); }, (dir / "none.bin").string(), "No such file or directory"},
        {"write into a missing folder", [&] { files.WriteAllText("nowhere/a.json", "{}"); }, (dir / "nowhere/a.json").string(), "No such file or directory"},
        {"folder over a file", [&] { files.CreateDirectory("plain/sub"); }, (dir / "plain/sub").string(), "cannot create the folder"},
        {"folder where a file is", [&] { files.CreateDirectory("plain"); }, (dir / "plain").string(), "cannot create the folder"},
    };
    for (const Case& c : cases) {
        // A call that returns is recorded as a failure and the loop goes on. An exception of
        // another type is not caught here and fails the test.
        try {
            c.call();
            ADD_FAILURE() << c.what << ": no error";
        } catch (const StorageError& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.path)) << c.what;
            EXPECT_THAT(error.what(), HasSubstr(c.reason)) << c.what;
        }
    }
}

TEST_F(FilesTest, NoHelperLeavesTheDataFolder) {
    const std::vector<std::uint8_t> bytes = {1};
    const std::function<void(const std::string&)> helpers[] = {
        [&](const std::string& p) { files.Exists(p); },
        [&](const std::string& p) { files.ReadAllText(p); },
        [&](const std::string& p) { files.ReadAllBytes(p); },
        [&](const std::string& p) { files.WriteAllText(p, "x"); },
        [&](const std::string& p) { files.WriteAllBytes(p, bytes); },
        [&](const std::string& p) { files.CreateDirectory(p); },
    };
    // Two ways out are tried: a step up with .. and an absolute path. The absolute one points
    // inside the data folder, so it is refused for its form, not for where it leads.
    for (const auto& helper : helpers)
        for (const std::string& escape : std::vector<std::string>{"../outside.txt", (dir / "abs.txt").string()})
            EXPECT_THROW(helper(escape), StorageError) << escape;
    // Throwing is not enough: a helper that wrote first and threw later would leave abs.txt in the
    // folder or outside.txt beside it.
    EXPECT_EQ(dir.Names(), std::vector<std::string>{});
    EXPECT_FALSE(std::filesystem::exists(dir.Path().parent_path() / "outside.txt"));
}

} // namespace
