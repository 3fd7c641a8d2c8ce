/*
 * Routes pointer events to the hit areas of all roots. Dispatch updates the mouse hover first,
 * then handles the phase: a press stores the hit area under its pointer id, and later moves and
 * the release go to that stored area wherever the pointer is. Each delivery calls the enabled
 * receivers on the area's object and then raises the area's matching event. An area that cannot
 * hear still takes the pointer, but its handlers stay silent.
 */
#include "platform/ui/ui_pointer.h"

#include "platform/flow/guarded_call.h"
#include "platform/input/input_event.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/pointer_receivers.h"
#include "platform/ui/ui_camera.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_tree.h"

namespace platform {
namespace {

// Shared by every UiPointer, so receivers can ask CurrentId() without being passed an id.
int current_pointer = UiPointer::kNoPointer;

// Sets the current pointer for one delivery and puts the outer one back (a receiver may
// dispatch a synthetic event of its own).
class CurrentPointer {
public:
    explicit CurrentPointer(int id) : saved_(current_pointer) { current_pointer = id; }
    ~CurrentPointer() { current_pointer = saved_; }
    CurrentPointer(const CurrentPointer&) = delete;
    CurrentPointer& operator=(const CurrentPointer&) = delete;

private:
    int saved_;
};

template <class Receiver, class Call>
void ToReceivers(const UiHitArea& area, Call call) {
    for (Receiver* receiver : area.Object().GetAll<Receiver>()) {
        // A receiver that is not a Component has no enabled state, so it is called regardless.
        auto* component = dynamic_cast<Component*>(receiver);
        if (component && !component->Enabled()) continue;
        GuardedCall(component, [&] { call(*receiver); });
    }
}

void SendPress(UiHitArea& area, bool down) {
    ToReceivers<UiPressReceiver>(area, [down](UiPressReceiver& r) { r.OnUiPress(down); });
    area.pressed.Raise(down);
}

void SendClick(UiHitArea& area) {
    ToReceivers<UiClickReceiver>(area, [](UiClickReceiver& r) { r.OnUiClick(); });
    area.clicked.Raise();
}

void SendHover(UiHitArea& area, bool over) {
    ToReceivers<UiHoverReceiver>(area, [over](UiHoverReceiver& r) { r.OnUiHover(over); });
    area.hovered.Raise(over);
}

void SendDrag(UiHitArea& area, Vector2 delta) {
    ToReceivers<UiDragReceiver>(area, [delta](UiDragReceiver& r) { r.OnUiDrag(delta); });
    area.dragged.Raise(delta);
}

// Receivers run only while the area can hear: not disabled and still there.
bool Hears(const UiHitArea* area) {
    return area && !area->disabled && area->IsActiveAndEnabled();
}

} // namespace

int UiPointer::CurrentId() { return current_pointer; }

UiHitArea* UiPointer::HitTest(Vector2 pixel) const {
    const std::vector<UiRoot*> roots = OrderedRoots(world_);
    // Roots come in drawing order, so the last one is on top and is asked first. Each converts the
    // pixel itself, as active heights may differ between roots.
    for (auto it = roots.rbegin(); it != roots.rend(); ++it)
        if (UiHitArea* area = HitTestRoot(**it, (*it)->Space().PixelToUi(pixel))) return area;
    return nullptr;
}

UiHitArea* UiPointer::PressedBy(int pointerId) const {
    auto it = pressed_.find(pointerId);
    return it == pressed_.end() ? nullptr : it->second.Get();
}

void UiPointer::Reset() {
    pressed_.clear();
    hovered_ = nullptr;
    lastMouse_.reset();
}

void UiPointer::RefreshHover() {
    // Empty until the first mouse event and after Reset, when there is no position to hover at.
    if (!lastMouse_) return;
    CurrentPointer current(kMousePointerId);
    UpdateHover(*lastMouse_);
}

void UiPointer::UpdateHover(Vector2 pixel) {
    lastMouse_ = pixel;
    // A disabled or hidden area hovers nothing: it heard no enter, so it will hear no exit,
    // and it is entered afresh once it can hear again.
    UiHitArea* hit = HitTest(pixel);
    UiHitArea* now = Hears(hit) ? hit : nullptr;
    UiHitArea* before = hovered_.Get();
    if (now == before) return;
    // Stored before the handlers run, so a receiver that asks Hovered() already gets the new area.
    // The exit goes out before the enter.
    hovered_ = now;
    if (Hears(before)) SendHover(*before, false);
    if (now) SendHover(*now, true);
}

bool UiPointer::Dispatch(const PointerEvent& event) {
    CurrentPointer current(event.pointerId);
    const bool mouse = event.pointerId == kMousePointerId;
    // Comes before the phase, so an area hears the mouse enter before the press. Other pointers
    // never hover.
    if (mouse) UpdateHover(event.position);

    switch (event.phase) {
        case PointerPhase::Down: {
            UiHitArea* hit = HitTest(event.position);
            if (!hit) {
                // Drops an area still held from an earlier press whose release never came, or
                // later moves would drag it.
                pressed_.erase(event.pointerId);
                return false;
            }
            // Kept even when the area is disabled, so its moves and release are also taken and do
            // not reach whatever lies below the UI.
            pressed_[event.pointerId] = hit;
            if (Hears(hit)) SendPress(*hit, true);
            return true;
        }
        case PointerPhase::Move: {
            auto it = pressed_.find(event.pointerId);
            if (it == pressed_.end()) return false;
            UiHitArea* held = it->second.Get();
            // A move without distance is taken but sends no drag. The delta is passed on as the
            // event gave it, not converted to UI units.
            if (Hears(held) && (event.delta.x != 0.0f || event.delta.y != 0.0f)) SendDrag(*held, event.delta);
            return true;
        }
        case PointerPhase::Up: {
            auto it = pressed_.find(event.pointerId);
            if (it == pressed_.end()) return false;
            UiHitArea* held = it->second.Get();
            // Erased before the handlers run, so PressedBy is already null inside them and a
            // handler that changes pressed_ cannot spoil the iterator.
            pressed_.erase(it);
            if (!Hears(held)) return true;
            SendPress(*held, false);
            // The press handler may have moved or hidden things; look again.
            if (Hears(held) && HitTest(event.position) == held) SendClick(*held);
            return true;
        }
    }
    return false;
}

} // namespace platform
