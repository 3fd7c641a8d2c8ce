/*
 * Describes the coin, the coin template record and the view to the type registry, tying registered
 * field names to C++ members.
 */
#include "screens/flying_coins/flying_coins_types.h"

#include "platform/scene/type_registry.h"
#include "screens/flying_coins/flying_coin.h"
#include "screens/flying_coins/flying_coins_view.h"
#include "screens/toolkit/toolkit_types.h"

namespace Corvane {

void RegisterFlyingCoinsTypes() {
    // The initializer of a function-local static runs once, so later calls skip the whole block.
    static const bool registered = [] {
        // Both components below name UIElement as their base, so the toolkit types go in first.
        RegisterToolkitTypes();
        auto& types = platform::TypeRegistry::Global();
        types.AddComponentType<FlyingCoin, UIElement>("FlyingCoin")
            .Field("randomScale", &FlyingCoin::randomScale)
            .Field("spawnDelay", &FlyingCoin::spawnDelay)
            .Field("spawnRandomness", &FlyingCoin::spawnRandomness)
            .Field("spawnAngle", &FlyingCoin::spawnAngle)
            .Field("spawnDistance", &FlyingCoin::spawnDistance)
            .Field("spawnDuration", &FlyingCoin::spawnDuration)
            .Field("spawnCurve", &FlyingCoin::spawnCurve)
            .Field("waitTime", &FlyingCoin::waitTime)
            .Field("waitTimeRandomness", &FlyingCoin::waitTimeRandomness)
            .Field("flyingDuration", &FlyingCoin::flyingDuration)
            .Field("flyCurve", &FlyingCoin::flyCurve);
        // The field is registered as "template"; the member has a trailing underscore because
        // template is a C++ keyword. The record goes in before the view, whose coins field is a
        // vector of it.
        types.AddRecordType<CoinItem>("CoinItem")
            .Field("template", &CoinItem::template_)
            .Field("quantity", &CoinItem::quantity);
        types.AddComponentType<FlyingCoinsView, UIElement>("FlyingCoinsView")
            .Field("coinsContainerRef", &FlyingCoinsView::coinsContainerRef)
            .Field("coins", &FlyingCoinsView::coins);
        return true;
    }();
    (void)registered;
}

} // namespace Corvane
