#include "platform/render/ribbon.h"

#include <algorithm>
#include <cmath>

namespace platform {

std::uint32_t PackColor(Color c) {
    auto byte = [](float v) { return static_cast<std::uint32_t>(std::lround(Clamp01(v) * 255.0f)); };
    return byte(c.r) | (byte(c.g) << 8) | (byte(c.b) << 16) | (byte(c.a) << 24);
}

namespace {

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
    for (std::size_t i = 1; i < n; ++i) along[i] = along[i - 1] + Distance(p[i - 1], p[i]);
    const float total = along.back() > 0.0f ? along.back() : 1.0f;

    std::vector<Vector3> left(n), right(n);
    for (std::size_t i = 0; i < n; ++i) {
        // The tangent averages the neighbouring segments so joints do not gape.
        const Vector3 tangent = (p[std::min(i + 1, n - 1)] - p[i > 0 ? i - 1 : 0]).Normalized();
        Vector3 side = Cross(tangent, (eye - p[i]).Normalized()).Normalized();
        if (side == Vector3::zero) side = Cross(tangent, Vector3::up).Normalized();
        const float half = PerPoint(line.widths, i, 0.1f) * 0.5f;
        left[i] = p[i] - side * half;
        right[i] = p[i] + side * half;
    }
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const std::uint32_t c0 = PackColor(PerPoint(line.colors, i, Color::white));
        const std::uint32_t c1 = PackColor(PerPoint(line.colors, i + 1, Color::white));
        const float u0 = along[i] / total, u1 = along[i + 1] / total;
        const ColorVertex a{left[i], {u0, 0}, c0}, b{right[i], {u0, 1}, c0};
        const ColorVertex c{right[i + 1], {u1, 1}, c1}, d{left[i + 1], {u1, 0}, c1};
        out.insert(out.end(), {a, b, c, a, c, d});
    }
}

void AppendSprite(const SpriteDraw& s, std::vector<ColorVertex>& out) {
    const float x0 = -s.pivot.x * s.size.x, x1 = x0 + s.size.x;
    const float y0 = -s.pivot.y * s.size.y, y1 = y0 + s.size.y;
    const std::uint32_t rgba = PackColor(s.color);
    const ColorVertex a{s.world.MultiplyPoint3x4({x0, y0, 0}), {s.uv.XMin(), s.uv.YMin()}, rgba};
    const ColorVertex b{s.world.MultiplyPoint3x4({x1, y0, 0}), {s.uv.XMax(), s.uv.YMin()}, rgba};
    const ColorVertex c{s.world.MultiplyPoint3x4({x1, y1, 0}), {s.uv.XMax(), s.uv.YMax()}, rgba};
    const ColorVertex d{s.world.MultiplyPoint3x4({x0, y1, 0}), {s.uv.XMin(), s.uv.YMax()}, rgba};
    out.insert(out.end(), {a, b, c, a, c, d});
}

} // namespace platform
