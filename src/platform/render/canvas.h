#pragma once
// The 2D layer the UI toolkit draws with: shapes, images and text in pixels of the render
// target (origin bottom left, y up), in the order they are added. It only records triangles;
// a device draws them with RenderDevice::DrawCanvas.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/rect.h"
#include "platform/math/vector2.h"
#include "platform/render/color_vertex.h"
#include "platform/render/font.h"
#include "platform/render/handles.h"

namespace platform {

// A run of triangles sharing one texture and one clip rectangle.
struct CanvasBatch {
    TextureHandle texture;          // none: plain colour
    const Font* font = nullptr;     // set: the texture is this font's atlas
    bool clipped = false;
    Rect clip;                      // pixels, when clipped
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
};

class Canvas {
public:
    void Clear();

    // Later drawing shows only inside r (and inside every clip still pushed).
    void PushClip(const Rect& r);
    void PopClip();

    void FillRect(const Rect& r, Color color);
    // Corners rounded by radius, capped at half the shorter side.
    void FillRoundedRect(const Rect& r, float radius, Color color);
    void FillCircle(Vector2 center, float radius, Color color);
    // The band between inner and outer radius; sweepDegrees < 360 draws an arc starting at
    // startDegrees (0 = +X, counter-clockwise), e.g. for a progress ring.
    void FillRing(Vector2 center, float outerRadius, float innerRadius, Color color, float startDegrees = 0.0f,
                  float sweepDegrees = 360.0f);
    void DrawImage(const Rect& r, TextureHandle texture, Color tint = Color::white,
                   const Rect& uv = Rect{0.0f, 0.0f, 1.0f, 1.0f});
    // Any four corners (bottom-left, bottom-right, top-right, top-left), for turned images.
    void DrawQuad(const std::array<Vector2, 4>& corners, TextureHandle texture, Color tint = Color::white,
                  const Rect& uv = Rect{0.0f, 0.0f, 1.0f, 1.0f});
    void DrawText(std::string_view utf8, const Rect& box, const TextStyle& style);
    // Rich text: each span in its own colour and size; the style gives the font and the layout.
    void DrawText(const std::vector<TextSpan>& spans, const Rect& box, const TextStyle& style);

    const std::vector<ColorVertex>& Vertices() const { return vertices_; }
    const std::vector<CanvasBatch>& Batches() const { return batches_; }

private:
    // Starts a batch unless the last one already matches.
    void Use(TextureHandle texture, const Font* font);
    void Triangle(Vector2 a, Vector2 b, Vector2 c, std::uint32_t rgba, Vector2 uv = {0.5f, 0.5f});
    void Polygon(const std::vector<Vector2>& convexOutline, Color color);
    void GlyphQuads(const Font& font, const std::vector<GlyphQuad>& quads, const std::vector<std::uint32_t>& colours);

    std::vector<ColorVertex> vertices_;
    std::vector<CanvasBatch> batches_;
    std::vector<Rect> clips_;  // each already intersected with the one below
};

// How many straight pieces make a circle of this radius look round on a phone.
int CircleSegments(float radius, float sweepDegrees = 360.0f);

} // namespace platform
