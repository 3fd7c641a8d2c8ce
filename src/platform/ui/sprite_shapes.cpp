// How each sheet shape turns into canvas drawing.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/render/canvas.h"
#include "platform/ui/sprite.h"

namespace platform {
namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;

// Darkens the colour but keeps its alpha, so details fade together with the rest of the shape.
Color Shade(Color c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a}; }

// Points given in a unit box (-0.5..0.5, turned by degrees) placed into r.
struct Placer {
    Rect r;
    float degrees;
    // The turn happens in the unit box, before scaling to r, so in a rectangle that is not square
    // the turned shape is stretched with it. At 90 degrees (0.5, 0) becomes (0, 0.5), the middle
    // of the top edge.
    Vector2 operator()(float x, float y) const {
        const float c = std::cos(degrees * kDegrees), s = std::sin(degrees * kDegrees);
        const Vector2 turned{x * c - y * s, x * s + y * c};
        return {r.Center().x + turned.x * r.width, r.Center().y + turned.y * r.height};
    }
};

void Quad(Canvas& canvas, Vector2 a, Vector2 b, Vector2 c, Vector2 d, Color color) {
    canvas.DrawQuad({a, b, c, d}, TextureHandle{}, color);
}

// Points right at 0 degrees and turns counterclockwise as degrees grow.
void Arrow(Canvas& canvas, const Rect& r, float degrees, Color color) {
    const Placer at{r, degrees};
    // Shaft, then a head as a quad with two equal corners.
    Quad(canvas, at(-0.5f, -0.15f), at(0.05f, -0.15f), at(0.05f, 0.15f), at(-0.5f, 0.15f), color);
    Quad(canvas, at(0.0f, -0.5f), at(0.5f, 0.0f), at(0.5f, 0.0f), at(0.0f, 0.5f), color);
}

// Expects points to be above zero, since it divides by it; PaintShape passes at least 3.
void Star(Canvas& canvas, const Rect& r, int points, Color color) {
    const Vector2 c = r.Center();
    const float outer = std::min(r.width, r.height) * 0.5f;
    const float inner = outer * 0.45f;
    const float step = 360.0f / static_cast<float>(points);
    auto polar = [&](float radius, float degrees) {
        return Vector2{c.x + radius * std::cos(degrees * kDegrees), c.y + radius * std::sin(degrees * kDegrees)};
    };
    // Each point is a kite from the centre: convex, so one quad draws it.
    for (int i = 0; i < points; ++i) {
        // The first tip points straight up. With five points the step is 72, so the first kite has
        // its tip at 90 degrees and its inner corners at 54 and 126, which the neighbouring kites
        // share.
        const float tip = 90.0f + step * static_cast<float>(i);
        Quad(canvas, c, polar(inner, tip - step * 0.5f), polar(outer, tip), polar(inner, tip + step * 0.5f), color);
    }
}

void Coin(Canvas& canvas, const Rect& r, Color color) {
    const Vector2 c = r.Center();
    const float radius = std::min(r.width, r.height) * 0.5f;
    canvas.FillCircle(c, radius, Shade(color, 0.8f));
    // Painted over the darker disc, leaving the outer 18% of the radius as a rim; the ring then
    // goes on top of this face.
    canvas.FillCircle(c, radius * 0.82f, color);
    canvas.FillRing(c, radius * 0.62f, radius * 0.5f, Shade(color, 0.8f));
}

void Hand(Canvas& canvas, const Rect& r, float degrees, Color color) {
    const Placer at{r, degrees};
    // Positions stretch with r on each axis, but radii follow the shorter side, so the dots stay
    // round in any rectangle. The parts meet exactly only when r is square.
    const float unit = std::min(r.width, r.height);
    auto dot = [&](float x, float y, float radius) { canvas.FillCircle(at(x, y), radius * unit, color); };
    // A pointing finger with a round tip, three folded knuckles, a thumb and a palm with round
    // lower corners: it reads as a hand at a glance, not as a block.
    Quad(canvas, at(-0.33f, -0.02f), at(-0.11f, -0.02f), at(-0.11f, 0.36f), at(-0.33f, 0.36f), color);
    // The radius is half the finger's width of 0.22, so the tip continues its sides smoothly.
    dot(-0.22f, 0.36f, 0.11f);
    dot(-0.01f, 0.04f, 0.09f);
    dot(0.15f, 0.02f, 0.085f);
    dot(0.29f, -0.01f, 0.08f);
    Quad(canvas, at(-0.36f, -0.36f), at(0.36f, -0.36f), at(0.36f, 0.02f), at(-0.36f, 0.02f), color);
    // This lower strip is 0.12 narrower on each side than the palm above it, and the two dots of
    // radius 0.12 below fill the gaps as rounded corners.
    Quad(canvas, at(-0.24f, -0.48f), at(0.24f, -0.48f), at(0.24f, -0.36f), at(-0.24f, -0.36f), color);
    dot(-0.24f, -0.36f, 0.12f);
    dot(0.24f, -0.36f, 0.12f);
    Quad(canvas, at(0.3f, -0.26f), at(0.47f, -0.1f), at(0.4f, 0.0f), at(0.26f, -0.12f), color);
}

// The settings' cog: a ring with eight square teeth and a hole through the middle.
void Gear(Canvas& canvas, const Rect& r, Color color) {
    canvas.FillRing(r.Center(), std::min(r.width, r.height) * 0.36f, std::min(r.width, r.height) * 0.15f, color);
    for (int tooth = 0; tooth < 8; ++tooth) {
        const Placer at{r, 45.0f * static_cast<float>(tooth)};
        // The teeth start at 0.3, inside the ring's outer radius of 0.36, so that no gap shows
        // between tooth and ring.
        Quad(canvas, at(-0.09f, 0.3f), at(0.09f, 0.3f), at(0.08f, 0.48f), at(-0.08f, 0.48f), color);
    }
}

// A plus sign turned by 45 degrees. The turn keeps it inside r: the arm corner (0.5, 0.1) lands
// near (0.28, 0.42).
void Cross(Canvas& canvas, const Rect& r, Color color) {
    const Placer at{r, 45.0f};
    Quad(canvas, at(-0.5f, -0.1f), at(0.5f, -0.1f), at(0.5f, 0.1f), at(-0.5f, 0.1f), color);
    Quad(canvas, at(-0.1f, -0.5f), at(0.1f, -0.5f), at(0.1f, 0.5f), at(-0.1f, 0.5f), color);
}

// A smaller cross over the lower right of r: what is off is struck out.
void StrikeOut(Canvas& canvas, const Rect& r, Color color) {
    // Since y grows upwards, r.y is the bottom edge. In a 100 by 100 rectangle at the origin the
    // cross covers x from 60 to 100 and y from 0 to 40.
    Cross(canvas, {r.x + r.width * 0.6f, r.y, r.width * 0.4f, r.height * 0.4f}, color);
}

// The mood picks the mouth: 2 and above an open grin, between 0 and 2 a smile, exactly 0 a
// straight line, and below 0 a frown. Eyes and mouth are scaled by the radius, so the face keeps
// its proportions in any rectangle.
void Face(Canvas& canvas, const Rect& r, float mood, Color color) {
    const Vector2 c = r.Center();
    const float radius = std::min(r.width, r.height) * 0.5f;
    const Color ink = Shade(color, 0.3f);
    canvas.FillCircle(c, radius, color);
    const float eyeY = c.y + radius * 0.22f;
    canvas.FillCircle({c.x - radius * 0.35f, eyeY}, radius * 0.12f, ink);
    canvas.FillCircle({c.x + radius * 0.35f, eyeY}, radius * 0.12f, ink);
    if (mood >= 2.0f) {
        // An open grin: the lower half of a disc.
        canvas.FillRing({c.x, c.y - radius * 0.1f}, radius * 0.55f, 0.0f, ink, 180.0f, 180.0f);
    } else if (mood > 0.0f) {
        // A better mood widens the smile: 1 gives 140 degrees, from 200 to 340, centred on the
        // bottom at 270. From 1.5 up to the grin it stays at 160.
        const float sweep = 100.0f + 40.0f * std::min(mood, 1.5f);
        canvas.FillRing({c.x, c.y}, radius * 0.6f, radius * 0.48f, ink, 270.0f - sweep * 0.5f, sweep);
    } else if (mood < 0.0f) {
        // The top arc of a circle centred low on the face, from 50 to 130 degrees, so its ends
        // hang down. Its shape is the same for every negative mood.
        canvas.FillRing({c.x, c.y - radius * 0.75f}, radius * 0.5f, radius * 0.38f, ink, 50.0f, 80.0f);
    } else {
        canvas.FillRect({c.x - radius * 0.35f, c.y - radius * 0.4f, radius * 0.7f, radius * 0.12f}, ink);
    }
}

void Speaker(Canvas& canvas, const Rect& r, bool on, Color color) {
    const Placer at{r, 0.0f};
    Quad(canvas, at(-0.45f, -0.15f), at(-0.25f, -0.15f), at(-0.25f, 0.15f), at(-0.45f, 0.15f), color);
    Quad(canvas, at(-0.25f, -0.15f), at(0.0f, -0.4f), at(0.0f, 0.4f), at(-0.25f, 0.15f), color);
    // Leaves before the sound waves are drawn, so the cross takes their place.
    if (!on) return StrikeOut(canvas, r, color);
    const Vector2 c{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    const float unit = std::min(r.width, r.height);
    // Starting at -45 with a sweep of 90 centres the waves on 0 degrees, facing right, away from
    // the cone.
    canvas.FillRing(c, unit * 0.22f, unit * 0.15f, color, -45.0f, 90.0f);
    canvas.FillRing(c, unit * 0.42f, unit * 0.35f, color, -45.0f, 90.0f);
}

void Phone(Canvas& canvas, const Rect& r, bool on, Color color) {
    const float unit = std::min(r.width, r.height);
    // Sized from the shorter side alone, so the phone keeps its shape and stays centred in a wide
    // or tall rectangle: 40 by 76 pixels when that side is 100.
    const Rect body{r.Center().x - unit * 0.2f, r.Center().y - unit * 0.38f, unit * 0.4f, unit * 0.76f};
    canvas.FillRoundedRect(body, unit * 0.07f, color);
    canvas.FillRect({body.x + unit * 0.06f, body.y + unit * 0.12f, body.width - unit * 0.12f, body.height - unit * 0.24f},
                    Shade(color, 0.55f));
    if (!on) return StrikeOut(canvas, r, color);
    // Buzz marks on both sides.
    for (float side : {-1.0f, 1.0f})
        for (float dy : {-0.14f, 0.14f})
            canvas.FillRect({r.Center().x + side * unit * 0.3f - unit * 0.03f, r.Center().y + dy * unit - unit * 0.08f,
                             unit * 0.06f, unit * 0.16f},
                            color);
}

} // namespace

// Sorts out the partial fill first, then hands the shape to its drawing. Rings show a fill by
// their sweep, the other shapes by a clip rectangle.
void PaintShape(Canvas& canvas, const SpriteShape& shape, const Rect& r, Color color, float pixelsPerUnit,
                SpriteFill fill, float fillAmount) {
    if (r.width <= 0.0f || r.height <= 0.0f || color.a <= 0.0f) return;
    // A fill of 1 or more counts as unfilled, which spares whole shapes the clip.
    const bool filled = fill == SpriteFill::Horizontal && fillAmount < 1.0f;
    if (filled && fillAmount <= 0.0f) return;

    if (shape.kind == ShapeKind::Ring) {
        const float outer = std::min(r.width, r.height) * 0.5f;
        // Thickness is a share of the outer radius: 0.25 leaves a hole of three quarters of it,
        // and 1 gives a full disc.
        const float inner = outer * (1.0f - std::clamp(shape.thickness, 0.0f, 1.0f));
        // A filled ring grows clockwise from the top, like a progress ring.
        const float sweep = filled ? 360.0f * fillAmount : 360.0f;
        // Angles run counterclockwise from the right, so the start moves back from the top while
        // the end stays at 90. A fill of 0.25 covers 0 to 90, the upper right quarter.
        canvas.FillRing(r.Center(), outer, inner, color, 90.0f - sweep, sweep);
        return;
    }
    // The shape keeps its full size and is cut, not squeezed: at 0.3 a 200-pixel shape shows its
    // left 60 pixels. Every case below must break, not return, so that the matching PopClip runs.
    if (filled) canvas.PushClip({r.x, r.y, r.width * fillAmount, r.height});

    const float shorter = std::min(r.width, r.height);
    switch (shape.kind) {
        case ShapeKind::Rect: canvas.FillRect(r, color); break;
        // This radius is a share of the shorter side and grows with the shape: 0.25 on an 80-pixel
        // side gives 20 pixels.
        case ShapeKind::RoundedRect: canvas.FillRoundedRect(r, shape.radius * shorter, color); break;
        // Here the radius is in UI units, so corners keep their size however large the rectangle
        // is: 12 at 2 pixels per unit is 24 pixels.
        case ShapeKind::SlicedRect: canvas.FillRoundedRect(r, shape.radius * pixelsPerUnit, color); break;
        case ShapeKind::Circle: canvas.FillCircle(r.Center(), shorter * 0.5f, color); break;
        case ShapeKind::Arrow: Arrow(canvas, r, shape.rotation, color); break;
        case ShapeKind::Star: Star(canvas, r, std::max(3, shape.points), color); break;
        case ShapeKind::Coin: Coin(canvas, r, color); break;
        case ShapeKind::Hand: Hand(canvas, r, shape.rotation, color); break;
        case ShapeKind::Face: Face(canvas, r, shape.mood, color); break;
        case ShapeKind::Speaker: Speaker(canvas, r, shape.on, color); break;
        case ShapeKind::Phone: Phone(canvas, r, shape.on, color); break;
        case ShapeKind::Cross: Cross(canvas, r, color); break;
        case ShapeKind::Gear: Gear(canvas, r, color); break;
        // Rings have already returned above, before any clip was pushed.
        case ShapeKind::Ring: break;
    }

    if (filled) canvas.PopClip();
}

} // namespace platform
