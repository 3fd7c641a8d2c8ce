/*
 * Prepares the HUD when it is created, with counter and progress bar hidden until asked for, and
 * keeps the top strip at the view's upper edge.
 */
#include "screens/ingame/ingame_view.h"
#include "platform/scene/transform.h"

#include "framework/inject/kiv_inject.h"

namespace Corvane {

void InGameView::OnCreated() {
    Initialize();
    Kivhold::Inject::KivInject::InjectMono(this);
    if (Corvane::CashBar* bar = cashBar.Get()) bar->Object().SetActive(false);
    if (Corvane::LevelProgress* bar = levelProgress.Get()) bar->Object().SetActive(false);
    // Captures a handle, not this, so a resize after the view is gone finds null and does nothing.
    if (ResizeScreenHandler) ResizeScreenHandler->OnResizeEvent([self = platform::Handle<InGameView>(this)](platform::Vector2, float) {
        if (InGameView* view = self.Get()) view->UpdateVisual();
    });
    UpdateVisual();
}

void InGameView::UpdateVisual() {
    platform::Widget* widget = Widget();
    platform::Widget* strip = top.Get();
    if (!widget || !strip) return;
    // A view 1000 high with a strip of 100 gives 500 - 50 + 10 = 460.
    strip->GetTransform().SetLocalPosition({0, widget->Height() * 0.5f - strip->Height() * 0.5f + 10.0f, 0});
}

InGameView& InGameView::Show() {
    SetActive(true);
    return *this;
}

InGameView& InGameView::Hide() {
    SetActive(false);
    return *this;
}

} // namespace Corvane
