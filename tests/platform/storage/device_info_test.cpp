/*
 * Checks random ids, the stored device id, the model name and the operating system text, using
 * real files in temporary folders. The id tests build a DeviceInfo over a DataFolder and compare
 * what DeviceId() returns with the device_id file in that folder. Where a second argument is
 * given, it is a callback that collects warnings, so a test can tell a file that was quietly
 * accepted from one that was replaced.
 */
#include "platform/storage/device_info.h"

#include "platform/storage/preferences.h"
#include "platform/storage/uuid.h"
#include "temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using platform::DataFolder;
using platform::DeviceInfo;
using storage_test::TempFolder;
using testing::HasSubstr;
using testing::MatchesRegex;

// The fixed 4 and the [89ab] are the version and variant digits of a random UUID, so an id of
// another version fails. MatchesRegex must match the whole string, so nothing may surround the id.
constexpr const char* kLowercaseUuid = "[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}";

TEST(Uuid, RandomAndWellFormed) {
    std::string a = platform::NewRandomUuid();
    EXPECT_THAT(a, MatchesRegex(kLowercaseUuid));
    EXPECT_NE(a, platform::NewRandomUuid());

    // Uppercase hex counts as valid although new ids are lowercase. The rejected texts have no
    // hyphens, 35 characters, 37 characters, an underscore for the last hyphen, a letter outside
    // hex, or nothing at all.
    const std::pair<const char*, bool> cases[] = {
        {"123e4567-e89b-42d3-a456-426614174000", true},
        {"123E4567-E89B-42D3-A456-426614174000", true},
        {"123e4567e89b42d3a456426614174000", false},
        {"123e4567-e89b-42d3-a456-42661417400", false},
        {"123e4567-e89b-42d3-a456-4266141740000", false},
        {"123e4567-e89b-42d3-a456_426614174000", false},
        {"g23e4567-e89b-42d3-a456-426614174000", false},
        {"", false},
    };
    for (const auto& [text, valid] : cases) EXPECT_EQ(platform::IsUuidText(text), valid) << text;
}

TEST(DeviceId, MadeOnceAndKeptInItsOwnFile) {
    TempFolder dir;
    std::string id = DeviceInfo(DataFolder(dir.Path())).DeviceId();
    EXPECT_THAT(id, MatchesRegex(kLowercaseUuid));
    EXPECT_EQ(dir.Read("device_id"), id + "\n");

    // Erasing the saved progress leaves the id alone.
    {
        platform::Preferences prefs(dir / "prefs.json");
        prefs.SetInt("coins", 3);
        prefs.Save();
        prefs.DeleteAll();
        prefs.Save();
    }
    // With the preferences file gone as well, the id can only come from its own file.
    std::filesystem::remove(dir / "prefs.json");
    DeviceInfo again{DataFolder(dir.Path())};
    EXPECT_EQ(again.DeviceId(), id);
    EXPECT_EQ(&again.DeviceId(), &again.DeviceId()) << "read once, then kept";

    TempFolder other;
    EXPECT_NE(DeviceInfo(DataFolder(other.Path())).DeviceId(), id);
}

TEST(DeviceId, AcceptsAHandWrittenIdAsLowercase) {
    TempFolder dir;
    // Leading blanks and a CRLF are trimmed and the hex letters lowered. No warning follows, so
    // such a file counts as valid, not damaged.
    dir.Write("device_id", "  123E4567-E89B-42D3-A456-426614174000\r\n");
    std::vector<std::string> warnings;
    DeviceInfo device(DataFolder(dir.Path()), [&](std::string_view m) { warnings.emplace_back(m); });
    EXPECT_EQ(device.DeviceId(), "123e4567-e89b-42d3-a456-426614174000");
    EXPECT_TRUE(warnings.empty());
}

TEST(DeviceId, DamagedFileIsMovedAsideAndReplaced) {
    TempFolder dir;
    dir.Write("device_id", "not an id");
    std::vector<std::string> warnings;
    DeviceInfo device(DataFolder(dir.Path()), [&](std::string_view m) { warnings.emplace_back(m); });
    std::string id = device.DeviceId();
    EXPECT_THAT(id, MatchesRegex(kLowercaseUuid));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], HasSubstr((dir / "device_id").string()));
    EXPECT_THAT(warnings[0], HasSubstr("moved aside to device_id.corrupt-"));

    std::vector<std::string> names = dir.Names();
    // Index 1 is the old file only because Names() lists device_id before the longer
    // device_id.corrupt- name.
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], "device_id");
    EXPECT_EQ(dir.Read(names[1]), "not an id");
}

TEST(DeviceModel, FromTheProductNameOrDesktop) {
    TempFolder dir;
    dir.Write("named", "ThinkPad X1 Carbon\n");
    dir.Write("blank", " \n");
    // The line end is not part of the name. A file with nothing but blanks, a missing file and a
    // folder all give the fallback, not an error.
    EXPECT_EQ(DeviceInfo::ModelFrom(dir / "named"), "ThinkPad X1 Carbon");
    EXPECT_EQ(DeviceInfo::ModelFrom(dir / "blank"), "Desktop");
    EXPECT_EQ(DeviceInfo::ModelFrom(dir / "missing"), "Desktop");
    EXPECT_EQ(DeviceInfo::ModelFrom(dir.Path()), "Desktop") << "unreadable";
    EXPECT_FALSE(DeviceInfo::Model().empty());
}

TEST(OperatingSystem, NamesTheKernel) {
    EXPECT_THAT(DeviceInfo::OperatingSystem(), MatchesRegex(R"(Linux [^ ]+ [^ ]+)"));
}

} // namespace
