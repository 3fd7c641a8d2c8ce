#pragma once
// The GL ES 3 device's insides. Only the gl/ sources include this.
#include <string>
#include <unordered_map>
#include <vector>

#include <GLES3/gl3.h>

#include "platform/render/color_vertex.h"
#include "platform/render/device.h"

namespace platform::gl {

struct GpuMesh {
    GLuint vertexArray = 0;
    GLuint vertices = 0;
    GLuint indices = 0;
    GLsizei indexCount = 0;
};

struct GpuTarget {
    GLuint framebuffer = 0;
    GLuint depth = 0;
    std::uint32_t colorTextureId = 0;
};

// One mesh instance as the lit shader reads it.
struct Instance {
    float model[16];
    float color[4];
    float emission[4];
};

class GlDevice final : public RenderDevice {
public:
    GlDevice(int screenWidth, int screenHeight);
    ~GlDevice() override;

    std::string Name() const override { return name_; }
    bool DrawsPixels() const override { return true; }
    void DrawCanvas(const Canvas& canvas) override;
    Image ReadPixels() override;
    void WaitIdle() override { glFinish(); }

protected:
    void UploadMesh(std::uint32_t id, const MeshData& mesh) override;
    void ReleaseMesh(std::uint32_t id) override;
    void UploadTexture(std::uint32_t id, const Image& image) override;
    void ReleaseTexture(std::uint32_t id) override;
    void MakeTarget(std::uint32_t id, int width, int height, std::uint32_t colorTextureId) override;
    void ReleaseTarget(std::uint32_t id) override;
    void BindTarget(std::uint32_t id) override;
    void DrawCamera(const Camera& camera, const DrawList& draws, const Lighting& lighting) override;

private:
    // The GL texture for a handle; the white texture for none or a destroyed one.
    GLuint TextureFor(TextureHandle handle) const;
    GLuint FontAtlas(const Font& font);
    void DrawMeshes(const CameraView& view, const Camera& camera, const DrawList& draws, const Lighting& lighting);
    void DrawUnlit(const CameraView& view, const Camera& camera, const DrawList& draws);
    // Streams vertices and draws them as triangles with the unlit program already in use.
    void DrawColorVertices(const ColorVertex* vertices, std::size_t count, GLuint texture);
    void ApplyClear(const Camera& camera, const Rect& pixels);

    std::string name_;
    GLuint lit_ = 0;
    GLint litViewProjection_ = -1, litLightDirection_ = -1, litLightColor_ = -1, litAmbientSky_ = -1,
          litAmbientGround_ = -1, litTexture_ = -1, litEye_ = -1;
    GLuint unlit_ = 0;
    GLint unlitMatrix_ = -1, unlitTexture_ = -1;

    GLuint white_ = 0;
    GLuint instanceBuffer_ = 0;
    GLuint streamArray_ = 0;   // vertex array for ColorVertex streams
    GLuint streamBuffer_ = 0;

    std::unordered_map<std::uint32_t, GpuMesh> meshes_;
    std::unordered_map<std::uint32_t, GLuint> textures_;
    std::unordered_map<std::uint32_t, GpuTarget> targets_;
    std::unordered_map<const Font*, std::pair<GLuint, std::uint64_t>> fontAtlases_;  // texture, atlas revision

    // Kept between frames so steady scenes allocate nothing.
    std::vector<Instance> instances_;
    std::vector<ColorVertex> stream_;
};

} // namespace platform::gl
