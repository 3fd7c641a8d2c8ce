/*
 * Checks Matrix4x4 against the conventions the rest of the math relies on: column-major storage,
 * column vectors, a view space that looks along +Z, and GL clip space with depth from -1 to 1.
 * Transforms are built from position, rotation and scale, then applied, taken apart or inverted,
 * and the result is compared with known points or with the matrix rebuilt from its parts.
 * Comparisons are approximate wherever rotation or division brings in rounding.
 */
#include "platform/math/matrix4x4.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Matrix4x4, StorageIsColumnMajor) {
    const Matrix4x4 t = Matrix4x4::Translate({1, 2, 3});
    // GL reads the translation from elements 12, 13 and 14.
    EXPECT_EQ(t.Data()[12], 1.0f);
    EXPECT_EQ(t.Data()[13], 2.0f);
    EXPECT_EQ(t.Data()[14], 3.0f);
    // Indexing is (row, column), so (0, 3) is the same element as Data()[3 * 4 + 0].
    EXPECT_EQ(t(0, 3), 1.0f);
    EXPECT_EQ(t.GetColumn(3), (Vector4{1, 2, 3, 1}));
    EXPECT_EQ(t.GetRow(0), (Vector4{1, 0, 0, 1}));
    EXPECT_EQ(t.Transpose().GetColumn(0), (Vector4{1, 0, 0, 1}));
    Matrix4x4 m;
    m.SetRow(1, {5, 6, 7, 8});
    // Row 1 holds 7 in column 2. The other zeros show that a default matrix is all zero, not
    // identity, which would have a 1 in the third place.
    EXPECT_EQ(m.GetColumn(2), (Vector4{0, 7, 0, 0}));
}

TEST(Matrix4x4, TrsScalesThenRotatesThenMoves) {
    const Quaternion yaw = Quaternion::AngleAxis(90, Vector3::up);
    const Matrix4x4 m = Matrix4x4::TRS({10, 0, 0}, yaw, {2, 3, 4});
    // forward * 4 -> rotated to right * 4 -> moved.
    EXPECT_TRUE(Approximately(m.MultiplyPoint3x4(Vector3::forward), {14, 0, 0}));
    // Up is scaled to (0, 3, 0), is left alone by the yaw about its own axis, and then moves by 10
    // in x.
    EXPECT_TRUE(Approximately(m.MultiplyPoint(Vector3::up), {10, 3, 0}));
    // A vector is a direction: it is scaled and rotated but not moved, the same as multiplying
    // with w = 0.
    EXPECT_TRUE(Approximately(m.MultiplyVector(Vector3::forward), {4, 0, 0}));
    EXPECT_TRUE(Approximately(m, Matrix4x4::Translate({10, 0, 0}) * Matrix4x4::Rotate(yaw) * Matrix4x4::Scale({2, 3, 4})));
    EXPECT_EQ(Matrix4x4::identity * m, m);
    EXPECT_TRUE(Approximately((m * Vector4{0, 0, 1, 0}).XYZ(), {4, 0, 0}));
}

TEST(Matrix4x4, DecomposesTrs) {
    struct Case {
        Vector3 position;
        Vector3 euler;
        Vector3 scale;
    };
    // The last case mirrors on x. A matrix alone cannot tell which axis was mirrored, and the
    // decomposition puts the negative sign on x, so this case reads back as given.
    const Case cases[] = {
        {{1, 2, 3}, {0, 0, 0}, {1, 1, 1}},
        {{-5, 0.5f, 8}, {30, 60, 90}, {2, 3, 4}},
        {{0, 0, 0}, {80, 200, 10}, {0.5f, 0.5f, 0.5f}},
        {{1, 1, 1}, {10, 20, 30}, {-2, 1, 1}},
    };
    for (const Case& c : cases) {
        const Quaternion rotation = Quaternion::FromEuler(c.euler);
        const Matrix4x4 m = Matrix4x4::TRS(c.position, rotation, c.scale);
        EXPECT_EQ(m.GetPosition(), c.position);
        EXPECT_TRUE(Approximately(m.GetLossyScale(), c.scale, 1e-5f)) << c.scale.x;
        EXPECT_TRUE(Approximately(m.GetRotation(), rotation, 0.01f)) << c.euler.x;
        EXPECT_TRUE(Approximately(Matrix4x4::TRS(m.GetPosition(), m.GetRotation(), m.GetLossyScale()), m));
    }
    // Mirroring on another axis reads back as a mirrored x with a different rotation; the
    // matrix is the same.
    const Matrix4x4 mirroredZ = Matrix4x4::TRS({}, Quaternion::FromEuler(10, 20, 30), {1, 1, -1});
    // For example, a mirror on z equals a mirror on x followed by a half turn about y: (-1, 1, 1)
    // times (-1, 1, -1) is (1, 1, -1).
    EXPECT_TRUE(Approximately(Matrix4x4::TRS({}, mirroredZ.GetRotation(), mirroredZ.GetLossyScale()), mirroredZ));
}

TEST(Matrix4x4, Inverses) {
    const Matrix4x4 trs = Matrix4x4::TRS({3, -2, 7}, Quaternion::FromEuler(25, 140, -35), {2, 0.5f, 3});
    EXPECT_TRUE(Approximately(trs * trs.Inverse(), Matrix4x4::identity));
    EXPECT_TRUE(Approximately(trs.InverseAffine(), trs.Inverse()));
    EXPECT_TRUE(Approximately(trs.InverseAffine().MultiplyPoint3x4(trs.MultiplyPoint3x4({1, 2, 3})), {1, 2, 3}, 1e-4f));

    // A projection is not affine; only the general inverse handles it.
    const Matrix4x4 projection = Matrix4x4::Perspective(60, 1.5f, 0.3f, 100);
    EXPECT_TRUE(Approximately(projection * projection.Inverse(), Matrix4x4::identity));
    // MultiplyPoint divides by w, which is what lets the point come back through the inverse
    // projection. The tolerance is wider because depth loses precision in that division.
    EXPECT_TRUE(Approximately(projection.Inverse().MultiplyPoint(projection.MultiplyPoint({1, 2, 10})), {1, 2, 10}, 1e-3f));

    // Rotation and translation leave the determinant alone, so it is the product of the scales: 2
    // * 0.5 * 3 = 3.
    EXPECT_FLOAT_EQ(trs.Determinant(), 3.0f);
    // A scale of 0 flattens an axis and cannot be undone. Both inverses answer with the zero
    // matrix instead of dividing by 0.
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).Inverse(), Matrix4x4::zero);
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).InverseAffine(), Matrix4x4::zero);
}

TEST(Matrix4x4, PerspectiveMapsTheFrustumToGlClipSpace) {
    const float nearPlane = 0.5f, farPlane = 50.0f, aspect = 2.0f;
    const Matrix4x4 p = Matrix4x4::Perspective(90, aspect, nearPlane, farPlane);
    // View space looks along +Z; tan(45) = 1, so the frustum edge at depth d is at y = d.
    struct Case {
        Vector3 view;
        Vector3 ndc;
    };
    // With aspect 2 the side edge at depth d is at x = 2d, so x = -20 at depth 10 maps to -1. The
    // last two cases take their expected z from the matrix itself and so test only x and y, plus
    // that depth does not depend on them.
    const Case cases[] = {
        {{0, 0, nearPlane}, {0, 0, -1}},
        {{0, 0, farPlane}, {0, 0, 1}},
        {{0, 10, 10}, {0, 1, p.MultiplyPoint({0, 0, 10}).z}},
        {{-20, -10, 10}, {-1, -1, p.MultiplyPoint({0, 0, 10}).z}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Approximately(p.MultiplyPoint(c.view), c.ndc, 1e-5f)) << c.view.x << " " << c.view.y << " " << c.view.z;
    }
    // w carries the depth, so points behind the camera get a negative w and are clipped.
    EXPECT_FLOAT_EQ((p * Vector4{0, 0, 7, 1}).w, 7.0f);
    EXPECT_LT((p * Vector4{0, 0, -1, 1}).w, 0.0f);
    // Nearer points get smaller depth.
    EXPECT_LT(p.MultiplyPoint({0, 0, 2}).z, p.MultiplyPoint({0, 0, 3}).z);
}

TEST(Matrix4x4, OrthoMapsTheBoxToGlClipSpace) {
    // The arguments are left, right, bottom, top, near and far. The centre of this box is (0, 2,
    // 6), which must map to the origin.
    const Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -2, 6, 1, 11);
    EXPECT_TRUE(Approximately(o.MultiplyPoint({-4, -2, 1}), {-1, -1, -1}));
    EXPECT_TRUE(Approximately(o.MultiplyPoint({4, 6, 11}), {1, 1, 1}));
    EXPECT_TRUE(Approximately(o.MultiplyPoint({0, 2, 6}), {0, 0, 0}));
}

TEST(Matrix4x4, LookAtPlacesAndAimsTheObject) {
    const Vector3 eye{0, 5, -10};
    const Matrix4x4 pose = Matrix4x4::LookAt(eye, {0, 5, 0});
    // The target is straight ahead along +Z, so the pose needs no rotation and is a pure
    // translation.
    EXPECT_TRUE(Approximately(pose, Matrix4x4::Translate(eye)));
    // The target lies directly below the eye, where the view direction is parallel to the up axis,
    // so only forward is checked.
    const Matrix4x4 down = Matrix4x4::LookAt(eye, {0, 0, -10});
    EXPECT_TRUE(Approximately(down.MultiplyVector(Vector3::forward), Vector3::down));
    // The inverse is the view: the target ends up straight ahead at its distance.
    const Matrix4x4 view = Matrix4x4::LookAt(eye, {3, 1, 2}).InverseAffine();
    // The offset from eye to target is (3, -4, 12), with length 13, so the target must appear at
    // (0, 0, 13).
    EXPECT_TRUE(Approximately(view.MultiplyPoint3x4({3, 1, 2}), {0, 0, Distance(eye, {3, 1, 2})}, 1e-4f));
}

} // namespace
} // namespace platform
