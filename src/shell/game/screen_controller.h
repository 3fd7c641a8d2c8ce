#pragma once
// The shape every screen controller keeps. Created by Menu::Create<T>() with defaults only; when
// added it injects itself and makes its view from "UI/<View>/<View>", kept hidden; when removed
// it destroys the view. Show and Hide stay the screen's own.
//
//   class LobbyController : public ScreenController<LobbyController, LobbyView> { ... };
//
// TSelf lists what it injects in InjectMembers(), starting with ScreenController's own (the UI
// root the views go under; injected rather than read off Game, so screens need nothing from the
// composition root that creates them).
#include <memory>
#include <string>
#include <tuple>

#include "framework/core/kiv_systems.h"
#include "framework/inject/inject_attribute.h"
#include "framework/inject/kiv_inject.h"
#include "platform/scene/handle.h"
#include "platform/scene/type_registry.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/widget.h"
#include "shell/game/i_controller.h"
#include "shell/game/object_factory.h"

namespace Corvane {

// "UI/LobbyView/LobbyView" for the registered component type LobbyView.
std::string ViewPath(const std::string& aViewName);

template <class TView>
std::string ViewPath() {
    const platform::TypeInfo* type = platform::TypeRegistry::Global().Find<TView>();
    return ViewPath(type ? type->Name() : std::string());
}

template <class TSelf, class TView>
class ScreenController : public IController, public Kivhold::Core::ISystem {
public:
    std::shared_ptr<platform::UiRoot> UiRoot;

    static auto InjectMembers() { return std::tuple{Kivhold::Inject::Injected(&ScreenController::UiRoot)}; }

    void AddedToEngine() override {
        // By the most derived type, so the screen's own injected members are filled too.
        Kivhold::Inject::KivInject::Inject(static_cast<TSelf*>(this));
        _view = ObjectFactory::Create<TView>(ViewPath<TView>(), ViewParent());
        StretchOverRoot();
        if (TView* view = _view.Get(); view && HidesViewWhenCreated()) view->Object().SetActive(false);
    }

    void RemovedFromEngine() override {
        if (TView* view = _view.Get()) view->Object().Destroy();
        _view = nullptr;
    }

    // Null before AddedToEngine, after removal and when the view resource was missing.
    TView* View() const { return _view.Get(); }

protected:
    // Where views go: the UI root's transform.
    virtual platform::Transform* ViewParent() const {
        return UiRoot ? &UiRoot->GetTransform() : nullptr;
    }
    // Controllers of flying items keep their view active.
    virtual bool HidesViewWhenCreated() const { return true; }

private:
    // Every view covers the root and reaches 10 units past each edge.
    void StretchOverRoot() {
        TView* view = _view.Get();
        platform::UiRoot* root = UiRoot.get();
        if (!view || !root) return;
        if (auto* widget = view->Object().template Get<platform::Widget>())
            widget->SetAnchor(&root->Object(), -10.0f, 10.0f, 10.0f, -10.0f);
        // A view laid itself out when it was made, before it had its size: again, now.
        if constexpr (requires { view->UpdateVisual(); }) view->UpdateVisual();
    }

    platform::Handle<TView> _view;
};

} // namespace Corvane
