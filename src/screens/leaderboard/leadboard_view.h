#pragma once
// The leaderboard's popup over a dark fade, its list and its next button.
#include <string>
#include <vector>

#include "platform/flow/event.h"
#include "platform/scene/handle.h"
#include "platform/tween/tween.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget.h"
#include "screens/leaderboard/leadboard_list.h"
#include "screens/toolkit/ui_button_trigger.h"
#include "screens/toolkit/ui_element.h"

namespace Corvane {

enum class LanguageFlag {
    English = 0, Russian = 1, Spanish = 2, German = 3, French = 4, Turkish = 5, Portuguese = 6,
    ChineseSimp = 7, Japanese = 8, Korean = 9, Indonesian = 10, Arabic = 11,
};

class LeadboardView : public UIElement {
public:
    struct FlagItem {
        LanguageFlag language = LanguageFlag::English;
        std::string spriteName;
    };

    platform::Event<> EventNext;

    // Authored.
    platform::Handle<platform::Sprite> fade;
    platform::Handle<platform::Widget> popup;
    platform::Handle<LeadboardList> list;
    std::vector<FlagItem> availableFlags;
    platform::Handle<UIButtonTrigger> btnNext;

    void Show();
    void Hide();
    void ShowNextButton(bool aVisible);
    std::string GetRandomFlag() const;
    // The flag of the device's language (Chinese of any script counts as simplified), else the
    // English one, else the first.
    std::string GetLocationFlag() const;
    std::string FlagOf(LanguageFlag aLanguage) const;

private:
    void NextHandler();

    bool _isHasHandlers = false;
    platform::Subscription _next;
    platform::TweenHandle _tweenAlpha, _tweenPopupAlpha, _tweenPopupScale, _tweenButton;
};

} // namespace Corvane
