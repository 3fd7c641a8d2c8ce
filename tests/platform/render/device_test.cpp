// Handle bookkeeping shared by every device, seen through the null device.
#include <gtest/gtest.h>

#include "platform/render/null_device.h"
#include "platform/render/offscreen.h"
#include "platform/render/render_error.h"

namespace platform {
namespace {

TEST(NullDevice, KeepsHandlesAndSizesButDrawsNothing) {
    const auto device = CreateNullDevice(414, 896);
    EXPECT_FALSE(device->DrawsPixels());
    EXPECT_EQ(device->TargetWidth(), 414);

    const MeshHandle cube = device->Primitive(PrimitiveShape::Cube);
    // Asking twice for one shape gives the same handle, so the mesh is made once and shared.
    EXPECT_EQ(device->Primitive(PrimitiveShape::Cube), cube);
    // Half extents of 0.5 mean a cube one unit wide, centred on its origin.
    EXPECT_TRUE(Approximately(device->MeshBounds(cube)->extents, {0.5f, 0.5f, 0.5f}));

    DrawList list;
    list.meshes.push_back({cube, {}, Matrix4x4::identity, 0});
    Camera camera;
    device->RenderCamera(camera, list, Lighting{});
    const Image image = device->ReadPixels();
    EXPECT_EQ(image.width, 414);
    EXPECT_EQ(image.height, 896);
    // Column 207 of 414 and row 448 of 896 are the middle of the picture, which still holds a
    // default Pixel after the camera has rendered.
    EXPECT_EQ(image.At(207, 448), Pixel{});
}

TEST(NullDevice, DestroyedHandlesReadAsGoneAndAreNeverReused) {
    const auto device = CreateNullDevice(10, 10);
    const MeshHandle sphere = device->Primitive(PrimitiveShape::Sphere);
    device->DestroyMesh(sphere);
    // Bounds come back as an optional value, so a destroyed handle reads as empty instead of
    // throwing.
    EXPECT_FALSE(device->MeshBounds(sphere));
    // Destroying again, or something never made, does nothing.
    device->DestroyMesh(sphere);
    device->DestroyMesh(MeshHandle{999});
    // The primitive is made afresh, under a new number.
    const MeshHandle again = device->Primitive(PrimitiveShape::Sphere);
    EXPECT_NE(again, sphere);

    const TextureHandle texture = device->CreateTexture(Image(2, 2));
    device->DestroyTexture(texture);
    // The first texture is already gone here, yet its number is not given out again; a stale
    // handle therefore cannot come to mean a newer texture.
    EXPECT_NE(device->CreateTexture(Image(2, 2)), texture);
    // An image without pixels is refused with an error instead of yielding an empty handle.
    EXPECT_THROW(device->CreateTexture(Image()), RenderError);
}

TEST(NullDevice, RenderTargetsChangeTheTargetSize) {
    const auto device = CreateNullDevice(100, 200);
    const RenderTargetHandle target = device->CreateRenderTarget(32, 16);
    EXPECT_TRUE(device->TargetTexture(target));
    device->SetRenderTarget(target);
    EXPECT_EQ(device->TargetWidth(), 32);
    // Reading back follows the bound target as well, 16 rows here instead of the screen's 200.
    EXPECT_EQ(device->ReadPixels().height, 16);
    // The colour texture belongs to the target; only destroying the target frees it.
    device->DestroyTexture(device->TargetTexture(target));
    EXPECT_TRUE(device->TargetTexture(target));
    device->DestroyRenderTarget(target);
    // Destroying the target that is in use falls back to the screen: the current handle is empty
    // and the width returns from 32 to 100.
    EXPECT_FALSE(device->CurrentTarget());
    EXPECT_EQ(device->TargetWidth(), 100);
    EXPECT_THROW(device->CreateRenderTarget(0, 10), RenderError);
}

TEST(NullDevice, HasNoScreenshotToWrite) {
    const auto device = CreateNullDevice(10, 10);
    // Caught by hand because the message matters too: it has to name the path that could not be
    // written.
    try {
        WriteScreenshot(*device, "/tmp/never_written.png");
        FAIL() << "no error";
    } catch (const RenderError& error) {
        EXPECT_NE(std::string(error.what()).find("/tmp/never_written.png"), std::string::npos);
    }
}

} // namespace
} // namespace platform
