/*
 * Holds the one process-wide configuration, loaded at its first use or supplied through Set.
 */
#include "monetisation/publisher/stellox_config.h"

#include "platform/data/resources.h"
#include "shell/log/log.h"

namespace Corvane {

namespace {
std::shared_ptr<StelloxConfig>& Loaded() {
    static std::shared_ptr<StelloxConfig> config;
    return config;
}
} // namespace

const StelloxConfig& StelloxConfig::Current() {
    std::shared_ptr<StelloxConfig>& config = Loaded();
    if (!config) {
        if (platform::Resources* resources = platform::Resources::CurrentOrNull())
            config = resources->Load<StelloxConfig>(kPath);
        if (!config) {
            A::Error(std::string("Can't load ") + kPath + "; the publisher SDK runs without a server.", "[Stellox]");
            // The defaults are kept, so later calls neither retry nor log again.
            config = std::make_shared<StelloxConfig>();
        }
    }
    return *config;
}

// Null makes the next Current load afresh. References taken earlier may die with the replaced
// object.
void StelloxConfig::Set(std::shared_ptr<StelloxConfig> aConfig) { Loaded() = std::move(aConfig); }

} // namespace Corvane
