/*
 * Makes the publisher's settings asset, scene components and text enum known to the global type
 * registry, under names that are given here as strings.
 */
#include "monetisation/publisher/publisher_types.h"

#include "monetisation/publisher/stellox.h"
#include "monetisation/publisher/stellox_config.h"
#include "monetisation/publisher/stellox_localization_text.h"
#include "platform/scene/type_registry.h"
#include "platform/ui/rich_label.h"
#include "platform/ui/ui_types.h"

namespace Corvane {

void RegisterPublisherTypes() {
    // The lambda runs while this static is first initialised, so later calls find it set and
    // register nothing twice; C++ makes concurrent first callers wait for it.
    static const bool registered = [] {
        platform::RegisterUiComponentTypes();
        auto& types = platform::TypeRegistry::Global();
        // The strings are independent of the C++ members: renaming a member leaves the registered
        // name as it was, and changing a string changes what the registry knows.
        types.AddAssetType<StelloxConfig>("StelloxConfig")
            .Field("gameId", &StelloxConfig::gameId)
            .Field("appToken", &StelloxConfig::appToken)
            .Field("serverAddress", &StelloxConfig::serverAddress)
            .Field("caBundle", &StelloxConfig::caBundle)
            .Field("exceptionEvent", &StelloxConfig::exceptionEvent);
        // The method's string name has to stay in step with whoever calls it by name.
        types.AddComponentType<Stellox>("Stellox").Method("TrackingPopupCallback", &Stellox::TrackingPopupCallback);
        types.AddComponentType<platform::RichLabel, platform::Label>("RichLabel");
        types.AddEnum<TextTransformation>("TextTransformation", {{TextTransformation::AsIs, "AsIs"},
                                                                 {TextTransformation::ToLower, "ToLower"},
                                                                 {TextTransformation::ToUpper, "ToUpper"}});
        types.AddComponentType<StelloxLocalizationText>("StelloxLocalizationText")
            .Field("key", &StelloxLocalizationText::key)
            .Field("textTransformation", &StelloxLocalizationText::textTransformation);
        return true;
    }();
    (void)registered;
}

} // namespace Corvane
