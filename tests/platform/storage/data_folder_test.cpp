/*
 * Checks how the data folder is chosen, created and kept closed to paths that lead out of it. The
 * choice takes its environment as a lookup function, so the tests pass in made-up variables
 * instead of changing the real ones. Tests that write files do so below a temporary folder.
 */
#include "platform/storage/data_folder.h"

#include "platform/storage/storage_error.h"
#include "temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

namespace {

using platform::DataFolder;
using platform::StorageError;
using storage_test::TempFolder;

// The returned lookup owns the map. A missing name gives nullopt while a name set to "" gives an
// empty string, which lets a case tell unset from empty.
platform::EnvLookup Env(std::map<std::string, std::string> vars) {
    return [vars = std::move(vars)](const char* name) -> std::optional<std::string> {
        auto found = vars.find(name);
        if (found == vars.end()) return std::nullopt;
        return found->second;
    };
}

TEST(DataFolder, ChoosesTheFirstUsableSource) {
    struct Case {
        const char* what;
        std::optional<std::filesystem::path> chosen;
        std::map<std::string, std::string> env;
        std::filesystem::path expected;
    };
    // A path given directly is used as it stands, while one from the environment gains a
    // subfolder: "/given" stays, "/xdg" does not.
    const Case cases[] = {
        {"--data-dir wins", "/given", {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/u"}}, "/given"},
        {"XDG_DATA_HOME next", std::nullopt, {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/u"}}, "/xdg/corvane"},
        {"then HOME", std::nullopt, {{"HOME", "/home/u"}}, "/home/u/.local/share/corvane"},
        {"empty XDG_DATA_HOME is unset", std::nullopt, {{"XDG_DATA_HOME", ""}, {"HOME", "/home/u"}}, "/home/u/.local/share/corvane"},
        {"relative XDG_DATA_HOME is ignored", std::nullopt, {{"XDG_DATA_HOME", "rel"}, {"HOME", "/home/u"}}, "/home/u/.local/share/corvane"},
        {"empty --data-dir is not a choice", std::filesystem::path(), {{"HOME", "/home/u"}}, "/home/u/.local/share/corvane"},
    };
    for (const Case& c : cases) EXPECT_EQ(DataFolder::ChoosePath(c.chosen, Env(c.env)), c.expected) << c.what;

    // Neither environment has a usable source. The message must name the option that gets the user
    // out of this, so the exception is caught and read.
    for (auto env : {Env({}), Env({{"HOME", "relative"}})}) {
        try {
            DataFolder::ChoosePath(std::nullopt, env);
            ADD_FAILURE() << "expected a StorageError";
        } catch (const StorageError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("--data-dir"));
        }
    }
}

TEST(DataFolder, CreatesTheFolderAndItsParents) {
    TempFolder dir;
    DataFolder folder = DataFolder::Choose(std::nullopt, Env({{"XDG_DATA_HOME", (dir / "a/b").string()}}));
    EXPECT_EQ(folder.Root(), dir / "a/b/corvane");
    EXPECT_TRUE(std::filesystem::is_directory(folder.Root()));

    // A plain file stands in the way, first as the root itself and then as its parent.
    dir.Write("file", "x");
    EXPECT_THROW(DataFolder(dir / "file"), StorageError);
    EXPECT_THROW(DataFolder(dir / "file" / "below"), StorageError);
}

TEST(DataFolder, RelativeRootIsMadeAbsolute) {
    DataFolder folder(".");
    EXPECT_TRUE(folder.Root().is_absolute());
    // Paths compare by their text, so the "." must be gone from the result as well.
    EXPECT_EQ(folder.Root(), std::filesystem::current_path());
}

TEST(DataFolder, ResolveStaysInside) {
    TempFolder dir;
    DataFolder folder(dir.Path());
    EXPECT_EQ(folder.Resolve("prefs.json"), dir / "prefs.json");
    EXPECT_EQ(folder.Resolve("cache/./GameConfig_1_2.json"), dir / "cache/GameConfig_1_2.json");
    // Only a whole component of two dots is special; a name that merely starts with them is
    // ordinary.
    EXPECT_EQ(folder.Resolve("..name"), dir / "..name");

    // "a/.." would end up inside the folder but is still refused: any ".." component is, wherever
    // it leads. The NUL case passes its length, since a plain literal would be cut to "a" and
    // accepted.
    const std::pair<std::string, const char*> refused[] = {
        {"", "empty"},
        {"/etc/passwd", "absolute"},
        {"//server/share", "absolute"},
        {"..", "'..'"},
        {"../outside", "'..'"},
        {"a/../../outside", "'..'"},
        {"a/..", "'..'"},
        {std::string("a\0b", 3), "NUL"},
    };
    for (const auto& [path, reason] : refused) {
        try {
            folder.Resolve(path);
            ADD_FAILURE() << "accepted " << path;
        } catch (const StorageError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(reason)) << testing::PrintToString(path);
        }
    }
}

} // namespace
