#pragma once
// A rectangle of the UI: size in whole UI units, a pivot, a depth that orders drawing and
// hits, a colour and an alpha that multiplies down the tree. Its place is the object's
// transform; anchors can tie each edge to another object's edges instead.
#include <array>
#include <cstdint>

#include "platform/math/color.h"
#include "platform/math/rect.h"
#include "platform/math/vector2.h"
#include "platform/scene/component.h"
#include "platform/ui/anchor.h"

namespace platform {

class Canvas;
class UiRoot;

// What a widget needs to draw itself: where it lands in pixels and how opaque it is.
struct WidgetPaint {
    Canvas& canvas;
    Rect pixels;           // the widget's rectangle on the target
    float pixelsPerUnit;   // for sizes authored in UI units (fonts, radii, outlines)
    float alpha;           // the widget's alpha times its ancestors'
};

class Widget : public Component {
public:
    int Depth() const { return depth_; }
    void SetDepth(int depth);
    int Width() const { return width_; }
    void SetWidth(int width);  // negative sizes read as 0
    int Height() const { return height_; }
    void SetHeight(int height);
    // (0, 0) bottom left, (1, 1) top right of the rectangle; the transform's position is there.
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot);
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    // Clamped to 0..1 when written; reads give what was stored.
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    // Own alpha times the alpha of every widget above it.
    float FinalAlpha() const;

    // Counts the size, pivot and depth changes of every widget, active or not, so the layout
    // learns of a resized target that is inactive too.
    static std::uint64_t GeometryChanges();

    // The UI root above this widget; null outside a UI tree.
    UiRoot* Root() const;
    // The rectangle in the root's space (UI units, origin at the root), scale included.
    Rect UiRect() const;

    // Ties every edge to target: left and bottom to its min edges, right and top to its max
    // edges, each moved by its offset (rounded half to even). (-10, 10, 10, -10) makes the
    // widget 20 units larger than the target on both axes, centred on it.
    void SetAnchor(SceneObject* target, float left, float top, float right, float bottom);
    void SetAnchorEdge(AnchorEdge edge, SceneObject* target, float relative, float offset);
    const WidgetAnchor& Anchor(AnchorEdge edge) const;
    void ClearAnchors();
    bool HasAnchors() const;
    // Puts the anchored edges where their targets say. A free edge keeps the size on its axis.
    void UpdateAnchors();
    // True when a target's rectangle changed size since the last layout.
    bool AnchorTargetsResized() const;

    // Draws the widget itself (not its children). Plain widgets are invisible containers.
    virtual void Paint(const WidgetPaint&) const {}

protected:
    void OnCreated() override;

private:
    friend struct UiTypes;
    int depth_ = 0;
    int width_ = 100;
    int height_ = 100;
    Vector2 pivot_{0.5f, 0.5f};
    Color color_ = Color::white;
    float alpha_ = 1.0f;
    // In AnchorEdge order; separate members so files can name them.
    WidgetAnchor leftAnchor_{{}, 0.0f, 0};
    WidgetAnchor bottomAnchor_{{}, 0.0f, 0};
    WidgetAnchor rightAnchor_{{}, 1.0f, 0};
    WidgetAnchor topAnchor_{{}, 1.0f, 0};
    WidgetAnchor& AnchorAt(int edge);
    std::array<Vector2, 4> laidOutTargetSize_{};
    // Root() as found at that count of hierarchy changes; layout and drawing ask it often.
    mutable UiRoot* root_ = nullptr;
    mutable std::uint64_t rootFoundAt_ = ~std::uint64_t{0};
};

// The rectangle of a widget or UI root on the object, in its root's space; none for other objects.
bool UiRectOf(const SceneObject& object, Rect& out);

} // namespace platform
