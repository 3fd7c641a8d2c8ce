#pragma once
// Brings the level up before its first frame: the time scale, the level's overlay, the lobby
// over the level, the level camera, the touch panel and the location manager. A level scene
// opened without the boot scene saves itself as the level to play and reloads through the boot
// scene. Every frame it also takes the debug keys: F fails, W wins, R restarts.
#include "level/active/active_object.h"
#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"

namespace Corvane {

class LevelStartController : public ActiveObject {
public:
    // Authored.
    platform::Handle<platform::SceneObject> Canvas;
    float TimeScale = 1.0f;

    void Activate() override;
    // The HUD's restart: the level's input and movers stop before it is reloaded.
    void OnRestartLevel();

    // The displayed level number this level started as.
    int LevelIndex() const { return _levelIndex; }

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void StartThroughBootScene();
    void Restart();

    int _levelIndex = 0;
};

} // namespace Corvane
