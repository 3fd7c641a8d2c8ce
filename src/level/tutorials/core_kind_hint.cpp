/*
 * Picks at most one caption per level and runs it through a delayed show and a timed hide. The
 * first frame walks the generator's core list against Hints and stores the chosen kind in kind_,
 * which Show and Hide then share. Show also records the kind in the preferences, so WasShown
 * rejects it in later levels. A transition, the end of the level or the timer leads to Hide.
 */
#include "level/tutorials/core_kind_hint.h"

#include "level/active/manager_controllers.h"
#include "level/cores/base_core.h"
#include "level/cores/cores_generator.h"
#include "level/outcome/level_outcome.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/type_info.h"
#include "platform/storage/storage.h"
#include "platform/ui/label.h"
#include "screens/transition/transition_controller.h"

namespace Corvane {

namespace {

// The entry is the shown kinds, each followed by a comma.
std::string ShownList() { return platform::storage::Prefs().GetString(CoreKindHint::kShownKey); }

// The caption's visible part is the first child; an object without children gives null, which the
// callers check.
platform::SceneObject* Content(const platform::SceneObject& object) {
    return object.ChildCount() > 0 ? &object.Child(0) : nullptr;
}

} // namespace

bool CoreKindHint::WasShown(std::string_view kind) {
    return ShownList().find(std::string(kind) + ",") != std::string::npos;
}

bool CoreKindHint::IsShowing() const {
    const platform::SceneObject* content = Content(Object());
    return content && content->ActiveSelf();
}

void CoreKindHint::OnFirstFrame() {
    // Only the child is switched off; the component's own object stays active for its frame calls
    // and the delayed Show.
    if (platform::SceneObject* content = Content(Object())) content->SetActive(false);
    const auto* generator = ManagerControllers::GetController<CoresGenerator>();
    if (!generator) return;
    // The first kind of the level's list that has a caption and was never shown.
    for (const CoreItem& item : generator->ListCores) {
        const BaseCore* core = item.corePrefab ? item.corePrefab->Root().Get<BaseCore>() : nullptr;
        if (!core) continue;
        const std::string kind(core->Type().Name());
        for (const CoreKindHintText& hint : Hints) {
            if (hint.kind != kind || WasShown(kind)) continue;
            kind_ = kind;
            if (auto* label = Object().FindInChildren<platform::Label>(true)) label->SetText(hint.text);
            After(ShowDelay, [this] { Show(); });
            // Subscribed before the caption appears, so a transition during ShowDelay also cancels
            // it. The return keeps later kinds for another level.
            transition_ = TransitionController::EventStartTransition().Add(Life(), [this] { Hide(); });
            return;
        }
    }
}

void CoreKindHint::OnFrame() {
    if (IsShowing() && LevelOutcome::IsOver()) Hide();
}

void CoreKindHint::OnDestroyed() {
    if (transition_) TransitionController::EventStartTransition().Remove(transition_);
}

void CoreKindHint::Show() {
    // An empty kind_ means Hide ran during the delay.
    if (kind_.empty() || LevelOutcome::IsOver()) return;
    if (platform::SceneObject* content = Content(Object())) content->SetActive(true);
    // Remembered once it has been on the screen; the frame loop writes the entry.
    if (!WasShown(kind_)) platform::storage::Prefs().SetString(kShownKey, ShownList() + kind_ + ",");
    // With the default times the caption appears at 3.2 s and goes at about 7.2 s after the first
    // frame.
    After(ShowTime, [this] { Hide(); });
}

void CoreKindHint::Hide() {
    if (platform::SceneObject* content = Content(Object())) content->SetActive(false);
    // Clearing the kind makes a Show that is still pending return early.
    kind_.clear();
}

} // namespace Corvane
