/*
 * Turns lines, sprites and world-space text into coloured, textured triangles for drawing. Each
 * quad is written as six vertices, a b c and a c d, with no index list. The functions add to the
 * end of out without clearing it, so several items can share one vertex list. Lines and billboard
 * sprites are turned towards the camera from the eye position or camera axes passed in, so their
 * vertices hold for that view only.
 */
#include "platform/render/ribbon.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// A short list stretches its last value: widths {0.2, 0.4} on four points give 0.2, 0.4, 0.4, 0.4.
template <typename T>
T PerPoint(const std::vector<T>& values, std::size_t i, T fallback) {
    if (values.empty()) return fallback;
    return values[std::min(i, values.size() - 1)];
}

} // namespace

void AppendRibbon(const LineDraw& line, Vector3 eye, std::vector<ColorVertex>& out) {
    const std::vector<Vector3>& p = line.positions;
    if (p.size() < 2) return;
    const std::size_t n = p.size();

    // Cumulative length for the texture coordinate along the line.
    std::vector<float> along(n, 0.0f);
    // Segments of length 1 and 3 give 0, 1, 4, hence u of 0, 0.25 and 1, so the texture follows
    // distance and not point count.
    for (std::size_t i = 1; i < n; ++i) along[i] = along[i - 1] + Distance(p[i - 1], p[i]);
    // When all points coincide the length is 0; dividing by 1 instead keeps u at 0 rather than
    // NaN.
    const float total = along.back() > 0.0f ? along.back() : 1.0f;

    std::vector<Vector3> left(n), right(n);
    for (std::size_t i = 0; i < n; ++i) {
        // The tangent averages the neighbouring segments so joints do not gape.
        const Vector3 tangent = (p[std::min(i + 1, n - 1)] - p[i > 0 ? i - 1 : 0]).Normalized();
        // Perpendicular to both the line and the view direction, so the strip shows its full width
        // to the eye.
        Vector3 side = Cross(tangent, (eye - p[i]).Normalized()).Normalized();
        // A line pointing straight at the eye has no such perpendicular, so world up takes the
        // place of the view direction.
        if (side == Vector3::zero) side = Cross(tangent, Vector3::up).Normalized();
        const float half = PerPoint(line.widths, i, 0.1f) * 0.5f;
        left[i] = p[i] - side * half;
        right[i] = p[i] + side * half;
    }
    // Adjoining quads share the edge at their common point, which leaves no crack; n points add 6
    // * (n - 1) vertices.
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const std::uint32_t c0 = PackColor(PerPoint(line.colors, i, Color::white));
        const std::uint32_t c1 = PackColor(PerPoint(line.colors, i + 1, Color::white));
        const float u0 = along[i] / total, u1 = along[i + 1] / total;
        const ColorVertex a{left[i], {u0, 0}, c0}, b{right[i], {u0, 1}, c0};
        const ColorVertex c{right[i + 1], {u1, 1}, c1}, d{left[i + 1], {u1, 0}, c1};
        out.insert(out.end(), {a, b, c, a, c, d});
    }
}

void AppendSprite(const SpriteDraw& s, Vector3 cameraRight, Vector3 cameraUp, std::vector<ColorVertex>& out) {
    // The pivot is a fraction of the size that lands on the local origin: width 2 with pivot 0.5
    // spans -1 to 1, with pivot 0 it spans 0 to 2.
    const float x0 = -s.pivot.x * s.size.x, x1 = x0 + s.size.x;
    const float y0 = -s.pivot.y * s.size.y, y1 = y0 + s.size.y;
    auto place = [&](float x, float y) {
        if (!s.billboard) return s.world.MultiplyPoint3x4({x, y, 0});
        // A billboard keeps only the position and scale of its transform and drops the rotation.
        // The absolute value stops a negative scale from mirroring the picture.
        const Vector3 scale = s.world.GetLossyScale();
        return s.world.GetPosition() + cameraRight * (x * std::fabs(scale.x)) + cameraUp * (y * std::fabs(scale.y));
    };
    const std::uint32_t rgba = PackColor(s.color);
    const ColorVertex a{place(x0, y0), {s.uv.XMin(), s.uv.YMin()}, rgba};
    const ColorVertex b{place(x1, y0), {s.uv.XMax(), s.uv.YMin()}, rgba};
    const ColorVertex c{place(x1, y1), {s.uv.XMax(), s.uv.YMax()}, rgba};
    const ColorVertex d{place(x0, y1), {s.uv.XMin(), s.uv.YMax()}, rgba};
    out.insert(out.end(), {a, b, c, a, c, d});
}

void AppendWorldText(const WorldTextDraw& t, std::vector<ColorVertex>& out) {
    // Size is a divisor below by way of toWorld, so zero must not get past here.
    if (t.style.size <= 0.0f || t.text.empty()) return;
    // Laid out as if in pixels at a comfortable size, since layout snaps to whole units, then
    // scaled down into world units.
    constexpr float kLayoutSize = 64.0f;
    // Size 0.5 gives 1/128, so a box 2 units wide is laid out 256 wide and shrinks back to 2.
    const float toWorld = t.style.size / kLayoutSize;
    TextStyle style = t.style;
    style.size = kLayoutSize;
    const Rect box{0.0f, 0.0f, t.boxSize.x / toWorld, t.boxSize.y / toWorld};
    const Font& font = t.style.font != nullptr ? *t.style.font : Font::Default();
    const Vector2 origin{t.pivot.x * t.boxSize.x, t.pivot.y * t.boxSize.y};
    const std::uint32_t rgba = PackColor(t.style.color);
    // The pivot offset is in world units, so it is subtracted after scaling: with that box and
    // pivot 0.5, x 256 becomes 2 - 1 = 1.
    auto place = [&](float x, float y) { return t.world.MultiplyPoint3x4({x * toWorld - origin.x, y * toWorld - origin.y, 0}); };
    for (const GlyphQuad& q : font.Layout(t.text, box, style)) {
        const Rect& s = q.screen;
        const Rect& uv = q.uv;
        const ColorVertex a{place(s.XMin(), s.YMin()), {uv.XMin(), uv.YMin()}, rgba};
        const ColorVertex b{place(s.XMax(), s.YMin()), {uv.XMax(), uv.YMin()}, rgba};
        const ColorVertex c{place(s.XMax(), s.YMax()), {uv.XMax(), uv.YMax()}, rgba};
        const ColorVertex d{place(s.XMin(), s.YMax()), {uv.XMin(), uv.YMax()}, rgba};
        out.insert(out.end(), {a, b, c, a, c, d});
    }
}

} // namespace platform
