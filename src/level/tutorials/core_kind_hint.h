#pragma once
// A short caption the first time a level hands out a kind of core the player has not met: it
// appears once the lobby is gone, stays a few seconds, and goes at once when the level ends or a
// transition begins. The kinds already shown are kept in their own preferences entry, apart from
// the progress record, so that no save of the record can bring a caption back.
#include <string>
#include <string_view>
#include <vector>

#include "platform/flow/event.h"
#include "platform/scene/component.h"

namespace Corvane {

struct CoreKindHintText {
    std::string kind;  // the core component's type name, e.g. "CoreMetall"
    std::string text;
};

class CoreKindHint : public platform::Component {
public:
    static constexpr std::string_view kShownKey = "shownCoreHints";

    // Authored.
    std::vector<CoreKindHintText> Hints;
    float ShowDelay = 3.2f;  // the lobby covers the level for its first 3 s
    float ShowTime = 4.0f;

    // The kind this level's caption is about; empty when there is none to show.
    const std::string& Kind() const { return kind_; }
    bool IsShowing() const;

    static bool WasShown(std::string_view kind);

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void Show();
    void Hide();

    std::string kind_;
    platform::Subscription transition_;
};

} // namespace Corvane
