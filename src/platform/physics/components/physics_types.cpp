/*
 * Tells the global TypeRegistry about the physics enums, records, assets and components, pairing
 * each text name with a C++ type or member. RegisterPhysicsTypes is the one way in: it runs the
 * data types first, then values, assets, bodies with colliders, and joints, so that a type is
 * known before the fields that use it. Repeated calls do nothing. A new authored field needs a
 * line here as well as in its class.
 */
#include "platform/physics/components/physics_types.h"

#include "platform/data/data_types.h"
#include "platform/physics/components/colliders.h"
#include "platform/physics/components/joint_types.h"
#include "platform/physics/components/physics_settings.h"
#include "platform/physics/components/rigid_body.h"
#include "platform/scene/type_registry.h"

namespace platform {

namespace {

// Enums and small records that serve as field types further down. They are registered before the
// assets and components that hold them.
void RegisterValues(TypeRegistry& types) {
    using physics::Combine;
    using physics::Detection;
    using physics::Motion;
    // Each enumerator is tied to its text by hand, so one added to the enum has no name until it
    // is listed here.
    types.AddEnum<Detection>("CollisionDetection", {{Detection::Discrete, "Discrete"}, {Detection::Continuous, "Continuous"}});
    types.AddEnum<Combine>("PhysicCombine", {{Combine::Average, "Average"},
                                             {Combine::Minimum, "Minimum"},
                                             {Combine::Multiply, "Multiply"},
                                             {Combine::Maximum, "Maximum"}});
    types.AddEnum<Motion>("JointMotion", {{Motion::Locked, "Locked"}, {Motion::Limited, "Limited"}, {Motion::Free, "Free"}});
    // Shared by the limits of HingeJoint and the twistLimits of ConfigurableJoint, so a change to
    // its fields reaches both.
    types.AddRecordType<physics::AngleLimits>("AngleLimits")
        .Field("min", &physics::AngleLimits::min)
        .Field("max", &physics::AngleLimits::max);
    types.AddRecordType<physics::HingeSpring>("HingeSpring")
        .Field("spring", &physics::HingeSpring::spring)
        .Field("damper", &physics::HingeSpring::damper)
        .Field("targetPosition", &physics::HingeSpring::targetPosition);
    types.AddRecordType<physics::HingeMotor>("HingeMotor")
        .Field("targetVelocity", &physics::HingeMotor::targetVelocity)
        .Field("force", &physics::HingeMotor::force);
    // The element type of ignoredLayerPairs. Any integers fit these fields; the range is checked
    // later, in PhysicsSettings::Matrix.
    types.AddRecordType<LayerPair>("LayerPair").Field("a", &LayerPair::a).Field("b", &LayerPair::b);
}

void RegisterAssets(TypeRegistry& types) {
    // The type name and field names are the keys written in the asset files. A C++ member can be
    // renamed freely, but changing a string here breaks the files that use it.
    types.AddAssetType<PhysicMaterial>("PhysicMaterial")
        .Field("friction", &PhysicMaterial::friction)
        .Field("bounciness", &PhysicMaterial::bounciness)
        .Field("frictionCombine", &PhysicMaterial::frictionCombine)
        .Field("bounceCombine", &PhysicMaterial::bounceCombine);
    // Only the list of pairs is a field. The collision matrix is worked out from it by Matrix and
    // is not stored.
    types.AddAssetType<PhysicsSettings>("PhysicsSettings")
        .Field("gravity", &PhysicsSettings::gravity)
        .Field("ignoredLayerPairs", &PhysicsSettings::ignoredLayerPairs);
}

void RegisterBodiesAndColliders(TypeRegistry& types) {
    // Covers the authored values and two methods. The velocities that PhysicsSpace passes on when
    // it makes the body are not among these fields.
    types.AddComponentType<RigidBody>("RigidBody")
        .Field("mass", &RigidBody::mass)
        .Field("drag", &RigidBody::drag)
        .Field("angularDrag", &RigidBody::angularDrag)
        .Field("useGravity", &RigidBody::useGravity)
        .Field("isKinematic", &RigidBody::isKinematic)
        .Field("constraints", &RigidBody::constraints)
        .Field("collisionDetection", &RigidBody::collisionDetection)
        .Method("Sleep", &RigidBody::Sleep)
        .Method("WakeUp", &RigidBody::WakeUp);
    // The fields common to all collider shapes are listed once, on the base type. The shapes below
    // name Collider as their base and add only their own dimensions.
    types.AddComponentType<Collider>("Collider")
        .Field("isTrigger", &Collider::isTrigger)
        .Field("center", &Collider::center)
        .Field("material", &Collider::material)
        .Field("friction", &Collider::friction)
        .Field("bounciness", &Collider::bounciness)
        .Field("frictionCombine", &Collider::frictionCombine)
        .Field("bounceCombine", &Collider::bounceCombine);
    types.AddComponentType<BoxCollider, Collider>("BoxCollider").Field("size", &BoxCollider::size);
    types.AddComponentType<SphereCollider, Collider>("SphereCollider").Field("radius", &SphereCollider::radius);
    types.AddComponentType<CapsuleCollider, Collider>("CapsuleCollider")
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("direction", &CapsuleCollider::direction);
    types.AddComponentType<MeshCollider, Collider>("MeshCollider").Field("points", &MeshCollider::points);
}

void RegisterJoints(TypeRegistry& types) {
    // Plays the same part for joints as Collider does for shapes: the connected body, anchors and
    // break thresholds are listed here, and each kind adds the rest.
    types.AddComponentType<Joint>("Joint")
        .Field("connectedBody", &Joint::connectedBody)
        .Field("anchor", &Joint::anchor)
        .Field("autoConfigureConnectedAnchor", &Joint::autoConfigureConnectedAnchor)
        .Field("connectedAnchor", &Joint::connectedAnchor)
        .Field("breakForce", &Joint::breakForce)
        .Field("breakTorque", &Joint::breakTorque);
    // Each use flag is a field apart from its record, so limits, spring and motor can keep their
    // authored values while switched off.
    types.AddComponentType<HingeJoint, Joint>("HingeJoint")
        .Field("axis", &HingeJoint::axis)
        .Field("useLimits", &HingeJoint::useLimits)
        .Field("limits", &HingeJoint::limits)
        .Field("useSpring", &HingeJoint::useSpring)
        .Field("spring", &HingeJoint::spring)
        .Field("useMotor", &HingeJoint::useMotor)
        .Field("motor", &HingeJoint::motor);
    // Has no fields of its own; what it needs comes from Joint.
    types.AddComponentType<FixedJoint, Joint>("FixedJoint");
    types.AddComponentType<ConfigurableJoint, Joint>("ConfigurableJoint")
        .Field("axis", &ConfigurableJoint::axis)
        .Field("secondaryAxis", &ConfigurableJoint::secondaryAxis)
        .Field("xMotion", &ConfigurableJoint::xMotion)
        .Field("yMotion", &ConfigurableJoint::yMotion)
        .Field("zMotion", &ConfigurableJoint::zMotion)
        .Field("angularXMotion", &ConfigurableJoint::angularXMotion)
        .Field("angularYMotion", &ConfigurableJoint::angularYMotion)
        .Field("angularZMotion", &ConfigurableJoint::angularZMotion)
        .Field("linearLimit", &ConfigurableJoint::linearLimit)
        .Field("twistLimits", &ConfigurableJoint::twistLimits)
        .Field("swing1Limit", &ConfigurableJoint::swing1Limit)
        .Field("swing2Limit", &ConfigurableJoint::swing2Limit);
    // Here "spring" is a plain number, while the field of the same name on HingeJoint is a
    // HingeSpring record. Field names need to be unique only within a type and its bases.
    types.AddComponentType<SpringJoint, Joint>("SpringJoint")
        .Field("spring", &SpringJoint::spring)
        .Field("damper", &SpringJoint::damper)
        .Field("minDistance", &SpringJoint::minDistance)
        .Field("maxDistance", &SpringJoint::maxDistance);
}

} // namespace

void RegisterPhysicsTypes() {
    // A local static is initialised once, even when several threads make the first call together,
    // so no type is registered twice. The lambda returns true only to give the static a value.
    static const bool registered = [] {
        RegisterDataTypes();
        // Taken by reference, so that the four functions below add to the one shared registry.
        auto& types = TypeRegistry::Global();
        RegisterValues(types);
        RegisterAssets(types);
        RegisterBodiesAndColliders(types);
        RegisterJoints(types);
        return true;
    }();
    (void)registered;
}

} // namespace platform
