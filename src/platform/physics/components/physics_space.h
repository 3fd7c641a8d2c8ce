#pragma once
// The simulation of one platform::World and what ties it to the scene objects.
//
// Made on first use (the first rigid body, collider or joint to be enabled in the world), with
// the game's physics settings, and hooked into the world's Physics stage; it goes away with
// the last of those components. Each physics step it:
//   1. hands over scene changes: transforms moved by game code, scale and layer changes,
//      colliders moving between bodies, joints to make, components destroyed since;
//   2. steps the simulation;
//   3. writes the poses of moved bodies to their transforms;
//   4. calls the collision, trigger and joint-break listeners.
// Changes made by listeners reach the simulation at the next step, so a pass always works on
// the reports of the step it follows. Whatever is destroyed or deactivated during the pass
// hears nothing more of it.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/world.h"
#include "platform/scene/world.h"

namespace platform {

class Collider;
class Joint;
class PhysicsSettings;
class RigidBody;

class PhysicsSpace {
public:
    static PhysicsSpace& Of(World& world);
    // Null while the world has none.
    static PhysicsSpace* Find(const World& world);

    explicit PhysicsSpace(World& world);
    ~PhysicsSpace();
    PhysicsSpace(const PhysicsSpace&) = delete;
    PhysicsSpace& operator=(const PhysicsSpace&) = delete;

    physics::World& Simulation() { return simulation_; }
    const physics::World& Simulation() const { return simulation_; }
    void ApplySettings(const PhysicsSettings& settings);

    // Component records: what the user handle of a body, collider or joint names.
    static std::uint64_t UserOf(const Component& component);
    static Component* ComponentOf(std::uint64_t user);
    // The same for a handle known to name a T (every handle this space hands out does): no
    // cast to check, which matters in the per-step passes.
    template <class T>
    static T* Resolve(std::uint64_t user) {
        const EntityId id{static_cast<std::uint32_t>(user), static_cast<std::uint32_t>(user >> 32)};
        return static_cast<T*>(static_cast<Component*>(FindEntity(id)));
    }

    // Called by the components.
    void Enable(RigidBody& body);
    void Disable(RigidBody& body);
    void Remove(RigidBody& body);
    void Enable(Collider& collider);
    void Disable(Collider& collider);
    void Remove(Collider& collider);
    void Enable(Joint& joint);
    void Disable(Joint& joint);
    void Remove(Joint& joint);

    // One physics step; what the Physics stage runs.
    void RunStep();

private:
    void HandOverBodies();
    void HandOverColliders();
    void HandOverJoints();
    void WriteBack();
    void DispatchContacts();
    void DispatchTriggers();
    void DispatchJointBreaks();
    enum class Listening { Collisions, Triggers };
    // Checked once per step per collider: most have no listener, and piles of bodies make
    // thousands of reports. A listener added during the pass hears from the next step.
    bool Hears(physics::ColliderId id, physics::UserHandle collider, Listening what);

    void AddBody(RigidBody& body);
    void DropBody(RigidBody& body);
    void AddCollider(Collider& collider);
    void DropCollider(Collider& collider);
    // moved: the collider's transform or one above it was written since it was last placed.
    void PlaceCollider(Collider& collider, bool moved);
    void DropJoint(Joint& joint);
    void ReleaseIfUnused();

    World& world_;
    physics::World simulation_;
    StageHandle stage_;
    bool stepping_ = false;
    // In the order they were first enabled.
    std::vector<RigidBody*> bodies_;
    std::vector<Collider*> colliders_;
    std::vector<Joint*> joints_;
    // Per simulation collider id, per kind of listening: whether its objects have listeners,
    // as of a count of components added anywhere. Flat, so the thousands of reports of a pile
    // touch no component until a component is added somewhere or the collider changes body.
    struct Hearing {
        std::array<std::uint64_t, 2> checkedAt{};  // ComponentsAdded() then; 0: not known
        std::array<bool, 2> hears{};
    };
    void ForgetHearing(physics::ColliderId id);
    std::vector<Hearing> heard_;
};

} // namespace platform
