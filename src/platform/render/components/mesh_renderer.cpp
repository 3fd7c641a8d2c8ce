/*
 * Supplies a mesh draw and world bounds from either assigned mesh data or a primitive shape. The
 * material is built on first need, even from const methods, and GetMaterial swaps it for a private
 * copy that later calls reuse until SetMaterial replaces it.
 */
#include "platform/render/components/mesh_renderer.h"

#include "platform/render/frustum.h"
#include "platform/scene/transform.h"

namespace platform {

std::shared_ptr<Material> MeshRenderer::SharedMaterial() const {
    // The authored colours are read once, here; after that the material holds the values that are
    // drawn. Assigning null brings this step back on the next use.
    if (!material_) {
        Material authored;
        authored.color = color;
        authored.emission = emission;
        material_ = std::make_shared<Material>(authored);
    }
    return material_;
}

Material& MeshRenderer::GetMaterial() {
    if (!own_) {
        material_ = std::make_shared<Material>(*SharedMaterial());
        own_ = true;
    }
    return *material_;
}

void MeshRenderer::SetMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    own_ = false;
}

std::optional<Bounds> MeshRenderer::WorldBounds(RenderDevice& device) const {
    auto local = data_ ? std::optional<Bounds>(data_->bounds) : device.MeshBounds(device.Primitive(mesh));
    if (!local) return std::nullopt;
    return TransformBounds(*local, GetTransform().LocalToWorldMatrix());
}

void MeshRenderer::Collect(RenderDevice& device, DrawList& draws) const {
    MeshDraw draw;
    draw.mesh = data_ ? device.SharedMesh(data_) : device.Primitive(mesh);
    draw.material = *SharedMaterial();
    draw.world = GetTransform().LocalToWorldMatrix();
    draw.layer = Layer();
    draws.meshes.push_back(std::move(draw));
}

} // namespace platform
