#pragma once
// A ribbon left behind a moving object: a point is dropped each time the object has moved far
// enough, and each point fades out after `time` seconds of game time. The head of the trail
// follows the object itself while it emits.
//
// Turning the object (or the renderer) off forgets the trail, so a pooled object that comes
// back somewhere else does not draw a streak across the screen.
#include <cstddef>
#include <vector>

#include "platform/render/components/renderer.h"

namespace platform {

class TrailRenderer : public Renderer {
public:
    // Authored.
    float time = 1.0f;          // seconds a point lasts
    float headWidth = 0.2f;     // at the object
    float tailWidth = 0.0f;     // at a point about to fade
    Color headColor = Color::white;
    Color tailColor{1.0f, 1.0f, 1.0f, 0.0f};
    float pointSpacing = 0.1f;  // how far the object moves before a new point drops
    bool emitting = true;

    TextureHandle texture;

    // Forgets every point.
    void Clear();
    // Points dropped and not yet faded.
    std::size_t PointCount() const { return points_.size(); }

    std::optional<Bounds> WorldBounds(RenderDevice& device) const override;
    void Collect(RenderDevice& device, DrawList& draws) const override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;

private:
    struct Point {
        Vector3 position;
        double born;
    };
    double Now() const;
    // The ribbon as drawn, oldest point first.
    LineDraw Ribbon() const;

    std::vector<Point> points_;  // oldest first
};

} // namespace platform
