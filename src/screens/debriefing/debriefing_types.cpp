/*
 * Describes the win screen's view, its multiplier roller and its confetti to the global type
 * registry, pairing each authored member with a string name and each component with its base type.
 * The one function does all of it on its first call.
 */
#include "screens/debriefing/debriefing_types.h"

#include "platform/scene/type_registry.h"
#include "screens/debriefing/debriefing_view.h"
#include "screens/debriefing/ui_confetti.h"
#include "screens/toolkit/toolkit_types.h"

namespace Corvane {

// The function-local static runs its lambda on the first call only, so repeated calls do not add
// the types twice.
void RegisterDebriefingTypes() {
    static const bool registered = [] {
        // Comes first because the registrations below name the toolkit's UIElement and
        // PanelScreenView as base types.
        RegisterToolkitTypes();
        auto& types = platform::TypeRegistry::Global();
        // A plain struct, so it goes in as a record, ahead of the roller whose factors list holds
        // it.
        types.AddRecordType<RollerFactor>("RollerFactor")
            .Field("length", &RollerFactor::length)
            .Field("coef", &RollerFactor::coef);
        types.AddComponentType<RollerEnlarger, UIElement>("RollerEnlarger")
            .Field("pivot", &RollerEnlarger::pivot)
            .Field("lblValue", &RollerEnlarger::lblValue)
            .Field("curve", &RollerEnlarger::curve)
            .Field("factors", &RollerEnlarger::factors)
            .Field("lowerAngle", &RollerEnlarger::lowerAngle)
            .Field("upperAngle", &RollerEnlarger::upperAngle)
            .Field("animationSpeed", &RollerEnlarger::animationSpeed)
            .Method("Animate", &RollerEnlarger::Animate);
        types.AddComponentType<UiConfetti, UIElement>("UiConfetti")
            .Field("count", &UiConfetti::count)
            .Field("duration", &UiConfetti::duration)
            .Field("gravity", &UiConfetti::gravity)
            .Field("pieceSize", &UiConfetti::pieceSize);
        types.AddComponentType<DebriefingView, PanelScreenView>("DebriefingView")
            .Field("lblBackLevel", &DebriefingView::lblBackLevel)
            .Field("lblReward", &DebriefingView::lblReward)
            .Field("coins", &DebriefingView::coins)
            .Field("roller", &DebriefingView::roller)
            .Field("btnClaim", &DebriefingView::btnClaim)
            .Field("btnNoThanks", &DebriefingView::btnNoThanks)
            .Field("confetti", &DebriefingView::confetti);
        return true;
    }();
    (void)registered;
}

} // namespace Corvane
