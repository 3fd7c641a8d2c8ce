/*
 * Holds the hint still until Activate starts the hand and the delayed text, then removes it at the
 * first draw event.
 */
#include "level/tutorials/hint.h"

#include "level/active/manager_controllers.h"
#include "level/shooting/i_path_drawing.h"
#include "shell/save/save_box_loader.h"

namespace Corvane {

void Hint::OnCreated() {
    // Zero speed freezes the hand in place until Activate sets it back to 1.
    if (platform::Animator* animator = Animator.Get()) animator->speed = 0.0f;
    if (platform::SceneObject* text = Text.Get()) text->SetActive(false);
}

void Hint::Activate() {
    // Displayed levels up to 2 pass; level 3 switches the object off before anything is
    // subscribed.
    if (SaveBoxLoader::Load().displayLevelIndex > kLastLevelShown) {
        Object().SetActive(false);
        return;
    }
    if (platform::Animator* animator = Animator.Get()) animator->speed = 1.0f;
    if (auto* path = ManagerControllers::GetController<IPathDrawing>())
        path->StartDrawEvent().Add(Life(), this, &Hint::OnStartDraw);
    After(kTextDelay, [this] {
        if (platform::SceneObject* text = Text.Get()) text->SetActive(true);
    });
}

void Hint::OnStartDraw() {
    // Unsubscribing first means later strokes no longer reach this hint.
    if (auto* path = ManagerControllers::GetController<IPathDrawing>())
        path->StartDrawEvent().Remove(this, &Hint::OnStartDraw);
    Object().SetActive(false);
}

} // namespace Corvane
