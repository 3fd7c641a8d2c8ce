// Its own executable: OpenAL Soft reads its driver list and log level once per process, and the
// other audio tests pin it to the silent null driver.
#include "platform/audio/audio_device.h"
#include "platform/log/capture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace platform {
namespace {

using ::testing::HasSubstr;

// Everything written to file descriptor 2 while `run` runs, libraries' writes included.
template <class F>
std::string StderrOf(F run) {
    const auto file = std::filesystem::temp_directory_path() / ("corvane-stderr-" + std::to_string(::getpid()));
    std::fflush(stderr);
    const int saved = ::dup(2);
    std::FILE* sink = std::fopen(file.c_str(), "w");
    ::dup2(::fileno(sink), 2);
    run();
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    std::fclose(sink);
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    std::filesystem::remove(file);
    return text.str();
}

TEST(SoundLibraries, StayQuietWithoutASoundCardAndTheGameSaysItOnce) {
    // Only the ALSA backend, with a configuration that names no card: it fails the same way on
    // every machine, and unquieted it prints its errors and OpenAL Soft's.
    const auto config = std::filesystem::temp_directory_path() / ("corvane-alsa-" + std::to_string(::getpid()));
    std::ofstream(config) << "\n";
    ::setenv("ALSA_CONFIG_PATH", config.c_str(), 1);
    ::setenv("ALSOFT_DRIVERS", "alsa", 1);
    ::unsetenv("ALSOFT_LOGLEVEL");

    console::LogCapture log;
    std::unique_ptr<AudioDevice> device;
    const std::string printed = StderrOf([&] { device = AudioDevice::Open(); });
    std::filesystem::remove(config);

    EXPECT_TRUE(device->Silent());
    EXPECT_EQ(printed, "");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].kind, LogKind::Warning);
    EXPECT_THAT(log.Lines()[0].message, HasSubstr("no default sound output"));
}

} // namespace
} // namespace platform
