#pragma once
// What routines, owned delayed calls, timed calls and event subscriptions belong to.
// Every component owns one. Scheduled items keep a shared handle on its state, so checking
// "is my owner still there" never touches freed memory.
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class LogContext;

namespace flow_detail {

// Told when a lifetime it watches ends (the scheduler frees that owner's items at once).
class LifetimeObserver {
public:
    virtual void LifetimeEnded(const void* owner, bool destroyed) = 0;

protected:
    ~LifetimeObserver() = default;
};

// A slot the observer clears when it goes away, so a lifetime never calls a dead observer.
struct ObserverLink {
    LifetimeObserver* observer = nullptr;
};

struct LifetimeState {
    std::uint32_t epoch = 0;  // bumped on every deactivation
    bool destroyed = false;
    const LogContext* context = nullptr;  // for exception reports; read only while not destroyed
    std::vector<std::weak_ptr<ObserverLink>> observers;
};

} // namespace flow_detail

// A copyable view of a lifetime taken at one moment: "ended" means deactivated or destroyed since.
class LifetimeWatch {
public:
    LifetimeWatch() = default;
    bool IsDestroyed() const { return !state_ || state_->destroyed; }
    bool Ended() const { return IsDestroyed() || state_->epoch != epoch_; }
    const void* Owner() const { return state_.get(); }
    const LogContext* Context() const { return IsDestroyed() ? nullptr : state_->context; }

private:
    friend class Lifetime;
    explicit LifetimeWatch(std::shared_ptr<const flow_detail::LifetimeState> state)
        : state_(std::move(state)), epoch_(state_->epoch) {}
    std::shared_ptr<const flow_detail::LifetimeState> state_;
    std::uint32_t epoch_ = 0;
};

class Lifetime {
public:
    // context: what exception reports from this owner's items point at (usually the component).
    explicit Lifetime(const LogContext* context = nullptr);
    ~Lifetime();  // counts as Destroyed()
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    // The owner's object stopped being active in the hierarchy: its routines and owned delayed
    // calls end for good. Things scheduled afterwards run normally.
    void Deactivated();
    // The owner is gone: everything it owns ends, subscriptions are dropped, timed calls stop.
    // Repeated calls do nothing.
    void Destroyed();
    bool IsDestroyed() const { return state_->destroyed; }

    LifetimeWatch Watch() const { return LifetimeWatch(state_); }
    const void* Owner() const { return state_.get(); }  // identity, for "everything of this owner"
    const LogContext* Context() const { return state_->context; }

    // Used by the scheduler to be told when this lifetime ends.
    void AddObserver(const std::shared_ptr<flow_detail::ObserverLink>& link) const;
    std::shared_ptr<const flow_detail::LifetimeState> State() const { return state_; }

private:
    void Notify(bool destroyed);
    std::shared_ptr<flow_detail::LifetimeState> state_;
};

} // namespace platform
