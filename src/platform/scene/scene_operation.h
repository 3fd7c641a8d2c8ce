#pragma once
// An asynchronous scene load or unload, advanced once a frame by the frame loop.
//
// The first advance does the work that needs no hooks (building the scene's objects) and
// reports progress 0.9. Progress then stays at 0.9 while activation is not allowed. Once it is
// allowed, a later advance activates: a load wakes the scene's objects (creation and enable
// hooks; first-frame hooks come at the next phase), an unload destroys them (disable, then
// destroy hooks). Then progress is 1 and the operation is done. At least one frame passes
// between the start and done.
#include <memory>
#include <string>

namespace platform {

class Scene;
class SceneManager;

enum class LoadMode {
    Additive,  // next to the loaded scenes
    Single,    // every other scene except the persistent one is unloaded first
};

class SceneOperation {
public:
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    bool AllowActivation() const { return allow_activation_; }
    void SetAllowActivation(bool allow) { allow_activation_ = allow; }
    // Accepted for the loader's sake; it changes nothing.
    int priority = 0;

    bool Failed() const { return !error_.empty(); }
    const std::string& Error() const { return error_; }
    const std::string& SceneName() const { return scene_name_; }

private:
    friend class SceneManager;
    enum class Kind { Load, Unload };
    enum class Stage { Started, Prepared, Done };

    Kind kind_ = Kind::Load;
    Stage stage_ = Stage::Started;
    LoadMode mode_ = LoadMode::Additive;
    std::string scene_name_;
    std::unique_ptr<Scene> prepared_;  // built, not yet running
    float progress_ = 0.0f;
    bool allow_activation_ = true;
    bool done_ = false;
    std::string error_;
};

} // namespace platform
