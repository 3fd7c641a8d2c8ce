/*
 * Keeps the bookkeeping for meshes, textures and render targets, while the actual uploading,
 * binding and drawing go through separate hooks such as UploadMesh and DrawCamera. Resources are
 * known by ids, and the maps here decide whether a handle is still live, so destroying an unknown
 * one does nothing. Primitives and shared mesh data are uploaded on first request and then reused.
 * Camera drawing switches the current target when needed and restores it afterwards.
 */
#include "platform/render/device.h"

#include <algorithm>
#include <vector>

#include "platform/render/render_error.h"

namespace platform {

MeshHandle RenderDevice::CreateMesh(const MeshData& mesh) {
    const std::uint32_t id = NextId();
    UploadMesh(id, mesh);
    // The bounds are kept so that MeshBounds can answer without the mesh data, and the entry also
    // marks the id as live for DestroyMesh.
    meshes_[id] = mesh.bounds;
    return MeshHandle{id};
}

void RenderDevice::DestroyMesh(MeshHandle mesh) {
    if (meshes_.erase(mesh.id) == 0) return;
    ReleaseMesh(mesh.id);
    // Forgetting the cached primitive makes the next Primitive call build a new one instead of
    // returning a dead handle.
    std::erase_if(primitives_, [mesh](const auto& entry) { return entry.second == mesh; });
    if (const auto coarse = coarse_.find(mesh.id); coarse != coarse_.end()) {
        const MeshHandle other = coarse->second;
        // The handle is copied and the link removed before the recursive call, which may itself
        // change this map.
        coarse_.erase(coarse);
        DestroyMesh(other);
    }
}

MeshHandle RenderDevice::Primitive(PrimitiveShape shape) {
    const int key = static_cast<int>(shape);
    if (const auto found = primitives_.find(key); found != primitives_.end()) return found->second;
    const MeshHandle mesh = CreateMesh(MakePrimitive(shape));
    primitives_[key] = mesh;
    if (shape == PrimitiveShape::Sphere || shape == PrimitiveShape::Capsule || shape == PrimitiveShape::Cylinder) {
        // These round shapes get a second, coarser mesh, tied to the full one by its id:
        // CoarseVersion looks it up and DestroyMesh releases both.
        coarse_[mesh.id] = CreateMesh(MakePrimitive(shape, PrimitiveDetail::Coarse));
    }
    return mesh;
}

MeshHandle RenderDevice::SharedMesh(const std::shared_ptr<const MeshData>& mesh) {
    if (!mesh) return {};
    // The threshold follows the number of survivors: 10 left gives the minimum of 64, 100 left
    // gives 200. A full scan therefore doesn't happen on each call.
    if (shared_.size() >= sharedPruneAt_) {
        // Uploads of data that is gone; amortised over the uploads made since the last pass.
        for (auto it = shared_.begin(); it != shared_.end();) {
            if (it->second.data.expired()) {
                DestroyMesh(it->second.mesh);
                it = shared_.erase(it);
            } else {
                ++it;
            }
        }
        sharedPruneAt_ = std::max<std::size_t>(64, shared_.size() * 2);
    }
    auto found = shared_.find(mesh.get());
    // The key is only an address, so a match must also be confirmed through the weak reference
    // below.
    if (found != shared_.end()) {
        // The same address may hold new data once the old was freed.
        if (found->second.data.lock() == mesh) return found->second.mesh;
        DestroyMesh(found->second.mesh);
        shared_.erase(found);
    }
    const MeshHandle made = CreateMesh(*mesh);
    // The entry doesn't keep the mesh data alive; its expiry is what marks the upload for removal
    // in a later pass.
    shared_[mesh.get()] = SharedUpload{mesh, made};
    return made;
}

MeshHandle RenderDevice::CoarseVersion(MeshHandle mesh) const {
    const auto found = coarse_.find(mesh.id);
    // A mesh without a coarse version stands in for itself, so callers need no special case.
    return found != coarse_.end() ? found->second : mesh;
}

std::optional<Bounds> RenderDevice::MeshBounds(MeshHandle mesh) const {
    const auto found = meshes_.find(mesh.id);
    if (found == meshes_.end()) return std::nullopt;
    return found->second;
}

TextureHandle RenderDevice::CreateTexture(const Image& image) {
    if (image.Empty()) throw RenderError("cannot make a texture from an empty image");
    const std::uint32_t id = NextId();
    UploadTexture(id, image);
    textures_[id] = true;
    return TextureHandle{id};
}

void RenderDevice::UpdateTexture(TextureHandle texture, const Image& image) {
    if (!IsLiveTexture(texture) || image.Empty()) return;
    // Uploading under the same id keeps existing handles valid.
    UploadTexture(texture.id, image);
}

void RenderDevice::DestroyTexture(TextureHandle texture) {
    // A target's colour texture goes with its target.
    for (const auto& [id, info] : targets_) {
        if (info.color == texture) return;
    }
    if (textures_.erase(texture.id) == 0) return;
    ReleaseTexture(texture.id);
}

RenderTargetHandle RenderDevice::CreateRenderTarget(int width, int height) {
    if (width <= 0 || height <= 0) {
        throw RenderError("render target size must be positive, not " + std::to_string(width) + " x " +
                          std::to_string(height));
    }
    const std::uint32_t id = NextId();
    const std::uint32_t colorId = NextId();
    MakeTarget(id, width, height, colorId);
    // The colour texture is entered like any other, under an id of its own, so it can be used as a
    // texture; DestroyRenderTarget removes the entry again.
    textures_[colorId] = true;
    targets_[id] = {width, height, TextureHandle{colorId}};
    return RenderTargetHandle{id};
}

void RenderDevice::DestroyRenderTarget(RenderTargetHandle target) {
    const auto found = targets_.find(target.id);
    if (found == targets_.end()) return;
    // The target is unbound before its release, so drawing falls back to the screen rather than to
    // a target that is gone.
    if (current_ == target) SetRenderTarget({});
    textures_.erase(found->second.color.id);
    targets_.erase(found);
    ReleaseTarget(target.id);
}

TextureHandle RenderDevice::TargetTexture(RenderTargetHandle target) const {
    const TargetInfo* info = Target(target);
    return info != nullptr ? info->color : TextureHandle{};
}

const RenderDevice::TargetInfo* RenderDevice::Target(RenderTargetHandle t) const {
    const auto found = targets_.find(t.id);
    return found != targets_.end() ? &found->second : nullptr;
}

void RenderDevice::SetRenderTarget(RenderTargetHandle target) {
    // A handle that is no longer live selects the screen, and TargetWidth and TargetHeight then
    // report the screen size.
    if (target && Target(target) == nullptr) target = {};
    current_ = target;
    BindTarget(target.id);
}

void RenderDevice::SetScreenSize(int width, int height) {
    // Negative sizes become 0.
    screenWidth_ = std::max(width, 0);
    screenHeight_ = std::max(height, 0);
}

int RenderDevice::TargetWidth() const {
    const TargetInfo* info = Target(current_);
    return info != nullptr ? info->width : screenWidth_;
}

int RenderDevice::TargetHeight() const {
    const TargetInfo* info = Target(current_);
    return info != nullptr ? info->height : screenHeight_;
}

void RenderDevice::RenderCamera(const Camera& camera, const DrawList& draws, const Lighting& lighting) {
    const RenderTargetHandle previous = current_;
    // A switch is made only for a live target that isn't already current. A camera whose target
    // has been destroyed draws into the current one.
    const bool ownTarget = camera.target && Target(camera.target) != nullptr && camera.target != previous;
    if (ownTarget) SetRenderTarget(camera.target);
    DrawCamera(camera, draws, lighting);
    if (ownTarget) SetRenderTarget(previous);
}

void RenderDevice::RenderCameras(std::span<const Camera* const> cameras, const DrawList& draws,
                                 const Lighting& lighting) {
    std::vector<const Camera*> order;
    for (const Camera* camera : cameras) {
        if (camera != nullptr && camera->enabled) order.push_back(camera);
    }
    // Lower depths draw first, and equal depths keep the caller's order: depths 1, 0, 1 draw as
    // second, first, third.
    std::stable_sort(order.begin(), order.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    for (const Camera* camera : order) RenderCamera(*camera, draws, lighting);
}

} // namespace platform
