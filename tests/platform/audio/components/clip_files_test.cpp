// Sound clips as assets: a scene field names a WAV file by resource path, and a file that is
// missing or not a usable WAV is an error naming it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/audio/components/audio_source_component.h"
#include "platform/audio/components/audio_types.h"
#include "platform/audio/wav.h"
#include "platform/data/data_file_error.h"
#include "platform/data/data_files.h"
#include "platform/data/resources.h"
#include "platform/scene/scene_object.h"

namespace platform {
namespace {

// Gives each test an empty assets folder with a sounds directory. The component types and the
// audio loaders are both in place before a scene is read, since the scene text names an
// AudioSource and its clip field needs a loader.
class ClipFiles : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterAudioComponentTypes();
        // Process ids are reused, so a folder left by an earlier run that was cut short could have
        // this name.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "sounds");
        AddAudioLoaders(resources);
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    // Splices the given fields into the one component of a one-object scene and returns that
    // object. The scene is read from the string: scenes/Test.json is never written, and serves as
    // the name that errors carry.
    std::unique_ptr<SceneObject> Read(const std::string& fields) {
        const std::string text = R"({"format": 1, "objects": [{"id": 1, "name": "A", "components": [{"type": "AudioSource", )" +
                                 fields + "}]}]}";
        auto roots = ReadSceneText(resources, "scenes/Test.json", text);
        return std::move(roots.at(0));
    }

    // The error reading a scene whose clip field names `path` gives, as one line per issue.
    std::string ErrorOf(const std::string& path) {
        try {
            Read(R"("clip": ")" + path + "\"");
        } catch (const DataFileError& error) {
            std::string text;
            for (const DataIssue& issue : error.Issues()) text += issue.Text() + "\n";
            return text;
        }
        // Stands for a read that did not throw, which the caller checks for by this text.
        return "no error";
    }

    std::filesystem::path root = std::filesystem::temp_directory_path() / ("clip_files_" + std::to_string(::getpid()));
    Resources resources{root};
};

TEST_F(ClipFiles, FieldsReadFromASceneFile) {
    PcmSound sound;
    sound.sampleRate = 1000;
    // 250 samples at 1000 Hz make the length of 0.25 s checked below.
    sound.samples.assign(250, 0);
    WriteWav(root / "sounds" / "Shoot.wav", sound);

    auto object = Read(R"("clip": "sounds/Shoot", "volume": 0.5, "pitch": 1.5, "loop": true,
                          "playOnActivate": false, "spatial": true)");
    const auto* source = object->Get<AudioSourceComponent>();
    ASSERT_NE(source, nullptr);
    ASSERT_TRUE(source->clip);
    EXPECT_EQ(source->clip.Path(), "sounds/Shoot");
    // The name is the file's stem, while the path above keeps its folder and has no extension.
    EXPECT_EQ(source->clip->Name(), "Shoot");
    EXPECT_DOUBLE_EQ(source->clip->Clip()->Length(), 0.25);
    EXPECT_EQ(source->volume, 0.5f);
    EXPECT_EQ(source->pitch, 1.5f);
    EXPECT_TRUE(source->loop);
    EXPECT_FALSE(source->playOnActivate);
    EXPECT_TRUE(source->spatial);
}

TEST_F(ClipFiles, MissingAndBrokenFilesAreErrorsNamingThem) {
    // Has the RIFF and WAVE marks where a real file has them but no proper chunks after them, so
    // checking the marks alone would not catch it.
    std::ofstream(root / "sounds" / "Broken.wav", std::ios::binary) << "RIFF....WAVEnot really";
    struct Case {
        const char* path;
        const char* named;  // the file or resource path the message names
    };
    // A missing file is named by its resource path, a broken one by the actual file with its
    // extension.
    for (const Case& c : {Case{"sounds/Missing", "sounds/Missing"}, Case{"sounds/Broken", "sounds/Broken.wav"}}) {
        SCOPED_TRACE(c.path);
        const std::string error = ErrorOf(c.path);
        EXPECT_NE(error, "no error");
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
        // The message must also lead back to the scene that asked for the clip.
        EXPECT_NE(error.find("scenes/Test.json"), std::string::npos) << error;
    }
}

} // namespace
} // namespace platform
