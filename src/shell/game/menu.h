#pragma once
// The scenario that holds the screen controllers. Other code reaches a screen with
// KivEngine::Get<Menu>()->Get<T>() or GetController<T>().
#include <memory>
#include <type_traits>
#include <vector>

#include "framework/core/kiv_scenario.h"
#include "shell/game/i_controller.h"

namespace Corvane {

class Menu : public Kivhold::Core::KivScenario {
public:
    Menu() : KivScenario("Menu") {}

    // Makes a T, keeps it in creation order and adds it at priority 0, which calls its
    // AddedToEngine at once. A T that is not a controller and a system does not compile.
    template <class T>
    std::shared_ptr<T> Create() {
        static_assert(std::is_base_of_v<IController, T>, "Menu::Create<T>: T must be an IController");
        static_assert(std::is_base_of_v<Kivhold::Core::ISystem, T>, "Menu::Create<T>: T must be an ISystem");
        auto controller = std::make_shared<T>();
        _controllers.push_back(controller);
        Add(controller, 0);
        return controller;
    }

    // The first created controller that is a T, or null.
    template <class T>
    std::shared_ptr<T> GetController() const {
        for (const auto& controller : _controllers)
            if (auto match = std::dynamic_pointer_cast<T>(controller)) return match;
        return nullptr;
    }

    template <class T>
    bool ContainsController() const {
        return GetController<T>() != nullptr;
    }

    // Takes the first T out of the scenario (its RemovedFromEngine runs) and then out of the list;
    // nothing happens when there is none.
    template <class T>
    void DestroyController() {
        for (auto it = _controllers.begin(); it != _controllers.end(); ++it) {
            auto match = std::dynamic_pointer_cast<T>(*it);
            if (!match) continue;
            std::shared_ptr<IController> keep = *it;  // alive through its RemovedFromEngine
            Remove(static_cast<Kivhold::Core::ISystem*>(match.get()));
            std::erase(_controllers, keep);
            return;
        }
    }

    // In creation order.
    const std::vector<std::shared_ptr<IController>>& Controllers() const { return _controllers; }

private:
    std::vector<std::shared_ptr<IController>> _controllers;
};

} // namespace Corvane
