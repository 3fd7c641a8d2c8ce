#pragma once
// Turns lines and sprites into unlit triangles for one camera. No GL here, so it can be tested
// and shared by every backend.
#include <vector>

#include "platform/render/color_vertex.h"
#include "platform/render/draw_list.h"

namespace platform {

// Appends two triangles per segment. eye is the camera position, or for an orthographic camera
// a point far behind it along -forward (the ribbon faces the direction to the eye).
void AppendRibbon(const LineDraw& line, Vector3 eye, std::vector<ColorVertex>& out);

// cameraRight and cameraUp (world space) orient billboards; other sprites ignore them.
void AppendSprite(const SpriteDraw& sprite, Vector3 cameraRight, Vector3 cameraUp, std::vector<ColorVertex>& out);

// Glyph quads of world text, textured with the font's atlas (the text's style.font, or the
// default font).
void AppendWorldText(const WorldTextDraw& text, std::vector<ColorVertex>& out);

} // namespace platform
