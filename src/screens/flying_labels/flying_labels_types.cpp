/*
 * Describes the flying label, its template record and the view to the global type registry,
 * pairing each authored field with a name. The work sits in the initializer of a function-local
 * static, so the first call does it and later calls return at once.
 */
#include "screens/flying_labels/flying_labels_types.h"

#include "platform/scene/type_registry.h"
#include "screens/flying_labels/flying_label.h"
#include "screens/flying_labels/flying_labels_view.h"
#include "screens/toolkit/toolkit_types.h"

namespace Corvane {

void RegisterFlyingLabelsTypes() {
    static const bool registered = [] {
        // The toolkit goes first, as both components below name its UIElement as their base.
        RegisterToolkitTypes();
        auto& types = platform::TypeRegistry::Global();
        types.AddComponentType<FlyingLabel, UIElement>("FlyingLabel")
            .Field("kind", &FlyingLabel::kind)
            .Field("initialLifeTime", &FlyingLabel::initialLifeTime)
            .Field("flyingSpeed", &FlyingLabel::flyingSpeed)
            .Field("prefix", &FlyingLabel::prefix)
            .Field("postfix", &FlyingLabel::postfix);
        // Registered ahead of the view, whose labels field is a list of these records.
        types.AddRecordType<LabelItem>("LabelItem")
            .Field("label", &LabelItem::label)
            .Field("kind", &LabelItem::kind)
            .Field("quantity", &LabelItem::quantity);
        types.AddComponentType<FlyingLabelsView, UIElement>("FlyingLabelsView")
            .Field("labels", &FlyingLabelsView::labels)
            .Field("labelsContainerRef", &FlyingLabelsView::labelsContainerRef);
        return true;
    }();
    (void)registered;
}

} // namespace Corvane
