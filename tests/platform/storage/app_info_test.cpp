/*
 * Checks what a desktop build reports about itself and the window size that Screen holds for the
 * whole process.
 */
#include "platform/storage/app_info.h"
#include "platform/storage/screen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using platform::AppInfo;
using platform::Screen;

TEST(AppInfo, DescribesThisDesktopBuild) {
    EXPECT_THAT(std::string(AppInfo::Version()), testing::MatchesRegex(R"([0-9]+\.[0-9]+\.[0-9]+)"));
    // Checked at compile time, so a build for another platform stops here.
    static_assert(platform::kBuildPlatform == platform::TargetPlatform::Other);
    EXPECT_EQ(AppInfo::Platform(), platform::TargetPlatform::Other);
    EXPECT_EQ(AppInfo::NativeLanguageCode(), "");
}

TEST(Screen, PhoneSizeUntilTheWindowSaysOtherwise) {
    EXPECT_EQ(Screen::Width(), 414);
    EXPECT_EQ(Screen::Height(), 896);
    Screen::SetSize(1080, 1920);
    EXPECT_EQ(Screen::Width(), 1080);
    EXPECT_EQ(Screen::Height(), 1920);
    EXPECT_THROW(Screen::SetSize(0, 100), std::invalid_argument);
    EXPECT_THROW(Screen::SetSize(100, -1), std::invalid_argument);
    EXPECT_EQ(Screen::Width(), 1080) << "a refused size changes nothing";
    // Puts the defaults back, because the size is static and would carry over into later tests.
    Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

} // namespace
