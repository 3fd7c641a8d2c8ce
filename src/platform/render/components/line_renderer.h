#pragma once
// A polyline drawn as a camera-facing ribbon. Points are in world space, or in the object's
// local space when worldSpace is off (then they move with the object).
#include <cstddef>
#include <vector>

#include "platform/render/components/renderer.h"

namespace platform {

class LineRenderer : public Renderer {
public:
    // Authored. Widths and colours are per point; one entry applies to all points.
    std::vector<Vector3> points;
    std::vector<float> widths{0.1f};
    std::vector<Color> colors{Color::white};
    bool worldSpace = true;

    TextureHandle texture;  // stretched along the line when set

    int PointCount() const { return static_cast<int>(points.size()); }
    // New points start at the origin.
    void SetPointCount(int count);
    // std::out_of_range outside 0..PointCount()-1.
    void SetPoint(int index, Vector3 point);
    Vector3 Point(int index) const;

    // The points as they are drawn, in world space.
    std::vector<Vector3> WorldPoints() const;

    std::optional<Bounds> WorldBounds(RenderDevice& device) const override;
    void Collect(RenderDevice& device, DrawList& draws) const override;
};

// The box around a ribbon through points, grown by its widest width.
std::optional<Bounds> RibbonBounds(const std::vector<Vector3>& points, const std::vector<float>& widths);

} // namespace platform
