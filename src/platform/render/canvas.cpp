/*
 * Turns shapes, images and text into a flat list of coloured vertices plus batches that each cover
 * a consecutive run of them. Each drawing method first calls Use, which extends the last batch or
 * opens a new one for the current texture, font and clip, and then appends vertices and raises
 * that batch's count. Filled shapes reduce to triangles, while images and glyphs become two
 * triangles per quad. The clip stack matters only at the moment of drawing: a push or pop leaves
 * recorded batches as they are and shows up in the next Use.
 */
#include "platform/render/canvas.h"

#include <algorithm>
#include <cmath>

namespace platform {

// Radius 10 gives 10 * 0.6 + 12 = 18, rounded up to 20 pieces for a full circle; a 90 degree sweep
// takes a quarter of that, 5. From radius 140 up the count stays at 96.
int CircleSegments(float radius, float sweepDegrees) {
    // A multiple of four puts vertices on the axes, so circles reach their full extent.
    const float full = std::ceil(std::clamp(radius * 0.6f + 12.0f, 12.0f, 96.0f) / 4.0f) * 4.0f;
    // The sign of the sweep does not matter here. At least one piece is returned, so callers can
    // divide by the result.
    return std::max(1, static_cast<int>(std::ceil(full * std::fabs(sweepDegrees) / 360.0f)));
}

// Leftover clips go too, so an unmatched PushClip cannot affect what is recorded next. The vectors
// keep their capacity, which spares reallocation when the canvas is refilled.
void Canvas::Clear() {
    vertices_.clear();
    batches_.clear();
    clips_.clear();
}

// Stores the intersection with the clip below, so the top entry alone is the effective clip. With
// 0..100 outside and 80..150 pushed, x becomes 80..100.
void Canvas::PushClip(const Rect& r) {
    Rect clip = r;
    if (!clips_.empty()) {
        const Rect& outer = clips_.back();
        const float x0 = std::max(outer.XMin(), r.XMin()), y0 = std::max(outer.YMin(), r.YMin());
        const float x1 = std::min(outer.XMax(), r.XMax()), y1 = std::min(outer.YMax(), r.YMax());
        // Rectangles that don't overlap would give a negative size, so it is held at zero. The
        // empty clip is still pushed to keep pushes and pops paired.
        clip = Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    clips_.push_back(clip);
}

void Canvas::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
}

// Only the last batch is considered for merging: joining an earlier one would break the drawing
// order and the rule that a batch's vertices are consecutive. The batch keeps the font's address,
// so the font must outlive the recorded batches.
void Canvas::Use(TextureHandle texture, const Font* font) {
    const bool clipped = !clips_.empty();
    const Rect clip = clipped ? clips_.back() : Rect{};
    if (!batches_.empty()) {
        const CanvasBatch& last = batches_.back();
        if (last.texture == texture && last.font == font && last.clipped == clipped && (!clipped || last.clip == clip)) {
            return;
        }
    }
    // The new batch starts at the current end of vertices_, so its vertices must be appended
    // before the next Use.
    batches_.push_back({texture, font, clipped, clip, static_cast<std::uint32_t>(vertices_.size()), 0});
}

// Counts into the last batch, so Use must have run first; batches_ may not be empty here.
void Canvas::Triangle(Vector2 a, Vector2 b, Vector2 c, std::uint32_t rgba, Vector2 uv) {
    vertices_.push_back({Vector3{a}, uv, rgba});
    vertices_.push_back({Vector3{b}, uv, rgba});
    vertices_.push_back({Vector3{c}, uv, rgba});
    batches_.back().vertexCount += 3;
}

// Fans out from the first point, giving n - 2 triangles for n points, which fills the outline
// correctly only if it is convex. Outlines with fewer than three points return before Use and
// leave no empty batch.
void Canvas::Polygon(const std::vector<Vector2>& outline, Color color) {
    if (outline.size() < 3) return;
    Use({}, nullptr);
    const std::uint32_t rgba = PackColor(color);
    for (std::size_t i = 1; i + 1 < outline.size(); ++i) Triangle(outline[0], outline[i], outline[i + 1], rgba);
}

void Canvas::FillRect(const Rect& r, Color color) {
    Polygon({{r.XMin(), r.YMin()}, {r.XMax(), r.YMin()}, {r.XMax(), r.YMax()}, {r.XMin(), r.YMax()}}, color);
}

void Canvas::FillRoundedRect(const Rect& r, float radius, Color color) {
    radius = std::clamp(radius, 0.0f, std::min(r.width, r.height) * 0.5f);
    // Below half a pixel the rounding is dropped and four corners are enough.
    if (radius < 0.5f) return FillRect(r, color);
    // Each corner is a quarter circle, walked counter-clockwise from the bottom-right corner.
    const Vector2 centers[4] = {{r.XMax() - radius, r.YMin() + radius}, {r.XMax() - radius, r.YMax() - radius},
                                {r.XMin() + radius, r.YMax() - radius}, {r.XMin() + radius, r.YMin() + radius}};
    const int steps = CircleSegments(radius, 90.0f);
    std::vector<Vector2> outline;
    for (int corner = 0; corner < 4; ++corner) {
        const float start = -90.0f + 90.0f * static_cast<float>(corner);
        // Both ends of the quarter are included, so the straight sides arise from joining one
        // corner's last point to the next corner's first. Radius 10 gives 5 steps, hence 6 points
        // per corner and 24 in all.
        for (int s = 0; s <= steps; ++s) {
            const float a = (start + 90.0f * static_cast<float>(s) / static_cast<float>(steps)) * kDegToRad;
            outline.push_back(centers[corner] + Vector2{std::cos(a), std::sin(a)} * radius);
        }
    }
    Polygon(outline, color);
}

void Canvas::FillCircle(Vector2 center, float radius, Color color) {
    if (radius <= 0.0f) return;
    const int segments = CircleSegments(radius);
    std::vector<Vector2> outline;
    // Stops before the full turn, since a point at 360 degrees would repeat the first one; the fan
    // closes the shape by itself.
    for (int s = 0; s < segments; ++s) {
        const float a = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
        outline.push_back(center + Vector2{std::cos(a), std::sin(a)} * radius);
    }
    Polygon(outline, color);
}

// Each step spans a slice between two angles, built from an outer and an inner triangle. A
// negative sweep runs clockwise from startDegrees, and anything beyond a full turn is cut to 360.
void Canvas::FillRing(Vector2 center, float outerRadius, float innerRadius, Color color, float startDegrees,
                      float sweepDegrees) {
    innerRadius = std::clamp(innerRadius, 0.0f, outerRadius);
    sweepDegrees = std::clamp(sweepDegrees, -360.0f, 360.0f);
    if (outerRadius <= 0.0f || sweepDegrees == 0.0f) return;
    Use({}, nullptr);
    const std::uint32_t rgba = PackColor(color);
    const int segments = CircleSegments(outerRadius, sweepDegrees);
    for (int s = 0; s < segments; ++s) {
        const float a0 = (startDegrees + sweepDegrees * static_cast<float>(s) / static_cast<float>(segments)) * kDegToRad;
        const float a1 = (startDegrees + sweepDegrees * static_cast<float>(s + 1) / static_cast<float>(segments)) * kDegToRad;
        const Vector2 d0{std::cos(a0), std::sin(a0)}, d1{std::cos(a1), std::sin(a1)};
        const Vector2 o0 = center + d0 * outerRadius, o1 = center + d1 * outerRadius;
        const Vector2 i0 = center + d0 * innerRadius, i1 = center + d1 * innerRadius;
        Triangle(i0, o0, o1, rgba);
        // With no inner radius i0 and i1 are both the centre, so this triangle would have no area
        // and the ring becomes a pie slice.
        if (innerRadius > 0.0f) Triangle(i0, o1, i1, rgba);
    }
}

void Canvas::DrawImage(const Rect& r, TextureHandle texture, Color tint, const Rect& uv) {
    DrawQuad({Vector2{r.XMin(), r.YMin()}, Vector2{r.XMax(), r.YMin()}, Vector2{r.XMax(), r.YMax()},
              Vector2{r.XMin(), r.YMax()}},
             texture, tint, uv);
}

void Canvas::DrawQuad(const std::array<Vector2, 4>& c, TextureHandle texture, Color tint, const Rect& uv) {
    Use(texture, nullptr);
    const std::uint32_t rgba = PackColor(tint);
    const Vector2 t0{uv.XMin(), uv.YMin()}, t1{uv.XMax(), uv.YMin()}, t2{uv.XMax(), uv.YMax()}, t3{uv.XMin(), uv.YMax()};
    // There is no index list, so the corners on the shared diagonal, 0 and 2, are written twice:
    // triangles 0-1-2 and 0-2-3.
    vertices_.insert(vertices_.end(), {ColorVertex{Vector3{c[0]}, t0, rgba}, ColorVertex{Vector3{c[1]}, t1, rgba},
                                       ColorVertex{Vector3{c[2]}, t2, rgba}, ColorVertex{Vector3{c[0]}, t0, rgba},
                                       ColorVertex{Vector3{c[2]}, t2, rgba}, ColorVertex{Vector3{c[3]}, t3, rgba}});
    batches_.back().vertexCount += 6;
}

void Canvas::DrawText(std::string_view utf8, const Rect& box, const TextStyle& style) {
    const Font& font = style.font != nullptr ? *style.font : Font::Default();
    GlyphQuads(font, font.Layout(utf8, box, style), {PackColor(style.color)});
}

// Colours are packed in span order because each laid-out glyph refers back to its span by index.
void Canvas::DrawText(const std::vector<TextSpan>& spans, const Rect& box, const TextStyle& style) {
    const Font& font = style.font != nullptr ? *style.font : Font::Default();
    std::vector<std::uint32_t> colours;
    colours.reserve(spans.size());
    for (const TextSpan& span : spans) colours.push_back(PackColor(span.color));
    GlyphQuads(font, font.Layout(spans, box, style), colours);
}

void Canvas::GlyphQuads(const Font& font, const std::vector<GlyphQuad>& quads, const std::vector<std::uint32_t>& colours) {
    // Leaves before Use, so blank text adds no empty batch.
    if (quads.empty()) return;
    Use({}, &font);
    for (const GlyphQuad& q : quads) {
        // A span index out of range falls back to the first colour, so colours needs at least one
        // entry whenever there are quads.
        const std::uint32_t rgba = colours[q.span < colours.size() ? q.span : 0];
        const Rect& s = q.screen;
        const Rect& t = q.uv;
        vertices_.insert(vertices_.end(),
                         {ColorVertex{{s.XMin(), s.YMin(), 0}, {t.XMin(), t.YMin()}, rgba},
                          ColorVertex{{s.XMax(), s.YMin(), 0}, {t.XMax(), t.YMin()}, rgba},
                          ColorVertex{{s.XMax(), s.YMax(), 0}, {t.XMax(), t.YMax()}, rgba},
                          ColorVertex{{s.XMin(), s.YMin(), 0}, {t.XMin(), t.YMin()}, rgba},
                          ColorVertex{{s.XMax(), s.YMax(), 0}, {t.XMax(), t.YMax()}, rgba},
                          ColorVertex{{s.XMin(), s.YMax(), 0}, {t.XMin(), t.YMax()}, rgba}});
    }
    batches_.back().vertexCount += static_cast<std::uint32_t>(quads.size() * 6);
}

} // namespace platform
