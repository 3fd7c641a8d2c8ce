/*
 * Implements the component base: it runs the enable and destroy transitions and hands routines,
 * delays and timed calls to the world's scheduler. Calls that start work first ask one of two
 * gatekeepers for that scheduler, which log an error and return null when the component's state
 * forbids it. Calls that stop or query work skip the gatekeepers and do nothing, quietly, without
 * a world. What is started is filed under lifetime_, so one component's work can be cancelled as a
 * group.
 */
#include "platform/scene/component.h"

#include "platform/scene/component_storage.h"
#include "platform/scene/hook_dispatcher.h"
#include "platform/scene/scene_access.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/type_lists.h"
#include "platform/scene/type_registry.h"
#include "platform/scene/world.h"

namespace platform {

Component::Component() = default;
// By now the derived parts are already destroyed, so a virtual call made from here reaches
// Component's own versions, not the overrides.
Component::~Component() { scene_detail::Leave(*this); }

void* Component::operator new(std::size_t size) { return scene_detail::AllocateComponent(size); }

void Component::operator delete(void* memory, std::size_t size) noexcept {
    // The size alone picks the slot class, so it must match the one given at allocation: 40 bytes
    // gives (40 - 1) / 16 = 2, the class of 48-byte slots.
    scene_detail::FreeComponent(memory, size);
}

// Over-aligned components are rare; they keep the ordinary heap.
void* Component::operator new(std::size_t size, std::align_val_t alignment) {
    return ::operator new(size, alignment);
}

void Component::operator delete(void* memory, std::size_t, std::align_val_t alignment) noexcept {
    ::operator delete(memory, alignment);
}

// Needs an owner: unlike GetWorld, it does not check object_ for null.
Transform& Component::GetTransform() const { return object_->GetTransform(); }

World* Component::GetWorld() const { return object_ ? object_->GetWorld() : nullptr; }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The new setting is kept even when no hook may run yet.
    if (IsGone() || !object_ || !SceneAccess::IsLive(*object_) || !created_) return;
    if (enabled) {
        SceneAccess::EnableNow(*this);
    } else if (live_enabled_) {
        // Cleared before the hook, so IsActiveAndEnabled() already reads false inside OnDisabled.
        live_enabled_ = false;
        SceneAccess::CallHook(*this, Hook::Disabled);
    }
}

const TypeInfo& Component::FindType() const {
    // Set when attached; a component made outside an object finds its type on first use.
    type_ = &RegisteredComponentType(typeid(*this));
    return *type_;
}

std::string Component::LogName() const {
    return (object_ ? object_->Name() : std::string("?")) + " (" + Type().Name() + ")";
}

void Component::Destroy() {
    if (IsGone() || !object_) return;
    if (this == static_cast<Component*>(&object_->GetTransform())) {
        console::Error("a Transform goes with its object; destroy the object instead", this);
        return;
    }
    HookDispatcher* dispatcher = SceneAccess::DispatcherOf(*object_);
    // Flagged before queueing, so a second Destroy() returns at the first check instead of
    // queueing the id twice.
    SceneAccess::FlagGone(*this);
    if (dispatcher) {
        dispatcher->QueueDestroy(Id());
    } else {
        // With no dispatcher to defer to, removal finishes here; do not touch members after this
        // call.
        SceneAccess::FinishDestroy(Id());
    }
}

Scheduler* Component::SchedulerFor(const char* what) const {
    World* world = GetWorld();
    // A non-null world implies an owner, so object_ can be dereferenced here.
    if (!world || IsGone() || !SceneAccess::IsLive(*object_)) {
        // A deactivation that already happened would never end what we start now.
        console::Error(std::string(what) + ": the object is not active in a running scene", this);
        return nullptr;
    }
    return &world->GetScheduler();
}

// Unlike SchedulerFor, does not ask for a live object, so timed calls can be started while it is
// inactive.
Scheduler* Component::TimedCallScheduler(const char* what) const {
    World* world = GetWorld();
    if (!world || IsGone()) {
        console::Error(std::string(what) + ": the component is not in a running scene", this);
        return nullptr;
    }
    return &world->GetScheduler();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    Scheduler* scheduler = SchedulerFor("StartRoutine");
    // Without a scheduler the routine is dropped before its first step and the caller gets a
    // default handle.
    return scheduler ? scheduler->Start(lifetime_, std::move(routine)) : RoutineHandle{};
}

void Component::StopRoutine(RoutineHandle routine) {
    if (World* world = GetWorld()) world->GetScheduler().Stop(routine);
}

void Component::StopAllRoutines() {
    if (World* world = GetWorld()) world->GetScheduler().StopAll(lifetime_);
}

DelayHandle Component::After(double seconds, std::function<void()> callback, bool unscaled) {
    Scheduler* scheduler = SchedulerFor("After");
    return scheduler ? scheduler->After(lifetime_, seconds, std::move(callback), unscaled) : DelayHandle{};
}

DelayHandle Component::AfterSteps(int steps, std::function<void()> callback, bool unscaled) {
    Scheduler* scheduler = SchedulerFor("AfterSteps");
    return scheduler ? scheduler->AfterSteps(lifetime_, steps, std::move(callback), unscaled) : DelayHandle{};
}

void Component::CancelDelays() {
    if (World* world = GetWorld()) world->GetScheduler().CancelDelays(lifetime_);
}

std::function<void()> Component::MethodCall(std::string_view method) const {
    // Reads type_ without the lookup Type() would do, so it must be set already; both callers pass
    // TimedCallScheduler first, which demands an owner.
    const MethodInfo* info = type_->FindMethod(method, ArgKind::Void);
    if (!info) {
        console::Error("no method " + std::string(method) + "() registered for " + type_->Name(), this);
        // Becomes an empty function, which the callers test before scheduling.
        return nullptr;
    }
    // Runs only while this component lives: timed calls die with its lifetime.
    Component* self = const_cast<Component*>(this);
    return [self, info] { info->Invoke(*self, MethodArgument{}); };
}

void Component::Invoke(std::string_view method, double delay) {
    Scheduler* scheduler = TimedCallScheduler("Invoke");
    if (!scheduler) return;
    // The name travels with the call so CancelInvoke and IsInvoking can find it later.
    if (auto call = MethodCall(method)) scheduler->Invoke(lifetime_, std::string(method), std::move(call), delay);
}

void Component::InvokeRepeating(std::string_view method, double first, double period) {
    Scheduler* scheduler = TimedCallScheduler("InvokeRepeating");
    if (!scheduler) return;
    if (auto call = MethodCall(method))
        scheduler->InvokeRepeating(lifetime_, std::string(method), std::move(call), first, period);
}

void Component::CancelInvoke(std::string_view method) {
    if (World* world = GetWorld()) world->GetScheduler().CancelInvoke(lifetime_, method);
}

void Component::CancelInvoke() {
    if (World* world = GetWorld()) world->GetScheduler().CancelInvoke(lifetime_);
}

bool Component::IsInvoking(std::string_view method) const {
    World* world = GetWorld();
    return world && world->GetScheduler().IsInvoking(lifetime_, method);
}

} // namespace platform
