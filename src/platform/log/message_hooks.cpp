#include "platform/log/message_hooks.h"

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace platform::console {
namespace {

struct Subscriber {
    HookToken token;
    std::shared_ptr<const MessageHook> hook;  // shared so a snapshot outlives an unsubscribe
};

struct Registry {
    std::mutex mutex;
    std::vector<Subscriber> subscribers;
    std::uint64_t nextToken = 1;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

// Per thread: logging on another thread while a hook runs here is not a recursion.
thread_local bool raising = false;

} // namespace

HookToken SubscribeMessages(MessageHook hook) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    HookToken token{registry.nextToken++};
    registry.subscribers.push_back({token, std::make_shared<const MessageHook>(std::move(hook))});
    return token;
}

void UnsubscribeMessages(HookToken token) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    std::erase_if(registry.subscribers, [token](const Subscriber& s) { return s.token == token; });
}

void RaiseMessageHooks(std::string_view message, std::string_view stackTrace, LogKind kind) {
    if (raising)
        return;
    std::vector<Subscriber> snapshot;
    {
        Registry& registry = TheRegistry();
        std::lock_guard lock(registry.mutex);
        snapshot = registry.subscribers;
    }
    struct Guard {
        Guard() { raising = true; }
        ~Guard() { raising = false; }
    } guard;
    for (const Subscriber& subscriber : snapshot) {
        if (!*subscriber.hook)
            continue;
        try {
            (*subscriber.hook)(message, stackTrace, kind);
        } catch (...) {
            // The guard is up, so this reaches the sink but not the hooks.
            CurrentException();
        }
    }
}

} // namespace platform::console
