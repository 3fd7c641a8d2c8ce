/*
 * Keeps an animated marker on the pointer and steps its animation by hand. Activate fetches the
 * animator and hides the marker; ShowCursor reveals it, and NextFrame advances the pose once
 * enough physics steps have been counted. IsActive gates these paths, and a time scale of 0 holds
 * back moving and hiding.
 */
#include "level/shooting/cursor_controller.h"

#include "platform/input/input.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/ui/ui_root.h"
#include "shell/log/log.h"

namespace Corvane {

namespace {
constexpr const char* kMoveState = "Move";
}

bool CursorController::TimeRuns() const {
    platform::World* world = GetWorld();
    return world && world->GetTime().TimeScale() > 0.0f;
}

void CursorController::Activate() {
    // Set before HideCursor, which returns at once while IsActive is false.
    IsActive = true;
    _animator = Object().Get<platform::Animator>();
    HideCursor();
}

void CursorController::Deactivate() {
    if (TimeRuns())
        if (platform::SceneObject* marker = Marker.Get()) marker->SetActive(false);
    IsActive = false;
}

void CursorController::HideCursor() {
    if (!IsActive || !TimeRuns()) return;
    if (platform::SceneObject* marker = Marker.Get()) marker->SetActive(false);
}

void CursorController::ShowCursor() {
    if (!IsActive) {
        A::Log("CursorController Not Active!");
        return;
    }
    if (platform::SceneObject* marker = Marker.Get()) marker->SetActive(true);
}

void CursorController::NextFrame() {
    // The counter must exceed frameDelay: with 3, a call takes effect from the fourth physics step
    // on, and earlier calls are dropped, not queued.
    if (!IsActive || _curFrameDelay <= frameDelay) return;
    _curFrameDelay = 0;
    _currentFrame += SpeedAnim;
    if (_currentFrame >= 1.0f) _currentFrame = 0.0f;
    if (platform::Animator* animator = _animator.Get()) {
        animator->speed = 1.0f;
        animator->Play(kMoveState, 0, _currentFrame);
        // Speed 0 holds the pose until the next step; it is raised to 1 just for Play.
        animator->speed = 0.0f;
    }
}

void CursorController::OnPhysicsStep() {
    if (IsActive) ++_curFrameDelay;
}

void CursorController::OnFrame() {
    if (!IsActive || !TimeRuns()) return;
    platform::Input* input = platform::Input::CurrentOrNull();
    if (!input) return;
    // The overlay's space, origin at the screen centre: the finger sits where the pointer is.
    if (const platform::UiRoot* root = Object().FindInParents<platform::UiRoot>(true)) {
        const platform::Vector2 at = root->Space().PixelToUi(input->PointerPosition());
        GetTransform().SetLocalPosition({at.x, at.y, 0.0f});
    }
    if (input->KeyPressed(platform::Key::T)) GetWorld()->GetTime().SetTimeScale(0.0f);
}

} // namespace Corvane
