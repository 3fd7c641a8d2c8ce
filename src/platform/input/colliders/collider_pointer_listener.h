#pragma once
// What components implement to hear the pointer on a collider. Receivers are the enabled
// components of the hit collider's object and, when it differs, of the object of the rigid
// body the collider belongs to (a compound body hears taps on any of its parts).
#include "platform/math/vector2.h"

namespace platform {

class ColliderPointerListener {
public:
    virtual ~ColliderPointerListener() = default;
    // The pointer went down on the collider.
    virtual void OnPointerDown() {}
    // That press ended, wherever the pointer is by then.
    virtual void OnPointerUp() {}
    // It ended over the same collider it began on (after OnPointerUp).
    virtual void OnPointerClick() {}
    // Each move of the pointer while that press lasts; pixels since the previous move.
    virtual void OnPointerDrag(Vector2 /*delta*/) {}
    // The mouse came over the collider / left it (mouse only: fingers do not hover).
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}
};

} // namespace platform
