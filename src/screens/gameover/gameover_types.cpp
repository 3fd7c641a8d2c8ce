/*
 * Describes the fail screen's view and its two buttons to the type registry.
 */
#include "screens/gameover/gameover_types.h"

#include "platform/scene/type_registry.h"
#include "screens/gameover/gameover_view.h"
#include "screens/toolkit/toolkit_types.h"

namespace Corvane {

void RegisterGameOverTypes() {
    static const bool registered = [] {
        // The view names PanelScreenView as its base, so the toolkit types go in first, inside the
        // block that runs once.
        RegisterToolkitTypes();
        platform::TypeRegistry::Global()
            .AddComponentType<GameOverView, PanelScreenView>("GameOverView")
            .Field("btnRestart", &GameOverView::btnRestart)
            .Field("btnSkip", &GameOverView::btnSkip);
        return true;
    }();
    (void)registered;
}

} // namespace Corvane
