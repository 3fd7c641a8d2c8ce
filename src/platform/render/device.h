#pragma once
// A render device: owns meshes, textures and render targets, draws a camera's view of a draw
// list and a 2D canvas, and reads pixels back. Backends: GL ES 3 (gl_device.h) and null
// (null_device.h). Handle bookkeeping lives here so both backends agree on it.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>

#include "platform/math/bounds.h"
#include "platform/render/camera.h"
#include "platform/render/canvas.h"
#include "platform/render/draw_list.h"
#include "platform/render/handles.h"
#include "platform/render/image.h"
#include "platform/render/material.h"
#include "platform/render/mesh_data.h"

namespace platform {

class RenderDevice {
public:
    virtual ~RenderDevice() = default;
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    // "null", or the GL renderer's name.
    virtual std::string Name() const = 0;
    // False for the null device: nothing it draws can be read back.
    virtual bool DrawsPixels() const = 0;

    MeshHandle CreateMesh(const MeshData& mesh);
    void DestroyMesh(MeshHandle mesh);
    // The shared mesh of a primitive shape, made on first use. Backends draw its coarse
    // version where it is small on screen.
    MeshHandle Primitive(PrimitiveShape shape);
    // The device's upload of mesh data held elsewhere (a renderer's own mesh), made on first
    // use and released once the data is gone: the device may outlive the renderers or die
    // first, so it owns the upload, and the renderer only the data.
    MeshHandle SharedMesh(const std::shared_ptr<const MeshData>& mesh);
    // Local-space bounds of a live mesh; none for a destroyed or unknown handle.
    std::optional<Bounds> MeshBounds(MeshHandle mesh) const;

    TextureHandle CreateTexture(const Image& image);
    // Replaces the pixels, and the size when it differs.
    void UpdateTexture(TextureHandle texture, const Image& image);
    void DestroyTexture(TextureHandle texture);

    // An offscreen colour target with a 24-bit depth buffer. Its colour can be drawn as a
    // texture (TargetTexture) after rendering into it.
    RenderTargetHandle CreateRenderTarget(int width, int height);
    void DestroyRenderTarget(RenderTargetHandle target);
    TextureHandle TargetTexture(RenderTargetHandle target) const;

    // Where the next draws go; none means the context's own framebuffer (the window), whose
    // size SetScreenSize gives.
    void SetRenderTarget(RenderTargetHandle target);
    RenderTargetHandle CurrentTarget() const { return current_; }
    void SetScreenSize(int width, int height);
    int TargetWidth() const;
    int TargetHeight() const;

    // One camera into its own target, or the current one: clear per its clear mode inside its
    // viewport, then the opaque meshes, the transparent ones back to front, then lines,
    // sprites and world text. Draws of destroyed meshes or textures are skipped.
    void RenderCamera(const Camera& camera, const DrawList& draws, const Lighting& lighting);
    // Every enabled camera, in increasing depth (ties keep their order).
    void RenderCameras(std::span<const Camera* const> cameras, const DrawList& draws, const Lighting& lighting);
    // The canvas over the whole current target, in pixels.
    virtual void DrawCanvas(const Canvas& canvas) = 0;
    // The current target's pixels, bottom row first.
    virtual Image ReadPixels() = 0;
    // Blocks until everything drawn so far has finished; for timing frames.
    virtual void WaitIdle() = 0;

protected:
    RenderDevice() = default;

    struct TargetInfo {
        int width = 0;
        int height = 0;
        TextureHandle color;
    };

    bool IsLiveTexture(TextureHandle t) const { return textures_.contains(t.id); }
    // The coarse version of a primitive's mesh, or the mesh itself when it has none.
    MeshHandle CoarseVersion(MeshHandle mesh) const;
    const TargetInfo* Target(RenderTargetHandle t) const;

    // What a backend does for each resource; ids are fresh and non-zero.
    virtual void UploadMesh(std::uint32_t id, const MeshData& mesh) = 0;
    virtual void ReleaseMesh(std::uint32_t id) = 0;
    virtual void UploadTexture(std::uint32_t id, const Image& image) = 0;
    virtual void ReleaseTexture(std::uint32_t id) = 0;
    virtual void MakeTarget(std::uint32_t id, int width, int height, std::uint32_t colorTextureId) = 0;
    virtual void ReleaseTarget(std::uint32_t id) = 0;
    // 0: the context's own framebuffer.
    virtual void BindTarget(std::uint32_t id) = 0;
    // Draws one camera into the bound target, of the given size.
    virtual void DrawCamera(const Camera& camera, const DrawList& draws, const Lighting& lighting) = 0;

private:
    std::uint32_t NextId() { return ++lastId_; }

    std::uint32_t lastId_ = 0;
    std::unordered_map<std::uint32_t, Bounds> meshes_;
    std::unordered_map<std::uint32_t, bool> textures_;
    std::unordered_map<std::uint32_t, TargetInfo> targets_;
    std::unordered_map<int, MeshHandle> primitives_;
    std::unordered_map<std::uint32_t, MeshHandle> coarse_;  // fine primitive id -> coarse mesh
    struct SharedUpload {
        std::weak_ptr<const MeshData> data;
        MeshHandle mesh;
    };
    std::unordered_map<const MeshData*, SharedUpload> shared_;
    std::size_t sharedPruneAt_ = 64;
    RenderTargetHandle current_;
    int screenWidth_ = 0;
    int screenHeight_ = 0;
};

} // namespace platform
