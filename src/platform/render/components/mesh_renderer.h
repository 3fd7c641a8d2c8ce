#pragma once
// Draws one of the primitive shapes, or mesh data of its own (made in code: glass fragments),
// with a material.
//
// Materials: several renderers may share one. GetMaterial() gives this renderer a copy of its
// own on first use (so tinting one cube leaves its siblings alone); SharedMaterial() is the
// one it draws with without copying; assigning a material shares it again.
#include <memory>
#include <optional>

#include "platform/render/components/renderer.h"
#include "platform/render/material.h"
#include "platform/render/mesh_data.h"

namespace platform {

class MeshRenderer : public Renderer {
public:
    // Authored. The material starts from these when nothing was assigned.
    PrimitiveShape mesh = PrimitiveShape::Cube;
    Color color = Color::white;
    Color emission = Color::black;

    // This renderer's own material, copied from the shared one the first time.
    Material& GetMaterial();
    // Assigning shares: later changes through either holder show on both.
    void SetMaterial(std::shared_ptr<Material> material);
    std::shared_ptr<Material> SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material) { SetMaterial(std::move(material)); }
    // True once GetMaterial() made the copy (and nothing was assigned since).
    bool HasOwnMaterial() const { return own_; }

    // Mesh data drawn instead of the primitive; null goes back to the primitive. Not authored:
    // copies of the object draw the primitive again.
    void SetMesh(std::shared_ptr<const MeshData> data) { data_ = std::move(data); }
    const std::shared_ptr<const MeshData>& OwnMesh() const { return data_; }

    std::optional<Bounds> WorldBounds(RenderDevice& device) const override;
    void Collect(RenderDevice& device, DrawList& draws) const override;

private:
    mutable std::shared_ptr<Material> material_;
    std::shared_ptr<const MeshData> data_;
    bool own_ = false;
};

} // namespace platform
