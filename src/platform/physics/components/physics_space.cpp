#include "platform/physics/components/physics_space.h"

#include <algorithm>
#include <utility>

#include "platform/physics/components/collider.h"
#include "platform/physics/components/joint.h"
#include "platform/physics/components/physics_settings.h"
#include "platform/physics/components/rigid_body.h"
#include "platform/scene/transform.h"

namespace platform {

namespace {

// One space per world. A world has no place of its own to keep it, so the spaces sit here and
// each leaves with the last component that uses it, which at the latest is when the world
// unloads its scenes.
std::vector<std::pair<const World*, std::unique_ptr<PhysicsSpace>>>& Spaces() {
    static std::vector<std::pair<const World*, std::unique_ptr<PhysicsSpace>>> spaces;
    return spaces;
}

template <class T>
void Erase(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

} // namespace

PhysicsSpace& PhysicsSpace::Of(World& world) {
    if (PhysicsSpace* found = Find(world)) return *found;
    auto space = std::make_unique<PhysicsSpace>(world);
    if (auto settings = LoadPhysicsSettings()) space->ApplySettings(*settings);
    PhysicsSpace& made = *space;
    Spaces().emplace_back(&world, std::move(space));
    return made;
}

PhysicsSpace* PhysicsSpace::Find(const World& world) {
    for (auto& [owner, space] : Spaces())
        if (owner == &world) return space.get();
    return nullptr;
}

PhysicsSpace::PhysicsSpace(World& world) : world_(world) {
    stage_ = world_.AddStage(FrameStage::Physics, [this] { RunStep(); });
    // Contact reports are built only for colliders whose objects have collision listeners.
    simulation_.SetContactInterest([this](physics::ColliderId id, physics::UserHandle user) {
        return Hears(id, user, Listening::Collisions);
    });
}

PhysicsSpace::~PhysicsSpace() { world_.RemoveStage(stage_); }

void PhysicsSpace::ApplySettings(const PhysicsSettings& settings) {
    simulation_.SetGravity(settings.gravity);
    simulation_.SetMatrix(settings.Matrix());
}

std::uint64_t PhysicsSpace::UserOf(const Component& component) { return component.Id().Key(); }

Component* PhysicsSpace::ComponentOf(std::uint64_t user) {
    const EntityId id{static_cast<std::uint32_t>(user), static_cast<std::uint32_t>(user >> 32)};
    return dynamic_cast<Component*>(FindEntity(id));
}

void PhysicsSpace::ReleaseIfUnused() {
    if (stepping_ || !bodies_.empty() || !colliders_.empty() || !joints_.empty()) return;
    auto& spaces = Spaces();
    auto it = std::find_if(spaces.begin(), spaces.end(), [this](const auto& entry) { return entry.second.get() == this; });
    if (it != spaces.end()) spaces.erase(it);  // destroys this: nothing may follow
}

void PhysicsSpace::RunStep() {
    stepping_ = true;
    HandOverBodies();
    HandOverColliders();
    HandOverJoints();
    simulation_.Step(world_.GetTime().FixedDeltaTime());
    WriteBack();
    DispatchContacts();
    DispatchTriggers();
    DispatchJointBreaks();
    stepping_ = false;
    ReleaseIfUnused();
}

// --- membership

void PhysicsSpace::Enable(RigidBody& body) {
    if (!body.space_) {
        body.space_ = this;
        bodies_.push_back(&body);
        AddBody(body);
    } else if (body.body_) {
        simulation_.SetBodyActive(body.body_, true);
    }
}

void PhysicsSpace::Disable(RigidBody& body) {
    if (body.body_) simulation_.SetBodyActive(body.body_, false);
}

void PhysicsSpace::Remove(RigidBody& body) {
    DropBody(body);
    Erase(bodies_, &body);
    body.space_ = nullptr;
    ReleaseIfUnused();
}

void PhysicsSpace::Enable(Collider& collider) {
    if (!collider.space_) {
        // An object that becomes active enables its components in order, so a collider listed
        // before its body would start as static scenery and be moved onto the body a step
        // later; making the body first skips that, and keeps Bullet's object order as built.
        for (SceneObject* object = &collider.Object(); object; object = object->Parent()) {
            RigidBody* body = object->Get<RigidBody>();
            if (!body) continue;
            // Its enable hook is still to come in this activation.
            if (!body->space_ && body->Enabled() && !body->IsGone() && object->ActiveInHierarchy()) Enable(*body);
            break;
        }
        collider.space_ = this;
        colliders_.push_back(&collider);
        AddCollider(collider);
    } else if (collider.collider_) {
        simulation_.SetEnabled(collider.collider_, true);
    }
}

void PhysicsSpace::Disable(Collider& collider) {
    if (!collider.collider_) return;
    // An object switching off disables its components in order, so a collider listed before
    // its body would rebuild the body's shape while it is still in Bullet's world (its proxy
    // taken out and put back) just before the body leaves it; taking the body out first skips
    // that, as enabling makes the body first.
    if (RigidBody* body = collider.owner_; body && body->body_ && !body->IsGone() && !body->Object().ActiveInHierarchy())
        simulation_.SetBodyActive(body->body_, false);
    simulation_.SetEnabled(collider.collider_, false);
}

void PhysicsSpace::Remove(Collider& collider) {
    DropCollider(collider);
    Erase(colliders_, &collider);
    collider.space_ = nullptr;
    ReleaseIfUnused();
}

void PhysicsSpace::Enable(Joint& joint) {
    if (!joint.space_) {
        joint.space_ = this;
        joints_.push_back(&joint);
    }
    // Made at the next step, when both bodies are sure to be there.
}

void PhysicsSpace::Disable(Joint& joint) { DropJoint(joint); }

void PhysicsSpace::Remove(Joint& joint) {
    DropJoint(joint);
    Erase(joints_, &joint);
    joint.space_ = nullptr;
    ReleaseIfUnused();
}

void PhysicsSpace::AddBody(RigidBody& body) {
    physics::BodyDesc desc = body.Describe();
    body.body_ = simulation_.CreateBody(desc);
    body.synced_ = desc.pose;
    body.syncedStamp_ = body.GetTransform().WorldStamp();
    body.layer_ = desc.layer;
    if (body.velocity_ != Vector3{}) simulation_.SetVelocity(body.body_, body.velocity_);
    if (body.angularVelocity_ != Vector3{}) simulation_.SetAngularVelocity(body.body_, body.angularVelocity_);
}

void PhysicsSpace::DropBody(RigidBody& body) {
    if (!body.body_) return;
    // The simulation turns its colliders static; the next step attaches them to a parent body.
    const physics::BodyId gone = body.body_;
    simulation_.DestroyBody(gone);  // its joints go with it
    body.body_ = {};
    for (Collider* collider : colliders_) {
        if (collider->owner_ != &body) continue;
        collider->owner_ = nullptr;
        ForgetHearing(collider->collider_);
        if (collider->collider_) collider->pose_ = simulation_.ColliderWorldPose(collider->collider_);
    }
    for (Joint* joint : joints_)
        if (joint->body_ == gone || joint->connected_ == gone) joint->joint_ = {};
}

void PhysicsSpace::DropJoint(Joint& joint) {
    if (joint.joint_ && simulation_.Exists(joint.joint_)) simulation_.DestroyJoint(joint.joint_);
    joint.joint_ = {};
}

} // namespace platform
