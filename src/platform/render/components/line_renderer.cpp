/*
 * Turns a list of points into one ribbon draw and a box around it. Collect and WorldBounds both
 * take their positions from WorldPoints, so the ribbon drawn and the box tested for visibility
 * agree in either space. RibbonBounds is a free function that trails use as well.
 */
#include "platform/render/components/line_renderer.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/scene/transform.h"

namespace platform {

// A negative count becomes 0, since the cast to size_t would turn it into a huge size. Shrinking
// drops points from the end.
void LineRenderer::SetPointCount(int count) { points.resize(static_cast<std::size_t>(std::max(count, 0))); }

void LineRenderer::SetPoint(int index, Vector3 point) {
    if (index < 0 || index >= PointCount())
        throw std::out_of_range(LogName() + ": point " + std::to_string(index) + " of " +
                                std::to_string(PointCount()));
    points[static_cast<std::size_t>(index)] = point;
}

Vector3 LineRenderer::Point(int index) const {
    if (index < 0 || index >= PointCount())
        throw std::out_of_range(LogName() + ": point " + std::to_string(index) + " of " +
                                std::to_string(PointCount()));
    return points[static_cast<std::size_t>(index)];
}

std::vector<Vector3> LineRenderer::WorldPoints() const {
    if (worldSpace) return points;
    const Matrix4x4 toWorld = GetTransform().LocalToWorldMatrix();
    std::vector<Vector3> out;
    out.reserve(points.size());
    for (Vector3 p : points) out.push_back(toWorld.MultiplyPoint3x4(p));
    return out;
}

std::optional<Bounds> RibbonBounds(const std::vector<Vector3>& points, const std::vector<float>& widths) {
    // One point spans no ribbon, so it has no box; Collect skips the draw on the same condition.
    if (points.size() < 2) return std::nullopt;
    Bounds box(points.front(), Vector3::zero);
    for (Vector3 p : points) box.Encapsulate(p);
    // With no widths the box assumes 0.1. Otherwise the search starts at 0, so widths {0.05, 0.2}
    // give 0.2.
    float widest = widths.empty() ? 0.1f : 0.0f;
    for (float w : widths) widest = std::max(widest, w);
    box.Expand(widest);
    return box;
}

std::optional<Bounds> LineRenderer::WorldBounds(RenderDevice&) const { return RibbonBounds(WorldPoints(), widths); }

void LineRenderer::Collect(RenderDevice&, DrawList& draws) const {
    if (points.size() < 2) return;
    LineDraw line;
    line.positions = WorldPoints();
    line.widths = widths;
    line.colors = colors;
    line.texture = texture;
    line.layer = Layer();
    draws.lines.push_back(std::move(line));
}

} // namespace platform
