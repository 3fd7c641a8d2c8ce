#pragma once
// On both segment templates of a stroke: where the segment's front and rear ends are and which
// part is its solid body. The next segment of a stroke starts at this one's Face.
#include "platform/math/vector3.h"
#include "platform/render/components/line_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/transform.h"

namespace Corvane {

class DrawPoint : public platform::Component {
public:
    // Authored.
    platform::Handle<platform::Transform> Face;
    platform::Handle<platform::Transform> Ass;
    // Its local z scale is the segment's length.
    platform::Handle<platform::Transform> Body;

    // Destroys the line renderer on the same object, when there is one, and forgets it.
    void RemoveLineRender();
    // With a line renderer: from the point's own position to pos.
    void DrawLineRenderer(platform::Vector3 pos);

    platform::LineRenderer* LineRender() const { return _lineRenderer.Get(); }

protected:
    void OnCreated() override;

private:
    platform::Handle<platform::LineRenderer> _lineRenderer;
};

} // namespace Corvane
