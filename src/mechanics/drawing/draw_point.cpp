/*
 * Looks up the segment's optional line renderer once, at creation; without one, drawing and
 * removing the line both do nothing.
 */
#include "mechanics/drawing/draw_point.h"

#include "platform/scene/scene_object.h"

namespace Corvane {

void DrawPoint::OnCreated() { _lineRenderer = Object().Get<platform::LineRenderer>(); }

void DrawPoint::RemoveLineRender() {
    if (platform::LineRenderer* line = _lineRenderer.Get()) line->Destroy();
    _lineRenderer = nullptr;
}

void DrawPoint::DrawLineRenderer(platform::Vector3 pos) {
    platform::LineRenderer* line = _lineRenderer.Get();
    if (!line) return;
    // Points 0 and 1 are written below, so a shorter line is grown first.
    if (line->PointCount() < 2) line->SetPointCount(2);
    line->SetPoint(0, GetTransform().Position());
    line->SetPoint(1, pos);
}

} // namespace Corvane
