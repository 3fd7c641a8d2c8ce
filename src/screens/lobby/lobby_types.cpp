/*
 * Registers the lobby view and its authored handles with the global type registry, once per run
 * however often it is called.
 */
#include "screens/lobby/lobby_types.h"

#include "platform/scene/type_registry.h"
#include "screens/lobby/lobby_view.h"
#include "screens/toolkit/toolkit_types.h"

namespace Corvane {

void RegisterLobbyTypes() {
    static const bool registered = [] {
        // The toolkit goes first because LobbyView names UIElement as its base.
        RegisterToolkitTypes();
        platform::TypeRegistry::Global()
            .AddComponentType<LobbyView, UIElement>("LobbyView")
            .Field("top", &LobbyView::top)
            .Field("bottom", &LobbyView::bottom)
            .Field("lblLevel", &LobbyView::lblLevel)
            .Field("backLevel", &LobbyView::backLevel)
            .Field("btnSettings", &LobbyView::btnSettings);
        return true;
    }();
    (void)registered;
}

} // namespace Corvane
