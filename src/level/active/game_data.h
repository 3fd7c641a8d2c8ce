#pragma once
// A few process-wide values, held by a scene component.
#include <optional>
#include <string>

#include "level/active/scene_names.h"
#include "platform/render/image.h"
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

    // For authored level logic; nothing in the game calls them. A texture is a picture in
    // memory; none when there is nothing to give.

    // Draws the main camera once at resWidth x resHeight and writes it as a PNG named fileName
    // in the persistent data folder (filePath is for editor runs, which this game has none of).
    // fileName comes from outside, so one with a path separator or ".." is refused. Headless,
    // nothing is drawn and nothing is written. True when the file was written.
    static bool SaveScreenshot(const std::string& filePath, const std::string& fileName, int resWidth, int resHeight);
    // A PNG or JPEG in the persistent data folder; none when it is missing or does not decode.
    static std::optional<platform::Image> LoadTextureFromPersistentDataPath(const std::string& nameFile);
    // A PNG or JPEG under assets/, by resource path without the extension ("UI/Logo").
    static std::optional<platform::Image> LoadTextureFromResources(const std::string& filePath);

protected:
    void OnCreated() override { current_ = this; }
    void OnDestroyed() override {
        if (current_ == this) current_ = nullptr;
    }

private:
    static inline GameData* current_ = nullptr;
};

} // namespace Corvane
