#pragma once
// Who gets pointer events first. The UI toolkit's widgets look first, then the level overlay,
// then picking of colliders; the first handler that takes a press also gets that pointer's
// moves and release, and nobody else does. Raw polling (Input) sees everything regardless.
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/math/vector2.h"

namespace platform {

enum class PointerPhase { Down, Move, Up };

struct PointerEvent {
    PointerPhase phase = PointerPhase::Move;
    int pointerId = -1;
    Vector2 position;  // pixels, bottom-left origin
    Vector2 delta;     // since this pointer's previous event
};

// Places in the chain; lower looks first, equal places keep the order they were added in.
namespace pointer_order {
inline constexpr int kWidgets = 100;
inline constexpr int kOverlay = 200;
inline constexpr int kColliders = 300;
} // namespace pointer_order

struct PointerHookHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

class PointerChain {
public:
    // Returns true to take the event: handlers further down do not see it.
    using Handler = std::function<bool(const PointerEvent&)>;

    PointerHookHandle Add(int order, Handler handler);
    // Safe inside a dispatch; a handler holding a pointer loses it.
    void Remove(PointerHookHandle handle);
    void Dispatch(const PointerEvent& event);
    // Forgets which handler holds which pointer (a scene change, say).
    void ReleaseCaptures() { captures_.clear(); }

private:
    struct Entry {
        std::uint64_t id;
        int order;
        Handler handler;
        bool removed = false;
    };

    std::vector<std::shared_ptr<Entry>> entries_;  // sorted by order, then by age
    std::unordered_map<int, std::shared_ptr<Entry>> captures_;  // pointer id -> taker of its press
    std::uint64_t nextId_ = 1;
};

} // namespace platform
