/*
 * Registers the course's components and their authored fields with the global type registry under
 * string names, each name paired with a member pointer.
 */
#include "level/course/triggers_types.h"

#include "platform/scene/type_registry.h"
#include "level/course/course_triggers.h"
#include "level/course/player_movement.h"
#include "level/course/stick_hint.h"

namespace Corvane {

void RegisterTriggerTypes() {
    // The initializer of a function-local static runs only once, so later calls skip the
    // registration.
    static const bool registered = [] {
        auto& types = platform::TypeRegistry::Global();
        // Health is not among the fields, so it starts from its default of 100.
        types.AddComponentType<PlayerMovement>("PlayerMovement")
            .Field("movementSpeed", &PlayerMovement::movementSpeed)
            .Field("healthBarOffset", &PlayerMovement::healthBarOffset)
            .Field("target", &PlayerMovement::target);
        types.AddComponentType<GameOverTrigger>("GameOverTrigger");
        types.AddComponentType<LevelCompleteTrigger>("LevelCompleteTrigger");
        types.AddComponentType<GemTrigger>("GemTrigger");
        // A plain record, not a component; it is registered ahead of GemRotator, whose two fields
        // are of this type.
        types.AddRecordType<AnimItem>("AnimItem")
            .Field("speed", &AnimItem::speed)
            .Field("amplitude", &AnimItem::amplitude)
            .Field("offset", &AnimItem::offset);
        types.AddComponentType<GemRotator>("GemRotator")
            .Field("levitation", &GemRotator::levitation)
            .Field("rotation", &GemRotator::rotation);
        types.AddComponentType<StickHint>("StickHint")
            .Field("content", &StickHint::content);
        return true;
    }();
    (void)registered;
}

} // namespace Corvane
