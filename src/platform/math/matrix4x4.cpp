/*
 * Builds and applies 4x4 transforms, with a(row, column) access over column-major storage.
 * Translate, Rotate, Scale, TRS and LookAt make affine matrices whose bottom row is (0, 0, 0, 1),
 * which InverseAffine and MultiplyPoint3x4 rely on; Perspective breaks that form and needs Inverse
 * and MultiplyPoint instead. Both inverses work in double, narrow to float at the end and return
 * the zero matrix when there is no usable determinant. GetRotation and GetLossyScale split a TRS
 * matrix back into parts and have to agree on where a mirroring sign goes.
 */
#include "platform/math/matrix4x4.h"

#include <cmath>

namespace platform {

// The product is gathered in a separate matrix, so writing the result back over a or b, as in a =
// a * b, does not disturb entries still to be read.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c) {
        for (int row = 0; row < 4; ++row) {
            r(row, c) = a(row, 0) * b(0, c) + a(row, 1) * b(1, c) + a(row, 2) * b(2, c) + a(row, 3) * b(3, c);
        }
    }
    return r;
}

Vector4 operator*(const Matrix4x4& m, Vector4 v) {
    return {m(0, 0) * v.x + m(0, 1) * v.y + m(0, 2) * v.z + m(0, 3) * v.w,
            m(1, 0) * v.x + m(1, 1) * v.y + m(1, 2) * v.z + m(1, 3) * v.w,
            m(2, 0) * v.x + m(2, 1) * v.y + m(2, 2) * v.z + m(2, 3) * v.w,
            m(3, 0) * v.x + m(3, 1) * v.y + m(3, 2) * v.z + m(3, 3) * v.w};
}

Matrix4x4 Matrix4x4::Translate(Vector3 position) {
    Matrix4x4 r = identity;
    r(0, 3) = position.x;
    r(1, 3) = position.y;
    r(2, 3) = position.z;
    return r;
}

// Needs a unit quaternion, since nothing here normalises q and another length would distort the
// result. For a quarter turn about Y, q = (0, 0.7071, 0, 0.7071), the third column comes out as
// (1, 0, 0), so forward turns into right.
Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
    const float x = q.x, y = q.y, z = q.z, w = q.w;
    return FromColumns({1.0f - 2.0f * (y * y + z * z), 2.0f * (x * y + w * z), 2.0f * (x * z - w * y), 0.0f},
                       {2.0f * (x * y - w * z), 1.0f - 2.0f * (x * x + z * z), 2.0f * (y * z + w * x), 0.0f},
                       {2.0f * (x * z + w * y), 2.0f * (y * z - w * x), 1.0f - 2.0f * (x * x + y * y), 0.0f},
                       {0.0f, 0.0f, 0.0f, 1.0f});
}

Matrix4x4 Matrix4x4::Scale(Vector3 s) {
    Matrix4x4 r = identity;
    r(0, 0) = s.x;
    r(1, 1) = s.y;
    r(2, 2) = s.z;
    return r;
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    Matrix4x4 r = Rotate(rotation);
    // Scaling column 0 by x, column 1 by y and column 2 by z equals Rotate * Scale without a full
    // matrix product. Scaling rows instead would apply the scale after the rotation.
    for (int row = 0; row < 3; ++row) {
        r(row, 0) *= scale.x;
        r(row, 1) *= scale.y;
        r(row, 2) *= scale.z;
    }
    r(0, 3) = position.x;
    r(1, 3) = position.y;
    r(2, 3) = position.z;
    return r;
}

// Requires a non-zero aspect, a field of view strictly between 0 and 180 degrees, and distinct,
// non-zero planes. With near 1 and far 3 the z row is 2z - 3: depth 1 gives -1 / 1 = -1 and depth
// 3 gives 3 / 3 = 1.
Matrix4x4 Matrix4x4::Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane) {
    const float f = 1.0f / std::tan(fovYDegrees * kDegToRad * 0.5f);
    const float depth = farPlane - nearPlane;
    Matrix4x4 r;
    r(0, 0) = f / aspect;
    r(1, 1) = f;
    r(2, 2) = (farPlane + nearPlane) / depth;
    r(2, 3) = -2.0f * farPlane * nearPlane / depth;
    // Copies view-space z into w for the later divide; r(3, 3) stays 0 because a new matrix starts
    // zeroed.
    r(3, 2) = 1.0f;
    return r;
}

// Each pair of bounds must differ, as their difference is a divisor. For left 0 and right 800, x
// becomes 0.0025x - 1, so 0 lands on -1 and 800 on 1.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float nearPlane, float farPlane) {
    Matrix4x4 r = identity;
    r(0, 0) = 2.0f / (right - left);
    r(1, 1) = 2.0f / (top - bottom);
    r(2, 2) = 2.0f / (farPlane - nearPlane);
    r(0, 3) = -(right + left) / (right - left);
    r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 3) = -(farPlane + nearPlane) / (farPlane - nearPlane);
    return r;
}

Matrix4x4 Matrix4x4::LookAt(Vector3 eye, Vector3 target, Vector3 up) {
    // When target equals eye the forward vector is zero, LookRotation gives identity, and the
    // result is a plain translation to eye.
    return TRS(eye, Quaternion::LookRotation(target - eye, up), Vector3::one);
}

namespace {

// The 2x2 minors of rows 2-3 and of rows 0-1 feed every cofactor; working in double keeps
// the inverse of badly scaled matrices usable.
struct Cofactors {
    // The adjugate in the same column-major layout as Matrix4x4::m, not yet divided by det.
    double inv[16];
    double det;
};

Cofactors ComputeCofactors(const Matrix4x4& mat) {
    double a[16];
    for (int i = 0; i < 16; ++i) a[i] = mat.m[i];
    Cofactors c{};
    double* inv = c.inv;
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // Row 0 of the adjugate times column 0 of the matrix gives the determinant, so those four
    // entries must be filled first.
    c.det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    return c;
}

} // namespace

// Narrowing can turn a tiny determinant into 0: a uniform scale of 1e-16 gives about 1e-48, below
// float range, yet Inverse still succeeds because it tests the double.
float Matrix4x4::Determinant() const { return static_cast<float>(ComputeCofactors(*this).det); }

Matrix4x4 Matrix4x4::Inverse() const {
    const Cofactors c = ComputeCofactors(*this);
    // Only an exact zero counts as singular, so small but valid scales still invert. The isfinite
    // test also catches NaN, which compares unequal to 0.
    if (c.det == 0.0 || !std::isfinite(c.det)) return zero;
    Matrix4x4 r;
    for (int i = 0; i < 16; ++i) r.m[i] = static_cast<float>(c.inv[i] / c.det);
    return r;
}

// For a 3x3 part A and translation t, the inverse is A^-1 with translation -(A^-1 * t). The bottom
// row is never read, only assumed. With scale 2 and x translation 6, the result has scale 0.5 and
// translation -3, taking 10 back to 2.
Matrix4x4 Matrix4x4::InverseAffine() const {
    const Matrix4x4& a = *this;
    // Inverse of the 3x3 part by its adjugate.
    const double m00 = a(0, 0), m01 = a(0, 1), m02 = a(0, 2);
    const double m10 = a(1, 0), m11 = a(1, 1), m12 = a(1, 2);
    const double m20 = a(2, 0), m21 = a(2, 1), m22 = a(2, 2);
    // These are already in adjugate (transposed) order, so cRC goes straight to row R, column C of
    // the inverse.
    const double c00 = m11 * m22 - m12 * m21, c01 = m02 * m21 - m01 * m22, c02 = m01 * m12 - m02 * m11;
    const double c10 = m12 * m20 - m10 * m22, c11 = m00 * m22 - m02 * m20, c12 = m02 * m10 - m00 * m12;
    const double c20 = m10 * m21 - m11 * m20, c21 = m01 * m20 - m00 * m21, c22 = m00 * m11 - m01 * m10;
    const double det = m00 * c00 + m01 * c10 + m02 * c20;
    if (det == 0.0 || !std::isfinite(det)) return zero;
    const double inv[3][3] = {{c00 / det, c01 / det, c02 / det},
                              {c10 / det, c11 / det, c12 / det},
                              {c20 / det, c21 / det, c22 / det}};
    const double t[3] = {a(0, 3), a(1, 3), a(2, 3)};
    Matrix4x4 r = identity;
    for (int row = 0; row < 3; ++row) {
        for (int c = 0; c < 3; ++c) r(row, c) = static_cast<float>(inv[row][c]);
        r(row, 3) = static_cast<float>(-(inv[row][0] * t[0] + inv[row][1] * t[1] + inv[row][2] * t[2]));
    }
    return r;
}

Matrix4x4 Matrix4x4::Transpose() const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int c = 0; c < 4; ++c) r(c, row) = (*this)(row, c);
    }
    return r;
}

// Needs a non-zero w. Under Perspective w is the view depth, so a point at depth 0 has no image.
Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    const Vector4 h = *this * Vector4{p, 1.0f};
    return Vector3{h.x, h.y, h.z} / h.w;
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    const Matrix4x4& a = *this;
    return {a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3),
            a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3),
            a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3)};
}

// The result is not renormalised, so scale changes its length. Surface normals under uneven scale
// need the inverse transpose instead.
Vector3 Matrix4x4::MultiplyVector(Vector3 d) const {
    const Matrix4x4& a = *this;
    return {a(0, 0) * d.x + a(0, 1) * d.y + a(0, 2) * d.z,
            a(1, 0) * d.x + a(1, 1) * d.y + a(1, 2) * d.z,
            a(2, 0) * d.x + a(2, 1) * d.y + a(2, 2) * d.z};
}

Quaternion Matrix4x4::GetRotation() const {
    // Forward and up fix a rotation; a mirrored right axis does not change them.
    return Quaternion::LookRotation(GetColumn(2).XYZ(), GetColumn(1).XYZ());
}

Vector3 Matrix4x4::GetLossyScale() const {
    const Vector3 c0 = GetColumn(0).XYZ(), c1 = GetColumn(1).XYZ(), c2 = GetColumn(2).XYZ();
    Vector3 s{c0.Magnitude(), c1.Magnitude(), c2.Magnitude()};
    // A negative triple product means the axes are mirrored. The sign goes on x because
    // GetRotation reads only columns 1 and 2. Scale (2, -3, 4) without rotation reads back as (-2,
    // 3, 4) with a half turn about Z, which rebuilds the same matrix.
    if (Dot(Cross(c0, c1), c2) < 0.0f) s.x = -s.x;
    return s;
}

// The tolerance is absolute, not relative: near 1000 neighbouring floats are about 6e-5 apart, so
// the default 1e-5 accepts only equal values there.
bool Approximately(const Matrix4x4& a, const Matrix4x4& b, float tolerance) {
    for (int i = 0; i < 16; ++i) {
        if (std::fabs(a.m[i] - b.m[i]) > tolerance) return false;
    }
    return true;
}

} // namespace platform
