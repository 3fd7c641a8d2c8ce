#pragma once
// The game started over two small levels, with the UI taking the pointer, run until the first
// level is in and the cover has lifted. Taps go through the UI pointer like a player's.
#include <memory>
#include <string>

#include "game/game_fixture.h"
#include "../../shell/level/level_fixture.h"
#include "framework/core/kiv_engine.h"
#include "platform/data/build_list.h"
#include "platform/ui/ui_system.h"
#include "screens/toolkit/ui_button_trigger.h"
#include "screens/transition/transition_controller.h"
#include "shell/game/menu.h"
#include "shell/level/level_loader.h"
#include "shell/save/save_box_loader.h"

namespace screens_test {

class LevelLoopGame : public game_test::GameFixture {
protected:
    explicit LevelLoopGame(const std::string& aLevelFile = level_test::LevelFile()) {
        // The array is left open here; the loop appends one entry per level and the final write
        // closes it.
        std::string list = R"({"format": 1, "scenes": [{"name": "Boot", "file": "scenes/Boot.json"})";
        assets.Write("scenes/Boot.json", R"({"format": 1, "objects": []})");
        for (const char* name : {"Level_0", "Level_1"}) {
            list += R"(, {"name": ")" + std::string(name) + R"(", "file": "levels/)" + name + R"(.json"})";
            // Both levels get the same content, so only the scene name tells them apart.
            assets.Write(std::string("levels/") + name + ".json", aLevelFile);
        }
        assets.Write("scenes/build.json", list + "]}");
        platform::AddBuildListScenes(world.Scenes(), resources, platform::BuildList::Read(resources));
        game = &AddGame({"Level_0", "Level_1"});
        // Loaded is asked first: until it holds, Cover is not called, and Cover throws when its
        // controller has not been created.
        RunUntil([this] { return Loaded("Level_0") && !Cover().Object().ActiveSelf(); });
    }

    template <class T>
    T& Controller() {
        auto found = Kivhold::Core::KivEngine::Get<Corvane::Menu>()->GetController<T>();
        if (!found) throw std::logic_error("controller not created");
        return *found;
    }
    Corvane::TransitionView& Cover() { return *Controller<Corvane::TransitionController>().View(); }

    // False while the loader component is absent or holds no scene, so it can be polled from the
    // first frame.
    bool Loaded(const std::string& aName) {
        auto* loader = game->Object().Get<Corvane::LevelLoader>();
        return loader && loader->HasScene && loader->CurrentScene == aName;
    }
    // The condition is tested before each frame, so one that already holds costs no frames, and
    // once more after the last. The default limit of 600 frames is 10 s.
    template <class F>
    bool RunUntil(F aCondition, int aLimit = 600) {
        for (int i = 0; i < aLimit; ++i) {
            if (aCondition()) return true;
            world.RunFrame();
        }
        return aCondition();
    }
    void Run(float aSeconds) {
        // Adding 0.5 rounds to the nearest frame, so a product just under a whole number does not
        // lose one: 0.55 s is 33 frames.
        const int frames = static_cast<int>(aSeconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) world.RunFrame();
    }
    // Down and up on the button's centre, as a finger would.
    void Tap(const Corvane::UIButtonTrigger& aButton) {
        const platform::UiRoot& root = *game->UiRoot;
        const platform::Rect r = aButton.Object().Get<platform::Widget>()->UiRect();
        const platform::Vector2 pixel = root.Space().UiToPixel({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
        // Both phases use the same pointer id and pixel with no frame between them, so the press
        // and release belong to one click.
        ui.Pointer().Dispatch({platform::PointerPhase::Down, 0, pixel, {}});
        ui.Pointer().Dispatch({platform::PointerPhase::Up, 0, pixel, {}});
    }
    Corvane::SaveBox Saved() { return Corvane::SaveBoxLoader::Load(); }

    // Member initialisers run before the constructor body, so the UI system is in place before the
    // game is added and the first frame runs.
    platform::UiSystem ui{world, nullptr};
    Corvane::Game* game = nullptr;
};

} // namespace screens_test
