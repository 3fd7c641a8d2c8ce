/*
 * Passes a pause or focus change to the receivers found in the world, one guarded call at a time.
 */
#include "platform/window/app_state.h"

#include "platform/flow/guarded_call.h"
#include "platform/log/console.h"
#include "platform/scene/world.h"

namespace platform {
namespace {

template <class F>
void SendToAll(World& world, F&& call) {
    // AppStateReceiver has no tie to LogContext, so the cast searches the full object and gives
    // null if it has none.
    for (AppStateReceiver* receiver : world.FindAll<AppStateReceiver>())
        GuardedCall(dynamic_cast<const LogContext*>(receiver), call, *receiver);
}

} // namespace

void SendAppPause(World& world, bool paused) {
    SendToAll(world, [paused](AppStateReceiver& r) { r.OnAppPause(paused); });
}

void SendAppFocus(World& world, bool focused) {
    SendToAll(world, [focused](AppStateReceiver& r) { r.OnAppFocus(focused); });
}

} // namespace platform
