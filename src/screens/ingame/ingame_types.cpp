/*
 * Makes the HUD view, its widgets and the cross-hair known to the global type registry, each with
 * the members that can be set by name. Toolkit types go in first, then the widgets, then the view
 * whose handles refer to them. Running state such as the displayed values, animation flags and
 * tweens is left out, so it starts from the defaults in the class.
 */
#include "screens/ingame/ingame_types.h"

#include "platform/scene/type_registry.h"
#include "screens/ingame/cross_chair.h"
#include "screens/ingame/ingame_view.h"
#include "screens/toolkit/toolkit_types.h"

namespace Corvane {

void RegisterInGameTypes() {
    // The static's initialiser runs once, on the first call; later calls find it set and register
    // nothing again.
    static const bool registered = [] {
        // Comes first because the components below name UIElement as their base.
        RegisterToolkitTypes();
        auto& types = platform::TypeRegistry::Global();
        // The strings are independent of the C++ names: renaming a member leaves its registered
        // name as it was.
        types.AddComponentType<ButtonsBar, UIElement>("ButtonsBar")
            .Field("btnRestart", &ButtonsBar::btnRestart)
            .Field("btnClear", &ButtonsBar::btnClear);
        types.AddComponentType<CashBar, UIElement>("CashBar")
            .Field("container", &CashBar::container)
            .Field("label", &CashBar::label)
            .Field("animateSpeed", &CashBar::animateSpeed);
        types.AddComponentType<LevelProgress, UIElement>("LevelProgress")
            .Field("container", &LevelProgress::container)
            .Field("currentLevel", &LevelProgress::currentLevel)
            .Field("nextLevel", &LevelProgress::nextLevel)
            .Field("fill", &LevelProgress::fill)
            .Field("roller", &LevelProgress::roller)
            .Field("fillOffset", &LevelProgress::fillOffset)
            .Field("rollerStartPosition", &LevelProgress::rollerStartPosition)
            .Field("rollerEndPosition", &LevelProgress::rollerEndPosition);
        // A plain record, not a component; registered ahead of CrossChair, whose items list is
        // made of it.
        types.AddRecordType<CrossChairItem>("CrossChairItem")
            .Field("transform", &CrossChairItem::transform)
            .Field("defaultPos", &CrossChairItem::defaultPos)
            .Field("outPos", &CrossChairItem::outPos);
        types.AddComponentType<CrossChair, UIElement>("CrossChair")
            .Field("animationCurve", &CrossChair::animationCurve)
            .Field("animationTime", &CrossChair::animationTime)
            .Field("items", &CrossChair::items)
            .Method("ShotAnimation", &CrossChair::ShotAnimation);
        types.AddComponentType<InGameView, UIElement>("InGameView")
            .Field("top", &InGameView::top)
            .Field("cashBar", &InGameView::cashBar)
            .Field("buttonsBar", &InGameView::buttonsBar)
            .Field("levelProgress", &InGameView::levelProgress);
        return true;
    }();
    (void)registered;
}

} // namespace Corvane
