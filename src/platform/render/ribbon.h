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

void AppendSprite(const SpriteDraw& sprite, std::vector<ColorVertex>& out);

} // namespace platform
