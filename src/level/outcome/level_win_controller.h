#pragma once
// Ends the level as won: clears the resume location, and a second later plays the win sound,
// shows the debriefing and the confetti. The debriefing's plain "next" comes back here and loads
// the next level half a second later. Refuses once the level is won or lost.
#include <functional>

#include "level/active/active_object.h"
#include "platform/scene/handle.h"

namespace platform {
class AudioSourceComponent;
}

namespace Corvane {

class LevelWinController : public ActiveObject {
public:
    static constexpr float kScreenDelay = 1.0f;
    static constexpr float kNextLevelDelay = 0.5f;

    // Authored.
    platform::Handle<platform::AudioSourceComponent> WinSound;
    // What a level shows before the debriefing (a course's leaderboard): given the debriefing's
    // showing, to call when it is done. Empty: the debriefing comes on its own.
    std::function<void(std::function<void()>)> BeforeScreen;

    void Activate() override;
    // The debriefing's next event.
    void OnNextHendler();

private:
    void ShowWinScreen();
};

} // namespace Corvane
