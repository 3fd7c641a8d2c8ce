#pragma once
// What the player is doing this frame, for game code to poll: one pointer (the left mouse
// button or the first finger), every touch, and keys. The run loop hands over each frame's
// events (from the window's devices or a replayed script) before the frame runs, so physics
// steps see the same edges as per-frame hooks; pointer events then go through the chain at
// the world's Input stage (the app calls DispatchPointerEvents there).
//
// Game code reaches it through Input::Current(); a test makes its own, which is current until
// it is destroyed.
#include <bitset>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/input/input_event.h"
#include "platform/input/pointer_chain.h"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int id = kMousePointerId;
    Vector2 position;
    Vector2 delta;  // since the previous frame (zero in the frame it began)
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    Input();
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // std::logic_error when there is none.
    static Input& Current();
    static Input* CurrentOrNull();

    // This frame's events in the order they happened; the previous frame's edges end here.
    void BeginFrame(std::span<const InputEvent> events);
    // This frame's pointer events through the chain, in order.
    void DispatchPointerEvents();

    // The primary pointer. A press and a release within one frame report both; held is the
    // state after the frame's last event.
    bool PointerPressed() const { return pointerPressed_; }
    bool PointerHeld() const { return pointerDown_; }
    bool PointerReleased() const { return pointerReleased_; }
    // Where the primary pointer is (or the mouse hovers), in pixels from the bottom left.
    Vector2 PointerPosition() const { return pointerPosition_; }

    // Fingers down this frame, and the mouse while its left button is; in the order they went
    // down. One that lifted this frame is listed once more, as Ended.
    const std::vector<Touch>& Touches() const { return touches_; }

    bool KeyPressed(Key key) const { return Bit(keysPressed_, key); }
    bool KeyHeld(Key key) const { return Bit(keysHeld_, key); }
    bool KeyReleased(Key key) const { return Bit(keysReleased_, key); }

    PointerChain& Chain() { return chain_; }
    std::span<const InputEvent> FrameEvents() const { return frameEvents_; }

private:
    static bool Bit(const std::bitset<kKeyCount>& bits, Key key) {
        const int i = static_cast<int>(key);
        return i > 0 && i < kKeyCount && bits[i];
    }
    void ApplyPointer(const InputEvent& event);
    void ApplyTouch(const InputEvent& event);
    void ApplyKey(const InputEvent& event);

    std::vector<InputEvent> frameEvents_;
    std::vector<PointerEvent> pointerEvents_;
    std::unordered_map<int, Vector2> lastPointerPositions_;

    bool pointerPressed_ = false;
    bool pointerReleased_ = false;
    bool pointerDown_ = false;
    int primaryId_ = kMousePointerId;
    Vector2 pointerPosition_;

    std::vector<Touch> touches_;
    std::unordered_map<int, Vector2> touchFrameStart_;  // where each touch was when the frame began

    std::bitset<kKeyCount> keysHeld_;
    std::bitset<kKeyCount> keysPressed_;
    std::bitset<kKeyCount> keysReleased_;

    PointerChain chain_;
    Input* previousCurrent_ = nullptr;
};

} // namespace platform
