#include "platform/flow/lifetime.h"

#include <algorithm>

namespace platform {

Lifetime::Lifetime(const LogContext* context) : state_(std::make_shared<flow_detail::LifetimeState>()) {
    state_->context = context;
}

Lifetime::~Lifetime() { Destroyed(); }

void Lifetime::Deactivated() {
    if (state_->destroyed) return;
    ++state_->epoch;
    Notify(false);
}

void Lifetime::Destroyed() {
    if (state_->destroyed) return;
    state_->destroyed = true;
    ++state_->epoch;
    Notify(true);
    state_->context = nullptr;
    state_->observers.clear();
}

void Lifetime::AddObserver(const std::shared_ptr<flow_detail::ObserverLink>& link) const {
    auto& observers = state_->observers;
    std::erase_if(observers, [](const auto& weak) { return weak.expired(); });
    const bool known = std::any_of(observers.begin(), observers.end(),
                                   [&](const auto& weak) { return weak.lock() == link; });
    if (!known) observers.push_back(link);
}

void Lifetime::Notify(bool destroyed) {
    if (state_->observers.empty()) return;  // the common case: nothing to copy
    // An observer may schedule new items on this owner while it is told (frames being freed run
    // destructors), which would change the list under us.
    const auto observers = state_->observers;
    for (const auto& weak : observers) {
        if (auto link = weak.lock(); link && link->observer)
            link->observer->LifetimeEnded(state_.get(), destroyed);
    }
}

} // namespace platform
