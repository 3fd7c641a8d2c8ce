/*
 * Stands in for a drawing device by overriding the upload, bind and draw hooks with empty bodies,
 * leaving the rest to the RenderDevice base. Callers still get an image of the right size from a
 * read-back, only blank.
 */
#include "platform/render/null_device.h"

namespace platform {

namespace {

class NullDevice final : public RenderDevice {
public:
    std::string Name() const override { return "null"; }
    // WriteScreenshot asks this first and throws, so a blank picture is not saved as if it were a
    // real shot.
    bool DrawsPixels() const override { return false; }
    void DrawCanvas(const Canvas&) override {}
    Image ReadPixels() override { return Image(TargetWidth(), TargetHeight()); }
    void WaitIdle() override {}

protected:
    void UploadMesh(std::uint32_t, const MeshData&) override {}
    void ReleaseMesh(std::uint32_t) override {}
    void UploadTexture(std::uint32_t, const Image&) override {}
    void ReleaseTexture(std::uint32_t) override {}
    void MakeTarget(std::uint32_t, int, int, std::uint32_t) override {}
    void ReleaseTarget(std::uint32_t) override {}
    void BindTarget(std::uint32_t) override {}
    void DrawCamera(const Camera&, const DrawList&, const Lighting&) override {}
};

} // namespace

std::unique_ptr<RenderDevice> CreateNullDevice(int screenWidth, int screenHeight) {
    auto device = std::make_unique<NullDevice>();
    device->SetScreenSize(screenWidth, screenHeight);
    return device;
}

} // namespace platform
