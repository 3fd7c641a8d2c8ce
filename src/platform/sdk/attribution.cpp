/*
 * Keeps the attribution state in one process-wide object: Start fills it, the readers return it
 * and Reset restores the defaults. After a Reset the next Start draws a new device id.
 */
#include "platform/sdk/attribution.h"

#include "platform/log/console.h"
#include "platform/storage/uuid.h"

namespace platform::sdk {

namespace {

struct State {
    bool started = false;
    AttributionEnvironment environment = AttributionEnvironment::Production;
    std::string deviceId;
};

State& S() {
    static State state;
    return state;
}

} // namespace

void Attribution::Start(const AttributionConfig& config) {
    State& s = S();
    s.started = true;
    s.environment = config.environment;
    // A repeated Start changes the environment but keeps the id, so the device has one name until
    // Reset.
    if (s.deviceId.empty()) s.deviceId = NewRandomUuid();
    console::Log(std::string("Attribution started (") +
                 (config.environment == AttributionEnvironment::Production ? "production" : "sandbox") + ").");
}

bool Attribution::IsStarted() { return S().started; }
AttributionEnvironment Attribution::Environment() { return S().environment; }
std::string Attribution::DeviceId() { return S().started ? S().deviceId : std::string(); }
void Attribution::Reset() { S() = State{}; }

} // namespace platform::sdk
