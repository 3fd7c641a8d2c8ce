#pragma once
// The base class of everything attached to a scene object.
//
// Hooks, in the order the engine calls them (override the ones you need):
//   OnCreated      once, when the object is first active in the hierarchy (even while the
//                  component itself is disabled); inside scene activation, instantiation,
//                  Add<T>() on an active object, or the first activation of the object.
//   OnEnabled      each time the component becomes enabled on an object active in the hierarchy.
//   OnFirstFrame   once, before the first OnPhysicsStep or OnFrame; never inside the call that
//                  created the object. Only for enabled components.
//   OnPhysicsStep  every physics step (0.02 s of scaled time).
//   OnFrame        every frame.  OnLateFrame: every frame, after routines and timed calls.
//   OnDisabled     when it stops being enabled or its object stops being active.
//   OnDestroyed    once, at removal, if OnCreated ran.
// An exception escaping a hook is logged as an exception entry and the next callback runs.
//
// Components are made by Add<T>() or by the type registry's factory; the owner is set after the
// constructor, so constructors must not touch Object(). Override hooks as protected or public.
//
// Other modules deliver their own callbacks (collisions and triggers, visibility, pointer
// events, application pause and focus) through interfaces that components implement next to
// this base; they find receivers with the object's queries and call them through GuardedCall
// (platform/flow/guarded_call.h), so an exception there is logged like one from a hook.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <new>
#include <string>
#include <string_view>

#include "platform/flow/lifetime.h"
#include "platform/flow/routine.h"
#include "platform/flow/scheduler.h"
#include "platform/scene/entity.h"

namespace platform {

class SceneObject;
class Transform;
class TypeInfo;
class World;

class Component : public SceneEntity {
public:
    Component();
    ~Component() override;

    // Components of one size share blocks, so objects made in a row keep their components side
    // by side (component_storage.h). The size passed to delete is that of the dynamic type,
    // which the virtual destructor guarantees.
    static void* operator new(std::size_t size);
    static void* operator new(std::size_t size, std::align_val_t alignment);
    static void operator delete(void* memory, std::size_t size) noexcept;
    static void operator delete(void* memory, std::size_t size, std::align_val_t alignment) noexcept;

    SceneObject& Object() const { return *object_; }
    Transform& GetTransform() const;
    // The world the object's scene belongs to; null for templates and objects being built.
    World* GetWorld() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy of a running scene.
    bool IsActiveAndEnabled() const { return live_enabled_ && !IsGone(); }

    // The exact registered type (std::logic_error for an unregistered one).
    const TypeInfo& Type() const { return type_ ? *type_ : FindType(); }
    // "ObjectName (TypeName)".
    std::string LogName() const override;

    // Deferred to the end of the frame; reads as gone at once.
    void Destroy();

    // What routines, delays, timed calls and event subscriptions of this component belong to.
    const Lifetime& Life() const { return lifetime_; }

    // Routines: the first step runs inside StartRoutine. They end when the object stops being
    // active in the hierarchy or the component is destroyed. Starting one (or a delayed call)
    // while the object is not active in a running scene logs an error and starts nothing; a
    // disabled component on an active object may start them.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle routine);
    void StopAllRoutines();

    // Delayed calls owned by this component: they die when the object is deactivated.
    DelayHandle After(double seconds, std::function<void()> callback, bool unscaled = false);
    DelayHandle AfterSteps(int steps, std::function<void()> callback, bool unscaled = false);
    void CancelDelays();

    // Timed calls on scaled time, by the name of a method registered for this type without an
    // argument. They keep running while the object is inactive; they stop on destroy or cancel.
    // An unknown method name logs an error.
    void Invoke(std::string_view method, double delay);
    void InvokeRepeating(std::string_view method, double first, double period);
    void CancelInvoke(std::string_view method);
    void CancelInvoke();
    bool IsInvoking(std::string_view method) const;

protected:
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnFirstFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}

private:
    friend struct SceneAccess;
    friend class SceneObject;
    const TypeInfo& FindType() const;
    Scheduler* SchedulerFor(const char* what) const;
    Scheduler* TimedCallScheduler(const char* what) const;
    std::function<void()> MethodCall(std::string_view method) const;

    // The flags and the list slot first: they fill the base's tail padding, which keeps a
    // component with a float or two of its own within one 64-byte slot.
    bool enabled_ = true;
    bool created_ : 1 = false;       // OnCreated ran
    bool live_enabled_ : 1 = false;  // OnEnabled ran and OnDisabled has not since
    bool first_frame_done_ : 1 = false;
    bool first_frame_queued_ : 1 = false;
    // Where it sits in the list of its type (type_lists.h); all ones while it is in none.
    std::uint32_t list_slot_ = 0xffffffffu;
    SceneObject* object_ = nullptr;
    mutable const TypeInfo* type_ = nullptr;
    Lifetime lifetime_{this};
};

} // namespace platform
