/*
 * Checks the edge rules of the 2D Rect and the 3D Bounds, which differ. Rect is half-open, so its
 * maximum edges lie outside and touching rectangles do not overlap. Bounds is closed, so its
 * maximum corner is inside and touching boxes intersect.
 */
#include "platform/math/bounds.h"
#include "platform/math/rect.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Rect, ContainsItsMinimumEdgesOnly) {
    // Position and size, so the rectangle spans x 10..110 and y 20..70.
    const Rect r{10, 20, 100, 50};
    struct Case {
        Vector2 point;
        bool inside;
    };
    const Case cases[] = {
        {{10, 20}, true},   {{60, 45}, true},   {{109.9f, 69.9f}, true}, {{110, 45}, false},
        {{60, 70}, false},  {{9.9f, 45}, false}, {{60, 19.9f}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(r.Contains(c.point), c.inside) << c.point.x << " " << c.point.y;
    EXPECT_EQ(r.Center(), (Vector2{60, 45}));
    EXPECT_EQ(Rect::FromMinMax({10, 20}, {110, 70}), r);
    EXPECT_TRUE(r.Overlaps({100, 60, 50, 50}));
    EXPECT_FALSE(r.Overlaps({110, 20, 10, 10}));
}

TEST(Bounds, EncapsulateGrowsJustEnough) {
    // The second value is the half size: the box starts at -1..1 on each axis. Taking in x = 3
    // moves the centre to 1.
    Bounds b{{0, 0, 0}, {1, 1, 1}};
    b.Encapsulate(Vector3{3, 0, 0});
    EXPECT_EQ(b.Min(), (Vector3{-1, -1, -1}));
    EXPECT_EQ(b.Max(), (Vector3{3, 1, 1}));
    EXPECT_EQ(b.center, (Vector3{1, 0, 0}));
    b.Encapsulate(Vector3{0, 0, 0});
    EXPECT_EQ(b.Max(), (Vector3{3, 1, 1}));
    b.Encapsulate(Bounds::FromMinMax({-2, 0, 0}, {0, 5, 0}));
    EXPECT_EQ(b.Min(), (Vector3{-2, -1, -1}));
    EXPECT_EQ(b.Max(), (Vector3{3, 5, 1}));
    EXPECT_EQ(b.Size(), (Vector3{5, 6, 2}));
    // Expand adds to the full size, one unit on each side: 5 becomes 7.
    b.Expand(2);
    EXPECT_EQ(b.Size(), (Vector3{7, 8, 4}));
}

TEST(Bounds, ContainmentAndContact) {
    const Bounds b = Bounds::FromMinMax({0, 0, 0}, {2, 2, 2});
    EXPECT_TRUE(b.Contains({2, 2, 2}));
    EXPECT_TRUE(b.Contains({1, 1, 1}));
    EXPECT_FALSE(b.Contains({2.01f, 1, 1}));
    EXPECT_TRUE(b.Intersects(Bounds::FromMinMax({2, 2, 2}, {3, 3, 3})));
    EXPECT_FALSE(b.Intersects(Bounds::FromMinMax({2.5f, 0, 0}, {3, 3, 3})));
    // Clamped per axis: 5 drops to 2, 1 stays, -3 rises to 0. A point inside is its own closest
    // point.
    EXPECT_EQ(b.ClosestPoint({5, 1, -3}), (Vector3{2, 1, 0}));
    EXPECT_EQ(b.ClosestPoint({1, 1, 1}), (Vector3{1, 1, 1}));
}

} // namespace
} // namespace platform
