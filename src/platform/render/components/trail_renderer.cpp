/*
 * Records where the object has been and draws those points as a ribbon that changes width and
 * colour with age. OnLateFrame maintains the point list; Ribbon builds the line from it for both
 * drawing and bounds, so the two match.
 */
#include "platform/render/components/trail_renderer.h"

#include <algorithm>

#include "platform/render/components/line_renderer.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace platform {

double TrailRenderer::Now() const {
    World* world = GetWorld();
    return world ? world->GetTime().GameTime() : 0.0;
}

void TrailRenderer::Clear() { points_.clear(); }

void TrailRenderer::OnEnabled() { Clear(); }

void TrailRenderer::OnDisabled() {
    Clear();
    Renderer::OnDisabled();
}

void TrailRenderer::OnLateFrame() {
    const double now = Now();
    // Points are stored oldest first, so everything before the first one still young enough has
    // expired.
    const auto faded = std::find_if(points_.begin(), points_.end(),
                                    [&](const Point& p) { return now - p.born < static_cast<double>(time); });
    points_.erase(points_.begin(), faded);
    if (!emitting) return;
    const Vector3 here = GetTransform().Position();
    if (points_.empty() || Distance(points_.back().position, here) >= pointSpacing)
        points_.push_back({here, now});
}

LineDraw TrailRenderer::Ribbon() const {
    LineDraw line;
    const double now = Now();
    auto add = [&](Vector3 position, double born) {
        // Age runs from 0 at birth to 1 at the end of time: with time 2, a point born 0.5 s ago
        // gets 0.25. A time of zero gives 1 and avoids the division.
        const float age = time > 0.0f ? std::clamp(static_cast<float>((now - born) / time), 0.0f, 1.0f) : 1.0f;
        line.positions.push_back(position);
        line.widths.push_back(headWidth + (tailWidth - headWidth) * age);
        line.colors.push_back(Lerp(headColor, tailColor, age));
    };
    for (const Point& p : points_) add(p.position, p.born);
    if (emitting && !points_.empty()) {
        const Vector3 head = GetTransform().Position();
        // Joins the ribbon to the object between recorded points, without storing the extra one.
        if (head != points_.back().position) add(head, now);
    }
    line.texture = texture;
    line.layer = Layer();
    return line;
}

std::optional<Bounds> TrailRenderer::WorldBounds(RenderDevice&) const {
    const LineDraw line = Ribbon();
    return RibbonBounds(line.positions, line.widths);
}

void TrailRenderer::Collect(RenderDevice&, DrawList& draws) const {
    LineDraw line = Ribbon();
    if (line.positions.size() >= 2) draws.lines.push_back(std::move(line));
}

} // namespace platform
