#pragma once
// The base of every view and repeated view item: its widget, alpha, visibility and anchoring.
// It initializes lazily, so a view driven before its creation hook has run still works.
#include "platform/math/vector2.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/widget.h"

namespace Corvane {

class UIElement : public platform::Component {
public:
    // Once only: takes the own transform and the own widget (null when the object has none).
    void Initialize();

    platform::Widget* Widget();
    float Alpha();
    void SetAlpha(float aAlpha);

    // The last value given to SetActive, not the object's own flag.
    virtual bool Active() const { return _active; }
    virtual void SetActive(bool aValue);

    // Left and bottom edges to the target's min edges, right and top to its max edges, with
    // whole-unit offsets (halves to even). (-10, 10, 10, -10) reaches 10 units past every edge.
    void SetAnchor(platform::SceneObject* aObject, float aLeft, float aTop, float aRight, float aBottom);
    // Keeps the current size around aPosition; the relative values pick each edge's reference.
    void SetAnchor(platform::SceneObject* aObject, platform::Vector2 aPosition, float aLeft, float aTop, float aRight,
                   float aBottom);

protected:
    void OnCreated() override { Initialize(); }

    platform::Transform* _t = nullptr;
    platform::Widget* _widget = nullptr;
    bool _active = true;
    bool _isInitialized = false;
};

} // namespace Corvane
