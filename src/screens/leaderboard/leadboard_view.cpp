/*
 * Opens and closes the leaderboard popup with overlapping tweens, passes clicks on its next button
 * to EventNext, and picks flag sprite names from availableFlags. Show darkens the screen first and
 * brings the popup in 0.25 s later; Hide runs the other way round and deactivates the object last.
 * The button stays hidden after Show until ShowNextButton(true) is called.
 */
#include "screens/leaderboard/leadboard_view.h"

#include "framework/utils/kiv_random.h"
#include "platform/storage/app_info.h"
#include "platform/storage/language.h"
#include "screens/toolkit/tween_extensions.h"

namespace Corvane {

namespace {

// The texts are compared exactly with platform::LanguageName, so a spelling that differs silently
// ends up as English.
constexpr std::pair<LanguageFlag, const char*> kNames[] = {
    {LanguageFlag::English, "English"},         {LanguageFlag::Russian, "Russian"},   {LanguageFlag::Spanish, "Spanish"},
    {LanguageFlag::German, "German"},           {LanguageFlag::French, "French"},     {LanguageFlag::Turkish, "Turkish"},
    {LanguageFlag::Portuguese, "Portuguese"},   {LanguageFlag::ChineseSimp, "ChineseSimp"},
    {LanguageFlag::Japanese, "Japanese"},       {LanguageFlag::Korean, "Korean"},     {LanguageFlag::Indonesian, "Indonesian"},
    {LanguageFlag::Arabic, "Arabic"},
};

} // namespace

void LeadboardView::Show() {
    // The flag keeps a second Show without a Hide from subscribing twice, which would raise
    // EventNext twice per click.
    if (!_isHasHandlers)
        if (UIButtonTrigger* next = btnNext.Get()) {
            _next = next->EventClick.Add(Life(), this, &LeadboardView::NextHandler);
            _isHasHandlers = true;
        }
    SetActive(true);
    if (UIButtonTrigger* next = btnNext.Get()) next->SetActive(false);
    // The darkening fade goes to 0.75; the popup over it stays fully opaque.
    if (platform::Sprite* dark = fade.Get()) {
        // Hide's fade-out deactivates the board when it completes, so one still running must not
        // survive into a new Show.
        _tweenAlpha.Kill();
        _tweenAlpha = DoAlpha(*dark, 0.0f, 0.75f, 0.25f);
        _tweenAlpha.SetEase(platform::Ease::OutSine);
    }
    if (platform::Widget* box = popup.Get()) {
        _tweenPopupAlpha.Kill();
        // The fade-in waits 0.25 s, so the popup is made transparent now and cannot be seen at its
        // old alpha meanwhile.
        box->SetAlpha(0.0f);
        _tweenPopupAlpha = DoAlpha(*box, 0.0f, 1.0f, 0.25f);
        _tweenPopupAlpha.SetEase(platform::Ease::OutSine).SetDelay(0.25f);
        _tweenPopupScale.Kill();
        _tweenPopupScale = DoScale(*box, {0.5f, 0.5f, 1.0f}, {1.0f, 1.0f, 1.0f}, 0.25f);
        _tweenPopupScale.SetEase(platform::Ease::OutBack).SetDelay(0.25f);
    }
}

void LeadboardView::Hide() {
    // Unsubscribing before the fade means that clicks during the closing animation no longer reach
    // EventNext.
    if (_isHasHandlers)
        if (UIButtonTrigger* next = btnNext.Get()) next->EventClick.Remove(_next);
    _isHasHandlers = false;
    // Gone once faded: a board left active keeps its list's touch area over the next level's
    // screen, and that level never gets a tap.
    const auto gone = [self = platform::Handle<LeadboardView>(this)] {
        if (LeadboardView* view = self.Get()) view->SetActive(false);
    };
    if (platform::Sprite* dark = fade.Get()) {
        _tweenAlpha.Kill();
        _tweenAlpha = DoAlpha(*dark, 0.0f, 0.25f);
        // The delay lets the popup finish its own 0.25 s exit, so the object goes inactive after
        // about 0.5 s. Without a fade sprite it goes inactive at once.
        _tweenAlpha.SetEase(platform::Ease::InSine).SetDelay(0.25f).OnComplete(gone);
    } else {
        gone();
    }
    if (platform::Widget* box = popup.Get()) {
        _tweenPopupAlpha.Kill();
        _tweenPopupAlpha = DoAlpha(*box, 0.0f, 0.25f);
        _tweenPopupAlpha.SetEase(platform::Ease::OutSine);
        _tweenPopupScale.Kill();
        _tweenPopupScale = DoScale(*box, {0.5f, 0.5f, 1.0f}, 0.25f);
        _tweenPopupScale.SetEase(platform::Ease::InSine);
    }
}

void LeadboardView::NextHandler() { EventNext.Raise(); }

// Showing activates the button before its fade, while hiding deactivates it only after the fade.
// Both share _tweenButton, so a new call replaces the fade in progress.
void LeadboardView::ShowNextButton(bool aVisible) {
    UIButtonTrigger* next = btnNext.Get();
    if (!next) return;
    _tweenButton.Kill();
    if (aVisible) {
        next->SetActive(true);
        _tweenButton = DoAlpha(*next, 0.0f, 1.0f, 0.25f);
        _tweenButton.SetEase(platform::Ease::OutSine);
        return;
    }
    platform::Handle<UIButtonTrigger> button(next);
    _tweenButton = DoAlpha(*next, 0.0f, 0.25f);
    _tweenButton.SetEase(platform::Ease::InSine);
    _tweenButton.OnComplete([button] {
        if (UIButtonTrigger* b = button.Get()) b->SetActive(false);
    });
}

std::string LeadboardView::GetRandomFlag() const {
    // With no flags the last index would be -1, so the empty case leaves early.
    if (availableFlags.empty()) return "";
    const int index = Kivhold::Utils::KivRandom::Range(0, static_cast<int>(availableFlags.size()) - 1, platform::Random::ForLooks());
    return availableFlags[static_cast<std::size_t>(index)].spriteName;
}

// The first matching item wins, so later duplicates are ignored. With only German and French
// listed, asking for Japanese gives the German sprite; an empty list gives an empty name.
std::string LeadboardView::FlagOf(LanguageFlag aLanguage) const {
    for (const FlagItem& item : availableFlags)
        if (item.language == aLanguage) return item.spriteName;
    return availableFlags.empty() ? std::string() : availableFlags.front().spriteName;
}

std::string LeadboardView::GetLocationFlag() const {
    const platform::Language language = platform::AppInfo::DeviceLanguage();
    LanguageFlag flag = LanguageFlag::English;
    // Three platform values share one flag, so they are mapped here and not through the name
    // table.
    if (language == platform::Language::Chinese || language == platform::Language::ChineseSimplified ||
        language == platform::Language::ChineseTraditional) {
        flag = LanguageFlag::ChineseSimp;
    } else {
        const std::string_view name = platform::LanguageName(language);
        for (const auto& [value, text] : kNames)
            if (name == text) flag = value;
    }
    return FlagOf(flag);
}

} // namespace Corvane
