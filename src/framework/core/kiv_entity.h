#pragma once
// An entity: a component whose scene object's other components are its data. While it is
// registered with KivEngine, components added and removed through it update the families at once.
#include <typeindex>

#include "platform/flow/event.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace Kivhold::Core {

class KivEntity : public platform::Component {
public:
    platform::Event<KivEntity*, std::type_index> EventComponentAdded;
    platform::Event<KivEntity*, std::type_index> EventComponentRemoved;
    platform::Event<KivEntity*> EventAddedToEngine;
    platform::Event<KivEntity*> EventRemovedFromEngine;

    bool IsAddedToEngine = false;

    platform::Transform& Transform() {
        Init();
        return *_cachedTransform;
    }
    platform::Vector3 Position() { return Transform().Position(); }
    void SetPosition(platform::Vector3 aPosition) { Transform().SetPosition(aPosition); }
    platform::Quaternion Rotation() { return Transform().Rotation(); }
    void SetRotation(platform::Quaternion aRotation) { Transform().SetRotation(aRotation); }

    void Init() {
        if (_isInit) return;
        _cachedTransform = &GetTransform();
        _isInit = true;
    }

    // Is-a: a registered component type derived from aType counts too.
    bool Has(std::type_index aType) const { return Get(aType) != nullptr; }
    platform::Component* Get(std::type_index aType) const;
    template <class T>
    bool Has() const {
        return Object().Get<T>() != nullptr;
    }
    template <class T>
    T* Get() const {
        return Object().Get<T>();
    }

    template <class T>
    T& Add() {
        T& component = Object().Add<T>();
        EventComponentAdded.Raise(this, std::type_index(typeid(T)));
        return component;
    }
    platform::Component* Remove(platform::Component* aComponent);
    // Nothing happens when the object has no T.
    template <class T>
    T* Remove() {
        T* component = Get<T>();
        if (component) Remove(static_cast<platform::Component*>(component));
        return component;
    }

    void OnAddedToEngine();
    void OnRemovedFromEngine();

    // The component whose removal EventComponentRemoved is announcing now; null outside one.
    // Families go by this instance, not by the announced type: Get matches derived types, so a
    // node may hold a component of a type it does not name.
    static platform::Component* ComponentBeingRemoved() { return _beingRemoved; }

    virtual void DestroyComponent(platform::Component* aComponent);

protected:
    // A destroyed entity must not stay in the families: their nodes would point at freed data.
    void OnDestroyed() override;

private:
    friend class KivEngine;

    static inline platform::Component* _beingRemoved = nullptr;
    platform::Transform* _cachedTransform = nullptr;
    bool _isInit = false;
    bool _inEngine = false;  // in the engine's entity list (IsAddedToEngine is the game's to read)
};

} // namespace Kivhold::Core
