// GameData's screenshot and texture loaders: a shot written and read back under the offscreen
// renderer, refused names, missing files, and a headless run that writes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "level/active/game_data.h"
#include "offscreen_fixture.h"
#include "platform/data/resources.h"
#include "platform/log/capture.h"
#include "platform/render/components/camera_component.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/render/components/scene_renderer.h"
#include "platform/render/image_codec.h"
#include "platform/render/null_device.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/storage/folder_lock.h"
#include "platform/storage/storage.h"
#include "support/temp_assets.h"

namespace Corvane {
namespace {

using platform::console::LogCapture;
using platform::LogKind;

constexpr platform::Color kSky = platform::Color::FromRgb(0x203040);

bool AnyContains(const std::vector<std::string>& lines, const std::string& part) {
    for (const std::string& line : lines)
        if (line.find(part) != std::string::npos) return true;
    return false;
}

// A temporary persistent data folder, opened as the game's store.
class DataFolderScope {
public:
    DataFolderScope() {
        // Seeded once per process; a random number in the name keeps the folders of tests and of
        // parallel runs apart.
        static std::mt19937_64 names{std::random_device{}()};
        root_ = std::filesystem::temp_directory_path() / ("corvane-shots-" + std::to_string(names()));
        platform::storage::Open(platform::DataFolder(root_));
    }
    ~DataFolderScope() {
        // The store keeps a lock file in the folder, so it is closed before the folder goes. The
        // error_code overload keeps a failed removal from throwing out of the destructor.
        platform::storage::Close();
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    const std::filesystem::path& Root() const { return root_; }
    // Nothing but the store's own lock file.
    bool HoldsNoFiles() const {
        // Looks at the top level only; a subfolder counts as a file too, as its name is not the
        // lock's.
        for (const auto& entry : std::filesystem::directory_iterator(root_))
            if (entry.path().filename() != platform::kLockFile) return false;
        return true;
    }

private:
    std::filesystem::path root_;
};

// A main camera looking at a red cube, for the pixel checks.
void BuildScene(platform::Scene& scene) {
    platform::SceneObject& eye = scene.CreateObject("Camera");
    eye.SetTag(platform::CameraComponent::kMainCameraTag);
    // With no rotation set and the cube left at the origin, the cube covers the middle of the
    // picture and the sky its corners.
    eye.GetTransform().SetPosition({0, 0, -5});
    eye.Add<platform::CameraComponent>().clearColor = kSky;
    scene.CreateObject("Cube").Add<platform::MeshRenderer>().color = platform::Color::red;
}

class GameDataShots : public platform::testing::OffscreenTest {
protected:
    void SetUp() override {
        OffscreenTest::SetUp();
        // A skip in the base SetUp ends only that function, so without this return the code below
        // would ask for a device that may not exist.
        if (IsSkipped()) return;
        platform::RegisterRenderComponentTypes();
        BuildScene(scene);
        renderer.emplace(world, Device());
    }

    // Members are destroyed in reverse order: the renderer first, then the world, and the data
    // folder last, after everything that might use the store. The renderer is optional because
    // Device() is asked for only in SetUp.
    DataFolderScope data;
    platform::World world;
    platform::Scene& scene = world.Scenes().CreateScene("Main");
    std::optional<platform::SceneRenderer> renderer;
};

TEST_F(GameDataShots, SavedShotReadsBackWithItsSizeAndPixels) {
    // The first argument does not reach the path: the file lands directly in the data folder.
    ASSERT_TRUE(GameData::SaveScreenshot("ignored/", "shot.png", 40, 30));
    ASSERT_TRUE(std::filesystem::exists(data.Root() / "shot.png"));

    const std::optional<platform::Image> loaded = GameData::LoadTextureFromPersistentDataPath("shot.png");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->width, 40);
    EXPECT_EQ(loaded->height, 30);
    // The centre of 40 x 30. Red above 120 with green below 30 also rules out the sky, whose
    // middle byte is 0x30 (48).
    const platform::Pixel middle = loaded->At(20, 15);
    EXPECT_GT(middle.r, 120);
    EXPECT_LT(middle.g, 30);
    EXPECT_TRUE(platform::testing::PixelNear(*loaded, 0, 0, platform::ToPixel(kSky)));
    EXPECT_EQ(loaded->At(0, 0).a, 255);  // an opaque RGB shot
    // The same pixels as the file on disk, decoded apart from the game's loader.
    EXPECT_EQ(loaded->pixels, platform::ReadImageFile((data.Root() / "shot.png").string()).pixels);
}

TEST_F(GameDataShots, CameraKeepsItsOwnTargetAndTheDeviceItsCurrentOne) {
    platform::CameraComponent* camera = platform::CameraComponent::Main(world);
    ASSERT_NE(camera, nullptr);
    // An 8 x 8 target of the camera's own, while the shot is 16 x 16: taking it needs another
    // target, and both the camera's and the device's must be back in place afterwards.
    const platform::RenderTargetHandle own = Device().CreateRenderTarget(8, 8);
    camera->SetTarget(own);
    const platform::RenderTargetHandle current = Device().CurrentTarget();
    ASSERT_TRUE(GameData::SaveScreenshot("", "shot.png", 16, 16));
    EXPECT_EQ(camera->Target(), own);
    EXPECT_EQ(Device().CurrentTarget(), current);
    Device().DestroyRenderTarget(own);
}

TEST_F(GameDataShots, NamesThatCouldLeaveTheFolderAreRefusedAndNothingIsWritten) {
    for (const std::string name : {"../shot.png", "sub/shot.png", "sub\\shot.png", "..", "/tmp/shot.png", ""}) {
        LogCapture capture;
        EXPECT_FALSE(GameData::SaveScreenshot("", name, 16, 16)) << name;
        // The name is searched for inside quotes, so the empty name looks for a quoted empty
        // string and not for an empty part, which any line contains.
        EXPECT_TRUE(AnyContains(capture.Messages(LogKind::Error), "\"" + name + "\"")) << name;
    }
    EXPECT_TRUE(data.HoldsNoFiles());
}

TEST(GameDataHeadless, NullRendererWarnsAndWritesNothing) {
    DataFolderScope data;
    platform::RegisterRenderComponentTypes();
    platform::World world;
    BuildScene(world.Scenes().CreateScene("Main"));
    std::unique_ptr<platform::RenderDevice> device = platform::CreateNullDevice(64, 64);
    // Camera, cube and scene renderer are all in place, so the refusal comes from the null device
    // and not from an unfinished scene.
    platform::SceneRenderer renderer(world, *device);
    LogCapture capture;
    EXPECT_FALSE(GameData::SaveScreenshot("", "shot.png", 16, 16));
    EXPECT_TRUE(AnyContains(capture.Messages(LogKind::Warning), "headless"));
    EXPECT_TRUE(data.HoldsNoFiles());
}

TEST(GameDataTextures, PersistentFilesMissingOrUndecodableGiveNone) {
    DataFolderScope data;
    std::ofstream(data.Root() / "broken.png", std::ios::binary) << "not a picture";
    LogCapture capture;
    EXPECT_FALSE(GameData::LoadTextureFromPersistentDataPath("missing.png"));
    // Checked before the broken file is loaded: the same capture is used for both, and the broken
    // one does log an error.
    EXPECT_TRUE(capture.Messages(LogKind::Error).empty());
    EXPECT_FALSE(GameData::LoadTextureFromPersistentDataPath("broken.png"));
    EXPECT_TRUE(AnyContains(capture.Messages(LogKind::Error), "broken.png"));
    EXPECT_FALSE(GameData::LoadTextureFromPersistentDataPath("../outside.png"));
}

TEST(GameDataTextures, ResourcesLoadAPictureOrLogTheMissingPath) {
    test_support::TempAssets assets;
    // Sides of different length and one odd pixel in the last corner: a flipped or transposed
    // picture would not compare equal.
    platform::Image picture(3, 2, {10, 200, 30, 255});
    picture.At(2, 1) = {250, 0, 0, 255};
    const std::vector<std::uint8_t> png = platform::EncodePng(picture);
    assets.Write("UI/Logo.png", std::string(png.begin(), png.end()));
    // A picture beside the assets folder cannot be reached from inside it.
    std::ofstream(assets.Outside() / "Outside.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    platform::Resources resources(assets.Root());

    const std::optional<platform::Image> logo = GameData::LoadTextureFromResources("UI/Logo");
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->width, 3);
    EXPECT_EQ(logo->height, 2);
    EXPECT_EQ(logo->pixels, picture.pixels);

    for (const std::string path : {"UI/Missing", "../Outside"}) {
        LogCapture capture;
        EXPECT_FALSE(GameData::LoadTextureFromResources(path)) << path;
        // A missing picture is an ordinary log line here, not an error.
        EXPECT_TRUE(AnyContains(capture.Messages(LogKind::Log), "LoadPNG FILE NO Exists: " + path)) << path;
    }
}

} // namespace
} // namespace Corvane
