/*
 * Makes the cover and its preloader known to the global type registry, tying each authored field
 * name to a member. The work runs once, on the first call.
 */
#include "screens/transition/transition_types.h"

#include "platform/scene/type_registry.h"
#include "screens/toolkit/toolkit_types.h"
#include "screens/transition/preloader_view.h"
#include "screens/transition/transition_view.h"

namespace Corvane {

void RegisterTransitionTypes() {
    static const bool registered = [] {
        // Comes first because both components below are registered with UIElement as their base.
        RegisterToolkitTypes();
        auto& types = platform::TypeRegistry::Global();
        types.AddComponentType<PreloaderView, UIElement>("PreloaderView")
            .Field("dotPrefab", &PreloaderView::dotPrefab)
            .Field("radius", &PreloaderView::radius)
            .Field("count", &PreloaderView::count)
            .Field("fadeTime", &PreloaderView::fadeTime)
            .Field("fadeSpeed", &PreloaderView::fadeSpeed);
        // The field name is a string apart from the member pointer, so renaming the C++ member
        // alone leaves the registered name unchanged.
        types.AddComponentType<TransitionView, UIElement>("TransitionView")
            .Field("preloader", &TransitionView::preloader);
        return true;
    }();
    (void)registered;
}

} // namespace Corvane
