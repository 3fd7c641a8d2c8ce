/*
 * Gives views shared access to their own transform and widget, looked up on first use and then
 * cached. The accessors go through Initialize, so they may be called in any order. On an object
 * without a widget, alpha reads as 0 and setting alpha or anchors does nothing.
 */
#include "screens/toolkit/ui_element.h"

using platform::AnchorEdge;

namespace Corvane {

void UIElement::Initialize() {
    if (_isInitialized) return;
    // The lookup isn't repeated, so a widget added to the object after this point isn't picked up.
    _isInitialized = true;
    _t = &GetTransform();
    _widget = Object().Get<platform::Widget>();
}

platform::Widget* UIElement::Widget() {
    Initialize();
    return _widget;
}

float UIElement::Alpha() {
    Initialize();
    return _widget ? _widget->Alpha() : 0.0f;
}

void UIElement::SetAlpha(float aAlpha) {
    Initialize();
    if (_widget) _widget->SetAlpha(aAlpha);
}

void UIElement::SetActive(bool aValue) {
    _active = aValue;
    Object().SetActive(aValue);
}

void UIElement::SetAnchor(platform::SceneObject* aObject, float aLeft, float aTop, float aRight, float aBottom) {
    if (platform::Widget* widget = Widget()) widget->SetAnchor(aObject, aLeft, aTop, aRight, aBottom);
}

void UIElement::SetAnchor(platform::SceneObject* aObject, platform::Vector2 aPosition, float aLeft, float aTop,
                          float aRight, float aBottom) {
    platform::Widget* widget = Widget();
    if (!widget) return;
    // Both halves are read before any edge changes, so all four offsets rest on the same size. A
    // 200 x 100 widget at (30, -40) gets left -70, right 130, bottom -90 and top 10.
    const float halfWidth = static_cast<float>(widget->Width()) * 0.5f;
    const float halfHeight = static_cast<float>(widget->Height()) * 0.5f;
    widget->SetAnchorEdge(AnchorEdge::Left, aObject, aLeft, aPosition.x - halfWidth);
    widget->SetAnchorEdge(AnchorEdge::Bottom, aObject, aBottom, aPosition.y - halfHeight);
    widget->SetAnchorEdge(AnchorEdge::Right, aObject, aRight, aPosition.x + halfWidth);
    widget->SetAnchorEdge(AnchorEdge::Top, aObject, aTop, aPosition.y + halfHeight);
}

} // namespace Corvane
