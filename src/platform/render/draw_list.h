#pragma once
// What one frame draws in the world, filled by the renderer components and consumed by the
// device once per camera. Layers match scene-object layers and the cameras' culling masks.
#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/matrix4x4.h"
#include "platform/math/rect.h"
#include "platform/math/vector2.h"
#include "platform/render/font.h"
#include "platform/render/handles.h"
#include "platform/render/material.h"

namespace platform {

struct MeshDraw {
    MeshHandle mesh;
    Material material;
    Matrix4x4 world = Matrix4x4::identity;
    int layer = 0;
};

// A polyline drawn as a ribbon that turns to face the camera. Widths and colours are per point;
// a single entry applies to every point, and none means width 0.1 and white.
struct LineDraw {
    std::vector<Vector3> positions;  // world space
    std::vector<float> widths;
    std::vector<Color> colors;
    TextureHandle texture;  // stretched along the line when set
    int layer = 0;
};

// A textured rectangle in the world: a size.x by size.y quad on XY (facing -Z) placed by world,
// with the pivot at the origin. A billboard keeps world's position and scale but turns to face
// the camera (particles). Unlit, blended.
struct SpriteDraw {
    TextureHandle texture;
    Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
    Color color = Color::white;
    Vector2 size{1.0f, 1.0f};
    Vector2 pivot{0.5f, 0.5f};  // 0..1 within the rectangle
    bool billboard = false;
    Matrix4x4 world = Matrix4x4::identity;
    int layer = 0;
};

// Text standing in the world, laid out in a box of boxSize world units on the local XY plane
// (facing -Z), with the pivot (0..1 of the box) at world's origin. style.size is in world units.
struct WorldTextDraw {
    std::string text;
    TextStyle style;
    Vector2 boxSize{4.0f, 1.0f};
    Vector2 pivot{0.5f, 0.5f};
    Matrix4x4 world = Matrix4x4::identity;
    int layer = 0;
};

struct DrawList {
    std::vector<MeshDraw> meshes;
    std::vector<LineDraw> lines;
    std::vector<SpriteDraw> sprites;
    std::vector<WorldTextDraw> texts;

    void Clear() {
        meshes.clear();
        lines.clear();
        sprites.clear();
        texts.clear();
    }
};

} // namespace platform
