// Scene changes handed to the simulation before each step, and poses handed back after it.
#include "platform/physics/components/collider.h"
#include "platform/physics/components/joint.h"
#include "platform/physics/components/physics_space.h"
#include "platform/physics/components/rigid_body.h"
#include "platform/scene/transform.h"

namespace platform {

namespace {

bool Same(const physics::Pose& a, const physics::Pose& b) {
    return a.position == b.position && a.rotation == b.rotation;
}

physics::Pose WorldPose(const SceneObject& object) {
    const Transform& t = object.GetTransform();
    return {t.Position(), t.Rotation()};
}

// The nearest rigid body in the simulation on the object or up the tree.
RigidBody* OwnerOf(const Collider& collider) {
    for (const SceneObject* object = &collider.Object(); object; object = object->Parent()) {
        // The first rigid body component met decides, even if it has no body in the simulation:
        // the search then ends with no owner. A wheel below a disabled car inside a truck is
        // therefore placed on its own, not attached to the truck.
        if (RigidBody* body = object->Get<RigidBody>()) return body->BodyId() ? body : nullptr;
    }
    return nullptr;
}

// The collider's frame in the owner's, built from local values only, so that a body moving
// in the world does not make the pose drift by rounding.
physics::Pose PoseIn(const SceneObject& object, const SceneObject& owner) {
    physics::Pose pose;
    const SceneObject* at = &object;
    // Climbs from the collider's object to just below the owner, applying each level's scale,
    // rotation and offset in turn. Without rotations, an object at (1,0,0) under a parent at
    // (0,1,0) with scale 2 gives (1,0,0), then (2,1,0).
    for (; at && at != &owner; at = at->Parent()) {
        const Transform& t = at->GetTransform();
        pose.position = t.LocalRotation() * Scale(t.LocalScale(), pose.position) + t.LocalPosition();
        pose.rotation = t.LocalRotation() * pose.rotation;
    }
    // Body poses hold no scale, so the owner's is multiplied into the offset here: (2,1,0) under
    // an owner of scale 3 becomes (6,3,0). The owner's position and rotation stay out, as the body
    // supplies them.
    pose.position = Scale(owner.GetTransform().LossyScale(), pose.position);
    return pose;
}

// The frame depends on the owner: world space without one, otherwise the owner's frame. On the
// owner's own object that is the default pose.
physics::Pose DesiredPose(const Collider& collider, const RigidBody* owner) {
    if (!owner) return WorldPose(collider.Object());
    if (&owner->Object() == &collider.Object()) return {};
    return PoseIn(collider.Object(), owner->Object());
}

} // namespace

// Creates the simulation's collider and notes on the component everything it was told.
// HandOverColliders compares against these notes, so a value sent but not noted here would be sent
// again or a change to it missed.
void PhysicsSpace::AddCollider(Collider& collider) {
    RigidBody* owner = OwnerOf(collider);
    physics::ColliderDesc desc;
    desc.name = collider.Object().Name();
    desc.shape = collider.MakeShape();
    desc.pose = DesiredPose(collider, owner);
    desc.scale = collider.Object().GetTransform().LossyScale();
    desc.trigger = collider.isTrigger;
    desc.material = collider.MaterialValues();
    desc.layer = collider.Object().Layer();
    desc.user = UserOf(collider);
    // An empty body id stands for no owner; desc.pose is then in world space.
    collider.collider_ = simulation_.CreateCollider(desc, owner ? owner->BodyId() : physics::BodyId{});
    collider.owner_ = owner;
    collider.pose_ = desc.pose;
    collider.scale_ = desc.scale;
    collider.placedStamp_ = collider.GetTransform().WorldStamp();
    collider.layer_ = desc.layer;
    // Shape, trigger flag and material have just been sent in their current state.
    collider.shapeDirty_ = false;
}

void PhysicsSpace::DropCollider(Collider& collider) {
    // Has to come before collider_ is cleared, since the id selects the entry to forget.
    ForgetHearing(collider.collider_);
    if (collider.collider_) simulation_.DestroyCollider(collider.collider_);
    collider.collider_ = {};
    collider.owner_ = nullptr;
}

// Sends only what differs from the values last noted on each body. Bodies without a simulation id
// are passed over.
void PhysicsSpace::HandOverBodies() {
    for (RigidBody* body : bodies_) {
        if (body->IsGone()) {
            DropBody(*body);
            continue;
        }
        if (!body->body_) continue;
        // Compared on every pass, ahead of the stamp test, because that test skips the rest for a
        // body whose transform was not written.
        const int layer = body->Object().Layer();
        if (layer != body->layer_) {
            simulation_.SetBodyLayer(body->body_, layer);
            body->layer_ = layer;
        }
        // Most bodies were last written by the simulation itself: nothing to read then.
        const std::uint64_t stamp = body->GetTransform().WorldStamp();
        if (stamp == body->syncedStamp_) continue;
        const physics::Pose pose = WorldPose(body->Object());
        // A newer stamp does not prove a different pose. Without the comparison an unchanged pose
        // would still be sent as a move.
        if (!Same(pose, body->synced_)) {
            simulation_.SetPose(body->body_, pose);
            body->synced_ = pose;
        }
        // Noted even when the pose was equal, so the transform is not read again until its next
        // write.
        body->syncedStamp_ = stamp;
    }
}

// An owner change re-attaches the collider with a pose in the new owner's frame. With the same
// owner, only a moved transform leads to a new pose. The owner is examined even when nothing
// moved, because a body can be enabled or disabled further up without this transform being
// written.
void PhysicsSpace::PlaceCollider(Collider& collider, bool moved) {
    // A body on the collider's own object is always the nearest: no search needed.
    RigidBody* current = collider.owner_;
    const bool sameObject = current && &current->Object() == &collider.Object() && !current->IsGone();
    // If the body on the same object has left the simulation, the shortcut does not apply and
    // OwnerOf decides.
    RigidBody* owner = sameObject && current->BodyId() ? current : OwnerOf(collider);
    if (owner != collider.owner_) {
        const physics::Pose pose = DesiredPose(collider, owner);
        simulation_.Attach(collider.collider_, owner ? owner->BodyId() : physics::BodyId{}, pose);
        // The cached answer took the old owner's listeners into account.
        ForgetHearing(collider.collider_);
        collider.owner_ = owner;
        collider.pose_ = pose;
    } else if (moved) {
        const physics::Pose pose = DesiredPose(collider, owner);
        // A collider carried along by its body keeps the same pose in the body's frame, so this
        // stops a call for it on every step.
        if (!Same(pose, collider.pose_)) {
            simulation_.SetColliderPose(collider.collider_, pose);
            collider.pose_ = pose;
        }
    }
}

void PhysicsSpace::HandOverColliders() {
    for (Collider* collider : colliders_) {
        if (collider->IsGone()) {
            // DropCollider leaves colliders_ itself alone, so calling it inside this loop does not
            // disturb the iteration.
            DropCollider(*collider);
            continue;
        }
        if (!collider->collider_) continue;
        // Pose and scale come from the transforms, which need reading only after a write.
        const std::uint64_t stamp = collider->GetTransform().WorldStamp();
        const bool moved = stamp != collider->placedStamp_;
        PlaceCollider(*collider, moved);
        if (moved) {
            const Vector3 scale = collider->Object().GetTransform().LossyScale();
            if (scale != collider->scale_) {
                simulation_.SetScale(collider->collider_, scale);
                collider->scale_ = scale;
            }
            // Stored only after both pose and scale have been dealt with, since the stamp vouches
            // for both.
            collider->placedStamp_ = stamp;
        }
        const int layer = collider->Object().Layer();
        if (layer != collider->layer_) {
            simulation_.SetColliderLayer(collider->collider_, layer);
            collider->layer_ = layer;
        }
        // One flag covers shape, trigger and material, so all three are sent again whichever of
        // them changed.
        if (collider->shapeDirty_) {
            simulation_.SetShape(collider->collider_, collider->MakeShape());
            simulation_.SetTrigger(collider->collider_, collider->isTrigger);
            simulation_.SetMaterial(collider->collider_, collider->MaterialValues());
            collider->shapeDirty_ = false;
        }
    }
}

void PhysicsSpace::HandOverJoints() {
    for (Joint* joint : joints_) {
        // A disabled joint leaves the simulation but may return: once it is active again with no
        // simulation joint, the creation step below makes a new one.
        if (joint->IsGone() || !joint->IsActiveAndEnabled()) {
            DropJoint(*joint);
            continue;
        }
        const RigidBody* own = joint->Object().Get<RigidBody>();
        // The flag limits the warning to one per joint, as this runs before every step.
        if (!own && !joint->warnedNoBody_) {
            console::Warning("a joint needs a rigid body on its object; it does nothing until one is added", joint);
            joint->warnedNoBody_ = true;
        }
        const RigidBody* other = joint->connectedBody.Get();
        // Empty both when the component is missing and when its body is not in the simulation; the
        // joint waits in either case.
        const physics::BodyId body = own ? own->BodyId() : physics::BodyId{};
        const physics::BodyId connected = other ? other->BodyId() : physics::BodyId{};
        // Three things call for a rebuild: the simulation no longer has the joint, its settings
        // changed, or its own body is another one. A change of the connected body alone is handled
        // in place below.
        if (joint->joint_ && (!simulation_.Exists(joint->joint_) || joint->dirty_ || body != joint->body_))
            DropJoint(*joint);
        if (joint->joint_ && connected != joint->connected_) {
            simulation_.SetConnectedBody(joint->joint_, connected);
            joint->connected_ = connected;
        }
        // Only the joint's own body is required. The connected one may be empty and is handed over
        // later if it turns up.
        if (!joint->joint_ && body) {
            joint->joint_ = joint->Create(simulation_, body, connected);
            joint->body_ = body;
            joint->connected_ = connected;
        }
        // Cleared even while the joint waits for its body, because it will be created from scratch
        // then.
        joint->dirty_ = false;
    }
}

namespace {

// The parent's frame, worked out once for the run of bodies that share it (the children of one
// level or pool object), with the same arithmetic Transform::SetPosition and Position use, so
// the results are the same to the bit.
class ParentFrame {
public:
    // Turns a world pose into local values under the parent. With an unrotated parent at (10,0,0)
    // of scale 2, world (14,0,0) is stored as local (2,0,0).
    void Write(Transform& t, const physics::Pose& pose) {
        Transform* parent = t.Parent();
        if (!parent) {
            t.SetPosition(pose.position);
            t.SetRotation(pose.rotation);
            return;
        }
        Refresh(*parent);
        t.SetLocalPosition(worldToLocal_.MultiplyPoint3x4(pose.position));
        t.SetLocalRotation(inverseRotation_ * pose.rotation);
    }
    // The way back from Write, starting from the local values actually stored, so the result
    // includes the rounding of the round trip.
    physics::Pose Read(const Transform& t) {
        Transform* parent = t.Parent();
        if (!parent) return {t.LocalPosition(), t.LocalRotation()};
        Refresh(*parent);
        return {localToWorld_.MultiplyPoint3x4(t.LocalPosition()), rotation_ * t.LocalRotation()};
    }

private:
    void Refresh(const Transform& parent) {
        const std::uint64_t stamp = parent.WorldStamp();
        // The stamp is tested along with the pointer because the parent may itself be a body that
        // was written earlier in the same pass.
        if (&parent == parent_ && stamp == stamp_) return;
        parent_ = &parent;
        stamp_ = stamp;
        localToWorld_ = parent.LocalToWorldMatrix();
        worldToLocal_ = localToWorld_.InverseAffine();
        rotation_ = parent.Rotation();
        inverseRotation_ = rotation_.Inverse();
    }

    // Null at first, so the first Refresh fills the matrices.
    const Transform* parent_ = nullptr;
    std::uint64_t stamp_ = 0;
    Matrix4x4 localToWorld_, worldToLocal_;
    Quaternion rotation_, inverseRotation_;
};

} // namespace

void PhysicsSpace::WriteBack() {
    // Lives for one pass only, so no parent pointer is kept while objects may be destroyed between
    // steps.
    ParentFrame frame;
    simulation_.ForEachMovedBody([&frame](physics::BodyId id, physics::UserHandle user, const physics::Pose& pose) {
        auto* body = Resolve<RigidBody>(user);
        // The component may be gone or hold a different body by now; a pose for the old id must
        // not be written to it.
        if (!body || body->body_ != id) return;
        Transform& t = body->GetTransform();
        frame.Write(t, pose);
        // What the transform reads back, so that only a write by game code counts as a move.
        body->synced_ = frame.Read(t);
        // Read after the write, which changes the stamp. An earlier value would make
        // HandOverBodies take the simulation's own write for a new one.
        body->syncedStamp_ = t.WorldStamp();
    });
}

} // namespace platform
