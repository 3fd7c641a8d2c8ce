/*
 * Makes remote configuration authorable by registering its decisions, item records and component,
 * with the shared data types registered first. The whole list sits in a static's initialiser, so
 * repeated calls register nothing twice.
 */
#include "monetisation/remote_config/remote_config.h"
#include "platform/data/data_types.h"
#include "platform/scene/type_registry.h"

namespace Corvane {

void RegisterRemoteConfigTypes() {
    static const bool registered = [] {
        platform::RegisterDataTypes();
        auto& types = platform::TypeRegistry::Global();
        // Execute is virtual, so this one method pointer runs the override when called on a
        // DecisionA or DecisionB.
        types.AddComponentType<Decision>("Decision").Method("Execute", &Decision::Execute);
        // The second template argument names the base, matching the C++ inheritance; a new
        // decision class needs a line like these.
        types.AddComponentType<DecisionA, Decision>("DecisionA");
        types.AddComponentType<DecisionB, Decision>("DecisionB");
        // A new Kind needs an entry here and a case in KindName, which otherwise calls it ABTest.
        types.AddEnum<ConfigItem::Kind>("ConfigItem.Kind",
                                        {{ConfigItem::Kind::ABTest, "ABTest"}, {ConfigItem::Kind::Config, "Config"}});
        types.AddRecordType<DecisionItem>("DecisionItem")
            .Field("key", &DecisionItem::key)
            .Field("decision", &DecisionItem::decision);
        types.AddRecordType<ConfigItem>("ConfigItem")
            .Field("kind", &ConfigItem::kind)
            .Field("name", &ConfigItem::name)
            .Field("defaultValue", &ConfigItem::defaultValue)
            .Field("comment", &ConfigItem::comment)
            .Field("isEditComment", &ConfigItem::isEditComment)
            .Field("isOpened", &ConfigItem::isOpened)
            .Field("decisions", &ConfigItem::decisions);
        types.AddComponentType<RemoteConfig>("RemoteConfig").Field("configs", &RemoteConfig::configs);
        return true;
    }();
    (void)registered;
}

} // namespace Corvane
