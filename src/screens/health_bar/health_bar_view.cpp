/*
 * Keeps a growing pool of health bars and fades the whole view in and out. RequestBar hands out an
 * index, the update methods look the bar up through Bar, and ReleaseBar only deactivates it so a
 * later request can take it again. Entries are not removed, so an index stays valid as a position
 * in the list.
 */
#include "screens/health_bar/health_bar_view.h"

#include "platform/scene/world.h"
#include "screens/toolkit/tween_extensions.h"

namespace Corvane {

void HealthBarView::Show() {
    SetActive(true);
    // Stops an unfinished fade-out, whose completion would switch off the view just shown.
    _tweenAlpha.Kill();
    if (platform::Widget* widget = Widget()) _tweenAlpha = DoAlpha(*widget, 0.0f, 1.0f, 0.25f);
}

void HealthBarView::Hide() {
    _tweenAlpha.Kill();
    platform::Widget* widget = Widget();
    if (!widget) {
        SetActive(false);
        return;
    }
    // The fade can outlast the view, so the completion holds a handle and checks it instead of
    // keeping a raw pointer.
    platform::Handle<HealthBarView> self(this);
    _tweenAlpha = DoAlpha(*widget, 0.0f, 0.25f);
    _tweenAlpha.OnComplete([self] {
        if (HealthBarView* view = self.Get()) view->SetActive(false);
    });
}

HealthBarItem* HealthBarView::Bar(int aIndex) const {
    if (aIndex < 0 || aIndex >= Count()) return nullptr;
    return _healthBars[static_cast<std::size_t>(aIndex)].Get();
}

int HealthBarView::RequestBar(HealthBarKind aKind) {
    // The first inactive bar wins: with bars 0 to 2 in use, releasing 1 makes the next request
    // return 1.
    for (int i = 0; i < Count(); ++i) {
        HealthBarItem* bar = Bar(i);
        if (bar && !bar->Active()) {
            bar->SetActive(true);
            bar->SetKind(aKind);
            return i;
        }
    }
    const platform::SceneObject* original = healthBarItemPrefab.Get();
    platform::World* world = GetWorld();
    // Callers may pass -1 back to the other methods, since Bar answers null for it and they do
    // nothing.
    if (!original || !world) return -1;
    platform::Widget* parent = container.Get();
    platform::SceneObject& copy = world->Instantiate(*original, parent ? &parent->Object() : &Object());
    HealthBarItem* bar = copy.Get<HealthBarItem>();
    if (!bar) {
        // A prefab without a HealthBarItem must not leave its copy in the scene.
        copy.Destroy();
        return -1;
    }
    _healthBars.emplace_back(bar);
    bar->SetActive(true);
    bar->SetKind(aKind);
    return Count() - 1;
}

void HealthBarView::ReleaseBar(int aIndex) {
    if (HealthBarItem* bar = Bar(aIndex)) bar->SetActive(false);
}

void HealthBarView::SetPosition(int aBarIndex, platform::Vector3 aPosition) {
    if (HealthBarItem* bar = Bar(aBarIndex)) bar->Position(aPosition);
}

void HealthBarView::UpdateBar(int aBarIndex, float aValue, platform::Vector3 aPosition) {
    HealthBarItem* bar = Bar(aBarIndex);
    if (!bar) return;
    bar->Position(aPosition);
    // SetValue restarts the animation clock, so repeating an unchanged value every frame would
    // keep the trail from catching up.
    if (aValue != bar->Value()) bar->SetValue(aValue);
}

void HealthBarView::SetValue(int aBarIndex, float aValue) {
    HealthBarItem* bar = Bar(aBarIndex);
    if (bar && aValue != bar->Value()) bar->SetValue(aValue);
}

} // namespace Corvane
