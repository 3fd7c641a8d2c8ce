#pragma once
// The game started on a headless boot scene with the shipped views: one frame run, so the
// first controllers exist and the transition covers the screen.
#include "game/game_fixture.h"
#include "framework/core/kiv_engine.h"
#include "shell/game/menu.h"

namespace screens_test {

class StartedGame : public game_test::GameFixture {
protected:
    StartedGame() {
        game = &AddGame();
        world.RunFrame();
    }

    template <class T>
    T& Controller() {
        auto found = Kivhold::Core::KivEngine::Get<Corvane::Menu>()->GetController<T>();
        if (!found) throw std::logic_error("controller not created");
        return *found;
    }
    // Seconds of headless frames.
    void Run(float aSeconds) {
        const int frames = static_cast<int>(aSeconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) world.RunFrame();
    }

    Corvane::Game* game = nullptr;
};

} // namespace screens_test
