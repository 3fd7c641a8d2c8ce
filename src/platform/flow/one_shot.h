#pragma once
#include <functional>
#include <utility>

namespace platform {

// A one-shot callback slot: the last Set wins; Invoke takes the callback out, clears the slot and
// then calls it, so the callback may set the slot again. Exceptions reach the caller.
template <class... Args>
class OneShot {
public:
    using Callback = std::function<void(Args...)>;

    void Set(Callback callback) { callback_ = std::move(callback); }
    void Clear() { callback_ = nullptr; }
    bool IsSet() const { return static_cast<bool>(callback_); }

    // Returns whether a callback ran.
    bool Invoke(Args... args) {
        if (!callback_) return false;
        Callback taken = std::move(callback_);
        callback_ = nullptr;
        taken(args...);
        return true;
    }

private:
    Callback callback_;
};

} // namespace platform
