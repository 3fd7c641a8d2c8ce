/*
 * Turns a widget's size, pivot and transform into a rectangle in its root's space, and lets
 * anchors drive that size and position. UiRect goes from stored values to a rectangle;
 * UpdateAnchors goes back from target edges to a whole-number size and a world position. UiRectOf
 * supplies target rectangles, whose sizes are remembered so that AnchorTargetsResized can tell
 * when a new layout is due. The size, depth and pivot setters also bump one counter shared by all
 * widgets.
 */
#include "platform/ui/widget.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/ui_root.h"

namespace platform {
namespace {

// The value indexes laidOutTargetSize_, and loops here cast 0 to 3 back to edges, so the four
// enumerators must keep those values.
int Index(AnchorEdge edge) { return static_cast<int>(edge); }

// Root-space point of a world position, and back; without a root the world is the space.
Vector3 ToRootSpace(const UiRoot* root, Vector3 world) {
    return root ? root->GetTransform().InverseTransformPoint(world) : world;
}
Vector3 FromRootSpace(const UiRoot* root, Vector3 point) {
    return root ? root->GetTransform().TransformPoint(point) : point;
}

// Dividing by the root's scale leaves only the scale below it: a world scale of 1 under a root
// scaled 0.5 gives 2. A zero root scale gives 0 instead of a division by zero.
Vector2 ScaleInRoot(const Widget& widget, const UiRoot* root) {
    const Vector3 own = widget.GetTransform().LossyScale();
    const Vector3 base = root ? root->GetTransform().LossyScale() : Vector3::one;
    return {base.x != 0.0f ? own.x / base.x : 0.0f, base.y != 0.0f ? own.y / base.y : 0.0f};
}

} // namespace

const WidgetAnchor& Widget::Anchor(AnchorEdge edge) const {
    switch (edge) {
        case AnchorEdge::Left: return leftAnchor_;
        case AnchorEdge::Bottom: return bottomAnchor_;
        case AnchorEdge::Right: return rightAnchor_;
        case AnchorEdge::Top: return topAnchor_;
    }
    return leftAnchor_;
}

// The cast is legal because this method is not const, so the anchor it reaches belongs to a
// mutable widget.
WidgetAnchor& Widget::AnchorAt(int edge) {
    return const_cast<WidgetAnchor&>(Anchor(static_cast<AnchorEdge>(edge)));
}

namespace {
std::uint64_t geometry_changes = 0;  // the UI lives on the main thread
} // namespace

std::uint64_t Widget::GeometryChanges() { return geometry_changes; }

void Widget::SetWidth(int width) {
    // Negative sizes become 0.
    width_ = std::max(0, width);
    ++geometry_changes;
}
void Widget::SetHeight(int height) {
    height_ = std::max(0, height);
    ++geometry_changes;
}
void Widget::SetDepth(int depth) {
    depth_ = depth;
    ++geometry_changes;
}
void Widget::SetPivot(Vector2 pivot) {
    pivot_ = pivot;
    ++geometry_changes;
}
// Leaves the geometry counter alone, so a fade does not cause a new layout.
void Widget::SetAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }

float Widget::FinalAlpha() const {
    float alpha = alpha_;
    for (const SceneObject* up = Object().Parent(); up; up = up->Parent())
        if (const Widget* above = up->Get<Widget>()) alpha *= above->alpha_;
    return alpha;
}

UiRoot* Widget::Root() const {
    const std::uint64_t now = SceneObject::HierarchyChanges();
    // The cached root, null included, holds until the hierarchy counter moves; a reparenting
    // anywhere makes the next call search again.
    if (rootFoundAt_ != now) {
        root_ = Object().FindInParents<UiRoot>(true);
        rootFoundAt_ = now;
    }
    return root_;
}

Rect Widget::UiRect() const {
    const UiRoot* root = Root();
    const Vector3 at = ToRootSpace(root, GetTransform().Position());
    const Vector2 scale = ScaleInRoot(*this, root);
    const float w = static_cast<float>(width_) * scale.x;
    const float h = static_cast<float>(height_) * scale.y;
    // The transform marks the pivot point, not a corner: width 100 at scale 2 with pivot 0.5 and x
    // 10 spans -90 to 110.
    return {at.x - pivot_.x * w, at.y - pivot_.y * h, w, h};
}

// The low edges attach at relative 0 and the high edges at 1, so the widget spans the target,
// adjusted by the offsets. All four are stored before the single layout.
void Widget::SetAnchor(SceneObject* target, float left, float top, float right, float bottom) {
    AnchorAt(Index(AnchorEdge::Left)) = {target, 0.0f, AnchorOffset(left)};
    AnchorAt(Index(AnchorEdge::Bottom)) = {target, 0.0f, AnchorOffset(bottom)};
    AnchorAt(Index(AnchorEdge::Right)) = {target, 1.0f, AnchorOffset(right)};
    AnchorAt(Index(AnchorEdge::Top)) = {target, 1.0f, AnchorOffset(top)};
    UpdateAnchors();
}

void Widget::SetAnchorEdge(AnchorEdge edge, SceneObject* target, float relative, float offset) {
    AnchorAt(Index(edge)) = {target, relative, AnchorOffset(offset)};
    UpdateAnchors();
}

// Only the targets go; the size and position of the last layout stay.
void Widget::ClearAnchors() {
    for (int edge = 0; edge < 4; ++edge) AnchorAt(edge).target = nullptr;
}

bool Widget::HasAnchors() const {
    return leftAnchor_.IsSet() || bottomAnchor_.IsSet() || rightAnchor_.IsSet() || topAnchor_.IsSet();
}

void Widget::UpdateAnchors() {
    if (!HasAnchors()) return;
    const UiRoot* root = Root();
    const Vector2 scale = ScaleInRoot(*this, root);
    const Rect now = UiRect();
    // Starting from the current rectangle lets an axis without a usable target keep its place.
    float min[2] = {now.XMin(), now.YMin()};
    float max[2] = {now.XMax(), now.YMax()};
    bool moved = false;

    for (int axis = 0; axis < 2; ++axis) {
        const int lowEdge = axis == 0 ? Index(AnchorEdge::Left) : Index(AnchorEdge::Bottom);
        const int highEdge = axis == 0 ? Index(AnchorEdge::Right) : Index(AnchorEdge::Top);
        float value[2] = {0.0f, 0.0f};
        bool set[2] = {false, false};
        const int edges[2] = {lowEdge, highEdge};
        for (int side = 0; side < 2; ++side) {
            const WidgetAnchor& anchor = AnchorAt(edges[side]);
            SceneObject* target = anchor.target.Get();
            Rect targetRect;
            // A widget anchored to itself would feed its own result back in, so that edge is
            // skipped, as are targets that are gone or have no UI rectangle.
            if (!target || target == &Object() || !UiRectOf(*target, targetRect)) continue;
            const float targetMin = axis == 0 ? targetRect.XMin() : targetRect.YMin();
            const float extent = axis == 0 ? targetRect.width : targetRect.height;
            value[side] = AnchorEdgeValue(anchor, targetMin, extent);
            set[side] = true;
            laidOutTargetSize_[edges[side]] = targetRect.Size();
        }
        if (!set[0] && !set[1]) continue;
        const float extent = max[axis] - min[axis];
        // Two edges stretch the widget, one edge moves it at its current extent. With an extent of
        // 100, a low edge at 20 gives 20 to 120, and a high edge alone at 300 gives 200 to 300.
        if (set[0] && set[1]) {
            min[axis] = value[0];
            max[axis] = value[1];
        } else if (set[0]) {
            min[axis] = value[0];
            max[axis] = value[0] + extent;
        } else {
            max[axis] = value[1];
            min[axis] = value[1] - extent;
        }
        const float s = axis == 0 ? scale.x : scale.y;
        // Dividing by the scale returns to the widget's own units: a span of 201 at scale 2 is
        // 100.5, which becomes 100, since nearbyint rounds halves to even by default. Crossed
        // edges give a negative size, which the setters clamp to 0.
        const int size = s != 0.0f ? static_cast<int>(std::nearbyint((max[axis] - min[axis]) / s)) : 0;
        if (axis == 0) SetWidth(size); else SetHeight(size);
        moved = true;
    }
    if (!moved) return;

    Vector3 at = ToRootSpace(root, GetTransform().Position());
    // Puts the pivot back inside the new edges: 20 to 120 with pivot 0.5 gives 70. It uses the
    // unrounded edges, and z is left as it was in root space.
    at.x = min[0] + pivot_.x * (max[0] - min[0]);
    at.y = min[1] + pivot_.y * (max[1] - min[1]);
    GetTransform().SetPosition(FromRootSpace(root, at));
}

// Compares sizes only, so a target that moved without resizing is not reported.
bool Widget::AnchorTargetsResized() const {
    for (int edge = 0; edge < 4; ++edge) {
        SceneObject* target = Anchor(static_cast<AnchorEdge>(edge)).target.Get();
        Rect targetRect;
        if (target && UiRectOf(*target, targetRect) && targetRect.Size() != laidOutTargetSize_[edge]) return true;
    }
    return false;
}

void Widget::OnCreated() {
    alpha_ = std::clamp(alpha_, 0.0f, 1.0f);  // a file may hold any number
    // Authored anchors take effect as soon as the widget lives, even while it is inactive.
    UpdateAnchors();
}

// A widget takes precedence when the object also has a root. On false, out is left untouched.
bool UiRectOf(const SceneObject& object, Rect& out) {
    if (const Widget* widget = object.Get<Widget>()) {
        out = widget->UiRect();
        return true;
    }
    if (const UiRoot* root = object.Get<UiRoot>()) {
        // A root nested in another root's tree is placed where its transform is.
        const UiRoot* outer = object.Parent() ? object.Parent()->FindInParents<UiRoot>(true) : nullptr;
        Rect r = root->UiRect();
        const Vector3 at = ToRootSpace(outer, root->GetTransform().Position());
        // Only a nested root is shifted: 400 wide with its transform at x 50 in the outer root, it
        // starts at -150. An outermost root stays centred on the origin.
        out = {r.x + (outer ? at.x : 0.0f), r.y + (outer ? at.y : 0.0f), r.width, r.height};
        return true;
    }
    return false;
}

} // namespace platform
