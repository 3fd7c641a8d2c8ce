#pragma once
// One thing the player did, as a device or a replayed script reports it. Pointer positions
// are pixels of the screen with the origin at the bottom left.
#include "platform/input/key.h"
#include "platform/math/vector2.h"

namespace platform {

// The mouse's pointer id; fingers use the system's ids, which are >= 0.
inline constexpr int kMousePointerId = -1;

enum class InputEventType { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp };

struct InputEvent {
    InputEventType type = InputEventType::PointerMove;
    int pointerId = kMousePointerId;  // pointer events only
    Vector2 position;                 // pointer events only
    Key key = Key::Unknown;           // key events only

    static InputEvent Pointer(InputEventType type, Vector2 position, int id = kMousePointerId) {
        InputEvent e;
        e.type = type;
        e.pointerId = id;
        e.position = position;
        return e;
    }
    static InputEvent KeyEvent(InputEventType type, Key key) {
        InputEvent e;
        e.type = type;
        e.key = key;
        return e;
    }

    bool IsPointer() const { return type == InputEventType::PointerDown || type == InputEventType::PointerMove || type == InputEventType::PointerUp; }
    bool operator==(const InputEvent&) const = default;
};

} // namespace platform
