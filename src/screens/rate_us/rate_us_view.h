#pragma once
// The rate-us popup: five stars to tap, a rate button that reports how many are lit, a
// maybe-later button, and a smiley that floats up for the rating given.
#include <string>
#include <vector>

#include "platform/data/asset_ref.h"
#include "platform/data/prefab.h"
#include "platform/flow/event.h"
#include "platform/ui/label.h"
#include "screens/rate_us/popup_panel_view.h"
#include "screens/rate_us/star_button.h"
#include "screens/toolkit/ui_button_trigger.h"

namespace Corvane {

class RateUsView : public PopupPanelView {
public:
    static constexpr int kStars = 5;

    platform::Event<int> EventRate;
    platform::Event<> EventMaybeLater;

    // Authored.
    platform::Handle<platform::Label> lblTitle;
    platform::Handle<platform::Label> lblDesc;
    platform::Handle<UIButtonTrigger> btnRate;
    platform::Handle<UIButtonTrigger> btnMaybeLater;
    platform::AssetRef<platform::Prefab> starButtonPrefab;
    platform::Handle<platform::Widget> container;
    float interval = 86.0f;  // between star centres
    platform::Handle<platform::Sprite> sprSmile;
    std::vector<std::string> ratingSmiles;  // sprite name per number of stars

    RateUsView& Show();
    RateUsView& Hide();
    void ShowMaybeLaterButton(bool aVisible);
    void SpawnSmile(int aRating);
    void Reset();
    int GetStarsAmount() const;
    void UpdateVisual(platform::Vector2 aScreenSize, float aScale);

    StarButton* Star(int aIndex) const;

protected:
    void OnCreated() override;

private:
    void RateClicked() { EventRate.Raise(GetStarsAmount()); }
    void MaybeLaterClicked() { EventMaybeLater.Raise(); }
    void StarClicked(int aIndex);

    std::vector<platform::Handle<StarButton>> _stars;
    bool _isHasHandlers = false;
    platform::TweenHandle _tweenMaybeLaterAlpha;
    platform::TweenHandle _tweenSmilePosition;
    platform::TweenHandle _tweenSmileScale;
    platform::TweenHandle _tweenSmileAlpha;
};

} // namespace Corvane
