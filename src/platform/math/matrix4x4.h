#pragma once
// 4x4 matrices, stored column-major so Data() can go straight to GL. Vectors are columns:
// M * v, and (A * B) * v applies B first. Clip space follows GL: x, y, z in [-1, 1] after the
// divide, for a left-handed view space that looks along +Z.
#include <array>
#include <iosfwd>

#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/math/vector4.h"

namespace platform {

struct Matrix4x4 {
    // m[column * 4 + row]
    std::array<float, 16> m{};

    static const Matrix4x4 identity;
    static const Matrix4x4 zero;

    // Columns, each as (x, y, z, w).
    static constexpr Matrix4x4 FromColumns(Vector4 c0, Vector4 c1, Vector4 c2, Vector4 c3) {
        return Matrix4x4{{c0.x, c0.y, c0.z, c0.w, c1.x, c1.y, c1.z, c1.w,
                          c2.x, c2.y, c2.z, c2.w, c3.x, c3.y, c3.z, c3.w}};
    }

    constexpr float& operator()(int row, int column) { return m[column * 4 + row]; }
    constexpr float operator()(int row, int column) const { return m[column * 4 + row]; }
    const float* Data() const { return m.data(); }

    constexpr Vector4 GetColumn(int c) const { return {m[c * 4], m[c * 4 + 1], m[c * 4 + 2], m[c * 4 + 3]}; }
    constexpr Vector4 GetRow(int r) const { return {m[r], m[4 + r], m[8 + r], m[12 + r]}; }
    constexpr void SetColumn(int c, Vector4 v) { m[c * 4] = v.x; m[c * 4 + 1] = v.y; m[c * 4 + 2] = v.z; m[c * 4 + 3] = v.w; }
    constexpr void SetRow(int r, Vector4 v) { m[r] = v.x; m[4 + r] = v.y; m[8 + r] = v.z; m[12 + r] = v.w; }

    static Matrix4x4 Translate(Vector3 position);
    static Matrix4x4 Rotate(Quaternion rotation);
    static Matrix4x4 Scale(Vector3 scale);
    // Translation * rotation * scale: scales first, then rotates, then moves.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);

    // Perspective projection; fovYDegrees is the full vertical field of view. The near plane
    // maps to z = -1 and the far plane to z = +1, with w = the view-space depth.
    static Matrix4x4 Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane);
    // Orthographic projection of the box [left, right] x [bottom, top] x [nearPlane, farPlane].
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float nearPlane, float farPlane);
    // The pose of something at eye facing target: columns right, up, forward and eye. Its
    // inverse (InverseAffine) is the matching view matrix.
    static Matrix4x4 LookAt(Vector3 eye, Vector3 target, Vector3 up = Vector3::up);

    float Determinant() const;
    // The general inverse; a singular matrix gives the zero matrix.
    Matrix4x4 Inverse() const;
    // Inverse of a matrix whose bottom row is (0, 0, 0, 1), such as TRS; cheaper and more
    // accurate than Inverse. The 3x3 part must be invertible (zero scale gives the zero matrix).
    Matrix4x4 InverseAffine() const;
    Matrix4x4 Transpose() const;

    // Transforms a point, dividing by w (for projections).
    Vector3 MultiplyPoint(Vector3 point) const;
    // Transforms a point, ignoring the bottom row (for affine matrices; no divide).
    Vector3 MultiplyPoint3x4(Vector3 point) const;
    // Transforms a direction: rotation and scale, no translation.
    Vector3 MultiplyVector(Vector3 direction) const;

    // Read back from a TRS matrix.
    Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }
    // The rotation part, with scale removed; meaningful when the matrix has no shear.
    Quaternion GetRotation() const;
    // Column lengths; x turns negative for a mirroring matrix so that TRS of the three parts
    // gives the matrix back. Shear cannot be represented, hence "lossy".
    Vector3 GetLossyScale() const;

    constexpr bool operator==(const Matrix4x4&) const = default;
};

inline constexpr Matrix4x4 Matrix4x4::identity{{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}};
inline constexpr Matrix4x4 Matrix4x4::zero{};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& m, Vector4 v);

// Every element within tolerance.
bool Approximately(const Matrix4x4& a, const Matrix4x4& b, float tolerance = 1e-5f);

// For logs and test failure messages.
std::ostream& operator<<(std::ostream& out, const Matrix4x4& m);

} // namespace platform
