/*
 * Turns a frame's raw events into state that can be polled: edges, held flags, the primary pointer
 * and the touch list. BeginFrame must run first in a frame; it ends the old edges, then applies
 * the events in order, sending pointer events through both ApplyPointer and ApplyTouch.
 * ApplyPointer also queues them with deltas for DispatchPointerEvents, which passes them to the
 * chain later. Held keys, the primary press and unfinished touches carry over between frames.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <stdexcept>

namespace platform {
namespace {

Input* current = nullptr;

PointerPhase PhaseOf(InputEventType type) {
    switch (type) {
        case InputEventType::PointerDown: return PointerPhase::Down;
        case InputEventType::PointerUp: return PointerPhase::Up;
        default: return PointerPhase::Move;
    }
}

} // namespace

// Instances nest: each remembers the one it replaced and puts it back when destroyed, so they
// should go in the reverse order of their creation.
Input::Input() : previousCurrent_(current) { current = this; }

Input::~Input() {
    if (current == this) current = previousCurrent_;
}

Input& Input::Current() {
    if (!current) throw std::logic_error("no input is running");
    return *current;
}

Input* Input::CurrentOrNull() { return current; }

void Input::BeginFrame(std::span<const InputEvent> events) {
    frameEvents_.assign(events.begin(), events.end());
    pointerEvents_.clear();
    pointerPressed_ = pointerReleased_ = false;
    keysPressed_.reset();
    keysReleased_.reset();

    // Ended touches were kept for one frame so they could be seen. They must go before the loop
    // below, which would turn them into Stationary ones.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    touchFrameStart_.clear();
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
        touchFrameStart_[touch.id] = touch.position;
    }

    for (const InputEvent& event : frameEvents_) {
        if (event.IsPointer()) {
            ApplyPointer(event);
            ApplyTouch(event);
        } else {
            ApplyKey(event);
        }
    }
}

void Input::ApplyPointer(const InputEvent& event) {
    auto last = lastPointerPositions_.find(event.pointerId);
    const bool known = last != lastPointerPositions_.end();
    // Measured from this pointer's previous event, not from the frame's start: (10, 20) then (13,
    // 24) gives (3, 4). A press, or a pointer not seen before, gives zero.
    const Vector2 delta = event.type != InputEventType::PointerDown && known ? event.position - last->second : Vector2{};
    lastPointerPositions_[event.pointerId] = event.position;
    if (event.type == InputEventType::PointerUp && event.pointerId != kMousePointerId)
        lastPointerPositions_.erase(event.pointerId);  // finger ids come back for new touches
    pointerEvents_.push_back({PhaseOf(event.type), event.pointerId, event.position, delta});

    switch (event.type) {
        case InputEventType::PointerDown:
            if (pointerDown_) return;  // a second finger does not move the primary pointer
            pointerDown_ = true;
            pointerPressed_ = true;
            primaryId_ = event.pointerId;
            pointerPosition_ = event.position;
            return;
        case InputEventType::PointerMove:
            // While a press lasts only its own pointer moves the position; otherwise only the
            // mouse does.
            if (pointerDown_ ? event.pointerId == primaryId_ : event.pointerId == kMousePointerId)
                pointerPosition_ = event.position;
            return;
        case InputEventType::PointerUp:
            // If finger 0 presses, then finger 1, lifting finger 0 reports the release although
            // finger 1 is still down. Finger 1 does not take over; the next press picks the new
            // primary.
            if (!pointerDown_ || event.pointerId != primaryId_) return;
            pointerDown_ = false;
            pointerReleased_ = true;
            pointerPosition_ = event.position;
            return;
        default: return;
    }
}

void Input::ApplyTouch(const InputEvent& event) {
    auto touch = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.id == event.pointerId; });
    if (event.type == InputEventType::PointerDown) {
        if (touch != touches_.end() && touch->phase != TouchPhase::Ended) return;  // already down
        if (touch != touches_.end()) touches_.erase(touch);  // lifted and down again in one frame
        touches_.push_back({event.pointerId, event.position, {}, TouchPhase::Began});
        touchFrameStart_[event.pointerId] = event.position;
        return;
    }
    if (touch == touches_.end() || touch->phase == TouchPhase::Ended) return;  // hover, or a stray move
    touch->position = event.position;
    // Counted from the frame's start, or from the press if it came this frame, so several moves
    // add up: from (10, 10) via (14, 10) to (15, 12) gives (5, 2).
    touch->delta = event.position - touchFrameStart_[touch->id];
    // A lift wins over Began, so a tap within one frame is listed only as Ended; a move leaves
    // Began as it is.
    if (event.type == InputEventType::PointerUp) touch->phase = TouchPhase::Ended;
    else if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
}

void Input::ApplyKey(const InputEvent& event) {
    const int i = static_cast<int>(event.key);
    if (i <= 0 || i >= kKeyCount) return;
    // Edges need a change of state: a repeated KeyDown gives no second press, and a KeyUp without
    // a press gives no release.
    if (event.type == InputEventType::KeyDown && !keysHeld_[i]) {
        keysHeld_[i] = true;
        keysPressed_[i] = true;
    } else if (event.type == InputEventType::KeyUp && keysHeld_[i]) {
        keysHeld_[i] = false;
        keysReleased_[i] = true;
    }
}

void Input::DispatchPointerEvents() {
    // A copy, so the list holds whatever a handler does.
    const std::vector<PointerEvent> events = pointerEvents_;
    for (const PointerEvent& event : events) chain_.Dispatch(event);
}

} // namespace platform
