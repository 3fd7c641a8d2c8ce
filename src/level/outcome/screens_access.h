#pragma once
// The permanent screens, as the level reaches them: null when the menu or the screen is not
// there (a level scene running without the boot scene, a test).
#include <memory>

#include "framework/core/kiv_engine.h"
#include "shell/game/menu.h"

namespace Corvane {

template <class T>
std::shared_ptr<T> MenuScreen() {
    auto menu = Kivhold::Core::KivEngine::Get<Menu>();
    return menu ? menu->GetController<T>() : nullptr;
}

} // namespace Corvane
