#pragma once
// A few process-wide values, held by a scene component.
#include <string>

#include "level/active/scene_names.h"
#include "platform/scene/component.h"

namespace Corvane {

class GameData : public platform::Component {
public:
    static GameData* Current() { return current_; }

    // A level scene that was started on its own, not through the boot scene.
    static inline std::string LastSceneLoaded{SceneNames::Levels};
    // Kept for authored data; nothing reads them.
    static inline int FirstLevelShowingMoviesCoint = 0;
    static inline bool HideUI = false;

    // The screenshot and texture loaders are for authored level logic that nothing ships yet;
    // they come with the render-to-texture helpers when a caller needs them.

protected:
    void OnCreated() override { current_ = this; }
    void OnDestroyed() override {
        if (current_ == this) current_ = nullptr;
    }

private:
    static inline GameData* current_ = nullptr;
};

} // namespace Corvane
