#pragma once
// Subscribers that receive every console entry: (message, stack trace text or empty, kind).
//
// A raise walks a snapshot taken when it starts, so a hook may unsubscribe itself or another
// hook while it runs. An entry logged from inside a hook is written but not handed to the hooks
// again, so a hook that logs cannot recurse. A hook that throws is logged as an exception entry
// and the remaining hooks still run.
#include "platform/log/console.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace platform::console {

using MessageHook = std::function<void(std::string_view message, std::string_view stackTrace, LogKind kind)>;

enum class HookToken : std::uint64_t {};

HookToken SubscribeMessages(MessageHook hook);
// Unknown or already removed tokens are ignored.
void UnsubscribeMessages(HookToken token);

// Called by the console for every entry.
void RaiseMessageHooks(std::string_view message, std::string_view stackTrace, LogKind kind);

} // namespace platform::console
