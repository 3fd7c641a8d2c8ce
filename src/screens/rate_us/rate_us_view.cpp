/*
 * Builds the row of stars once, at creation, and turns taps into the view's own events while the
 * popup is shown. A star reports its index to StarClicked, which sets the whole row; the lit stars
 * are counted only when the rate button is tapped. Show and Hide attach and detach the same
 * handlers under one flag. The smiley and the maybe-later button are moved by stored tweens, so a
 * new animation can stop the one before it.
 */
#include "screens/rate_us/rate_us_view.h"

#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "screens/toolkit/tween_extensions.h"

namespace Corvane {

using platform::Ease;
using platform::Vector3;

void RateUsView::OnCreated() {
    PopupPanelView::OnCreated();
    platform::Widget* parent = container.Get();
    if (!starButtonPrefab || !parent) return;  // refused when the view is read
    for (int i = 0; i < kStars; ++i) {
        platform::SceneObject& made = platform::World::Current().Instantiate(starButtonPrefab->Root(), &parent->Object());
        // Centres five stars on the container: an interval of 86 gives x values of -172, -86, 0,
        // 86 and 172. The factor -2 fits kStars = 5 and must change with it.
        made.GetTransform().SetLocalPosition({-2.0f * interval + static_cast<float>(i) * interval, 0, 0});
        StarButton* star = made.Get<StarButton>();
        // Index defaults to 0, so without this every star would report itself as the first.
        if (star) star->Index = i;
        _stars.emplace_back(star);
    }
}

void RateUsView::UpdateVisual(platform::Vector2, float) { PopupPanelView::UpdateVisual(); }

StarButton* RateUsView::Star(int aIndex) const {
    if (aIndex < 0 || aIndex >= static_cast<int>(_stars.size())) return nullptr;
    return _stars[static_cast<std::size_t>(aIndex)].Get();
}

RateUsView& RateUsView::Show() {
    if (!_isHasHandlers) {
        if (UIButtonTrigger* button = btnRate.Get()) button->EventClick.Add(this, &RateUsView::RateClicked);
        if (UIButtonTrigger* button = btnMaybeLater.Get()) button->EventClick.Add(this, &RateUsView::MaybeLaterClicked);
        for (const auto& star : _stars)
            if (StarButton* s = star.Get()) s->EventClick.Add(this, &RateUsView::StarClicked);
        _isHasHandlers = true;
    }
    SetActive(true);
    // Only the rate button is restored here; the maybe-later button is left to
    // ShowMaybeLaterButton.
    if (UIButtonTrigger* button = btnRate.Get()) {
        button->SetAlpha(1.0f);
        button->SetActive(true);
    }
    ShowPanel();
    return *this;
}

RateUsView& RateUsView::Hide() {
    if (_isHasHandlers) {
        if (UIButtonTrigger* button = btnRate.Get()) button->EventClick.Remove(this, &RateUsView::RateClicked);
        if (UIButtonTrigger* button = btnMaybeLater.Get()) button->EventClick.Remove(this, &RateUsView::MaybeLaterClicked);
        for (const auto& star : _stars)
            if (StarButton* s = star.Get()) s->EventClick.Remove(this, &RateUsView::StarClicked);
        _isHasHandlers = false;
    }
    HidePanel();
    return *this;
}

// Lights the tapped star and those before it: index 2 selects 0, 1 and 2 and unselects 3 and 4, so
// GetStarsAmount gives 3. A tap on the first star leaves one lit; getting back to none takes
// Reset.
void RateUsView::StarClicked(int aIndex) {
    for (int j = 0; j < static_cast<int>(_stars.size()); ++j)
        if (StarButton* star = _stars[static_cast<std::size_t>(j)].Get()) star->SetActivity(aIndex >= j);
}

int RateUsView::GetStarsAmount() const {
    int count = 0;
    for (const auto& star : _stars)
        if (StarButton* s = star.Get(); s && s->IsSelected()) ++count;
    return count;
}

void RateUsView::Reset() {
    for (const auto& star : _stars)
        if (StarButton* s = star.Get()) s->Reset();
    _tweenSmilePosition.Kill();
    _tweenSmileScale.Kill();
    _tweenSmileAlpha.Kill();
    if (platform::Sprite* smile = sprSmile.Get()) smile->Object().SetActive(false);
}

void RateUsView::ShowMaybeLaterButton(bool aVisible) {
    UIButtonTrigger* button = btnMaybeLater.Get();
    if (!button) return;
    _tweenMaybeLaterAlpha.Kill();
    if (aVisible) {
        button->SetActive(true);
        _tweenMaybeLaterAlpha = DoAlpha(*button, 0.0f, 1.0f, 0.25f);
        _tweenMaybeLaterAlpha.SetEase(Ease::OutSine);
        return;
    }
    _tweenMaybeLaterAlpha = DoAlpha(*button, 0.0f, 0.25f);
    // The button is switched off only after the fade, so it stays visible until then. The callback
    // looks it up again through a handle, as it may be gone by that time.
    _tweenMaybeLaterAlpha.SetEase(Ease::OutSine).OnComplete([button = platform::Handle<UIButtonTrigger>(button)] {
        if (UIButtonTrigger* b = button.Get()) b->SetActive(false);
    });
}

// The rating is the index itself, so five stars needs a sixth entry in ratingSmiles. A rating
// without an entry shows no smiley.
void RateUsView::SpawnSmile(int aRating) {
    platform::Sprite* smile = sprSmile.Get();
    if (!smile || aRating < 0 || aRating >= static_cast<int>(ratingSmiles.size())) return;
    smile->spriteName = ratingSmiles[static_cast<std::size_t>(aRating)];
    smile->Object().SetActive(true);
    smile->GetTransform().SetLocalPosition({0, 90, 0});
    _tweenSmileAlpha.Kill();
    _tweenSmileAlpha = DoAlpha(*smile, 0.0f, 1.0f, 0.25f);
    _tweenSmileAlpha.SetEase(Ease::OutBack);
    _tweenSmileScale.Kill();
    _tweenSmileScale = DoScale(*smile, Vector3{0, 0, 0}, Vector3{1, 1, 1}, 0.25f);
    _tweenSmileScale.SetEase(Ease::OutBack);
    _tweenSmilePosition.Kill();
    _tweenSmilePosition = DoPosition(*smile, Vector3{0, 90, 0}, Vector3{0, 500, 0}, 1.5f);
    // The rise waits out the 0.25 s pop-in, takes 1.5 s and then starts a 0.25 s fade, about 2 s
    // in all unless Reset stops it.
    _tweenSmilePosition.SetDelay(0.25f).SetEase(Ease::InSine).OnComplete([self = platform::Handle<RateUsView>(this)] {
        RateUsView* view = self.Get();
        platform::Sprite* s = view ? view->sprSmile.Get() : nullptr;
        if (!s) return;
        view->_tweenSmileAlpha.Kill();
        view->_tweenSmileAlpha = DoAlpha(*s, 1.0f, 0.0f, 0.25f);
        view->_tweenSmileAlpha.SetEase(Ease::InSine);
    });
}

} // namespace Corvane
