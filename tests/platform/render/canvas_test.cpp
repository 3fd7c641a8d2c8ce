// What the canvas records, before any device draws it.
#include <gtest/gtest.h>

#include <functional>

#include "platform/render/canvas.h"

namespace platform {
namespace {

// Smallest rectangle around the vertex positions. The list must not be empty, since the first
// vertex seeds both corners; seeding with zero would pull the origin into the box.
Rect Extent(const std::vector<ColorVertex>& vertices) {
    Vector2 lo = vertices.front().position.XY(), hi = lo;
    for (const ColorVertex& v : vertices) {
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
    }
    return Rect::FromMinMax(lo, hi);
}

TEST(Canvas, ShapesStayInsideWhatTheyWereAskedToFill) {
    struct Case {
        const char* name;
        std::function<void(Canvas&)> draw;
        Rect extent;
    };
    const Case cases[] = {
        {"rect", [](Canvas& c) { c.FillRect({10, 20, 30, 40}, Color::red); }, {10, 20, 30, 40}},
        {"rounded rect", [](Canvas& c) { c.FillRoundedRect({10, 20, 30, 40}, 8, Color::red); }, {10, 20, 30, 40}},
        {"radius larger than the rect", [](Canvas& c) { c.FillRoundedRect({0, 0, 20, 10}, 50, Color::red); },
         {0, 0, 20, 10}},
        {"circle", [](Canvas& c) { c.FillCircle({50, 50}, 10, Color::red); }, {40, 40, 20, 20}},
        {"ring", [](Canvas& c) { c.FillRing({50, 50}, 10, 5, Color::red); }, {40, 40, 20, 20}},
    };
    // Compares all four edges, so a shape that falls short of its extent fails just like one that
    // spills over. A radius of 50 on a 20 x 10 rect must still fill exactly 20 x 10.
    for (const Case& c : cases) {
        Canvas canvas;
        c.draw(canvas);
        ASSERT_FALSE(canvas.Vertices().empty()) << c.name;
        const Rect got = Extent(canvas.Vertices());
        EXPECT_NEAR(got.XMin(), c.extent.XMin(), 1e-3f) << c.name;
        EXPECT_NEAR(got.YMin(), c.extent.YMin(), 1e-3f) << c.name;
        EXPECT_NEAR(got.XMax(), c.extent.XMax(), 1e-3f) << c.name;
        EXPECT_NEAR(got.YMax(), c.extent.YMax(), 1e-3f) << c.name;
    }
}

TEST(Canvas, BatchesSplitOnTextureAndClipOnly) {
    Canvas canvas;
    const TextureHandle picture{7};
    canvas.FillRect({0, 0, 1, 1}, Color::red);
    canvas.FillCircle({5, 5}, 2, Color::blue);  // same batch: plain colour, no clip
    canvas.DrawImage({0, 0, 4, 4}, picture);
    canvas.PushClip({0, 0, 100, 100});
    // Spans 50 to 150 on both axes; cut by the outer clip, 50 to 100 remains.
    canvas.PushClip({50, 50, 100, 100});
    // Same texture as the image before, so only the clip forces a new batch.
    canvas.DrawImage({0, 0, 4, 4}, picture);
    canvas.PopClip();
    canvas.FillRect({0, 0, 1, 1}, Color::red);
    canvas.PopClip();
    canvas.PopClip();  // one too many is harmless
    canvas.FillRect({0, 0, 1, 1}, Color::red);

    const std::vector<CanvasBatch>& b = canvas.Batches();
    ASSERT_EQ(b.size(), 5u);
    // The four later draws are single quads of two triangles, 6 vertices each. Subtracting them
    // leaves the first rect and the circle without fixing how many segments a circle has.
    EXPECT_EQ(b[0].vertexCount, canvas.Vertices().size() - 6 - 6 - 6 - 6);
    EXPECT_EQ(b[1].texture, picture);
    EXPECT_FALSE(b[1].clipped);
    // Nested clips intersect.
    EXPECT_TRUE(b[2].clipped);
    EXPECT_EQ(b[2].clip, (Rect{50, 50, 50, 50}));
    EXPECT_EQ(b[3].clip, (Rect{0, 0, 100, 100}));
    EXPECT_FALSE(b[4].clipped);
    // Batches must follow each other without gap or overlap and together cover the whole vertex
    // list.
    std::uint32_t next = 0;
    for (const CanvasBatch& batch : b) {
        EXPECT_EQ(batch.firstVertex, next);
        next += batch.vertexCount;
    }
    EXPECT_EQ(next, canvas.Vertices().size());
}

TEST(Canvas, ArcCoversOnlyItsSweep) {
    Canvas canvas;
    canvas.FillRing({0, 0}, 10, 8, Color::white, 0, 90);  // the upper right quarter
    for (const ColorVertex& v : canvas.Vertices()) {
        // The small tolerance is for rounding: the cosine of 90 degrees in floats can come out
        // slightly below zero.
        EXPECT_GE(v.position.x, -1e-4f);
        EXPECT_GE(v.position.y, -1e-4f);
    }
}

TEST(Canvas, ColoursArePackedAsBytesInMemoryOrder) {
    Canvas canvas;
    canvas.FillRect({0, 0, 1, 1}, Color{1.0f, 0.5f, 0.0f, 0.25f});
    // Looks at the bytes as they lie in memory, red first, so the expectation does not depend on
    // the byte order of an integer. Channels round to nearest: 0.5 * 255 = 127.5 gives 128 and
    // 0.25 * 255 = 63.75 gives 64, where truncation would give 127 and 63.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&canvas.Vertices().front().rgba);
    EXPECT_EQ(bytes[0], 255);
    EXPECT_EQ(bytes[1], 128);
    EXPECT_EQ(bytes[2], 0);
    EXPECT_EQ(bytes[3], 64);
}

} // namespace
} // namespace platform
