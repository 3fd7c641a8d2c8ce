// Text forms for logs and test failure messages: "(x, y, z)".
#include <ostream>

#include "platform/math/bounds.h"
#include "platform/math/color.h"
#include "platform/math/matrix4x4.h"
#include "platform/math/quaternion.h"
#include "platform/math/rect.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/math/vector4.h"

namespace platform {

// Numbers use the stream's current format. At the default six significant digits, two values that
// differ only beyond that print alike, so a failed comparison can show identical text unless the
// caller raises the precision.
std::ostream& operator<<(std::ostream& out, Vector2 v) { return out << '(' << v.x << ", " << v.y << ')'; }

std::ostream& operator<<(std::ostream& out, Vector3 v) {
    return out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

std::ostream& operator<<(std::ostream& out, Vector4 v) {
    return out << '(' << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ')';
}

std::ostream& operator<<(std::ostream& out, Quaternion q) {
    return out << '(' << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ')';
}

std::ostream& operator<<(std::ostream& out, Color c) {
    return out << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ')';
}

// Each row goes through the Vector4 overload. The newline comes before rows 1 to 3 rather than
// after each row, so the text has no trailing line break and the caller adds its own.
std::ostream& operator<<(std::ostream& out, const Matrix4x4& m) {
    // Row by row, as the matrix is written on paper.
    for (int row = 0; row < 4; ++row) out << (row == 0 ? "" : "\n") << m.GetRow(row);
    return out;
}

std::ostream& operator<<(std::ostream& out, const Rect& r) {
    return out << "(x:" << r.x << ", y:" << r.y << ", width:" << r.width << ", height:" << r.height << ')';
}

// Shows the centre and extents as stored, not the minimum and maximum corners.
std::ostream& operator<<(std::ostream& out, const Bounds& b) {
    return out << "Center: " << b.center << ", Extents: " << b.extents;
}

} // namespace platform
