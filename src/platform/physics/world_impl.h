#pragma once
// The world's insides: our records for bodies, colliders and joints, and the Bullet objects
// behind them. Internal to the physics module.
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/physics/bullet_math.h"
#include "platform/physics/pair_cache.h"
#include "platform/physics/world.h"

namespace platform::physics {

struct ColliderRecord;

// What a Bullet collision object stands for, kept in its user index.
enum class OwnerKind : int { Body = 1, Collider = 2 };

struct PendingForces {
    btVector3 force{0, 0, 0}, impulse{0, 0, 0}, acceleration{0, 0, 0}, velocityChange{0, 0, 0};
    btVector3 torque{0, 0, 0}, torqueImpulse{0, 0, 0}, angularAcceleration{0, 0, 0}, angularChange{0, 0, 0};
    bool any = false;
};

struct BodyRecord {
    BodyId id;
    std::string name;
    UserHandle user = 0;
    std::unique_ptr<btRigidBody> rigid;
    std::unique_ptr<btCompoundShape> compound;  // when the solid colliders need one
    btEmptyShape empty;                          // when there are none
    // The centre-of-mass frame in the body's frame: Bullet's transform is pose * principal.
    btTransform principal = btTransform::getIdentity();
    btVector3 inertiaPerKg{1.0f / 6, 1.0f / 6, 1.0f / 6};
    bool customCenter = false;
    btVector3 customCenterLocal{0, 0, 0};
    float mass = 1.0f;
    bool kinematic = false;
    bool useGravity = true;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    std::uint8_t freeze = FreezeNone;
    Detection detection = Detection::Discrete;
    int layer = 0;
    bool active = true;
    bool refilter = false;
    std::vector<ColliderId> colliders;  // every attached collider, creation order
    std::vector<ColliderId> solids;     // the ones in the shape, in child order
    std::vector<ColliderRecord*> solidRecords;  // the same, for lookups in the hot paths
    std::vector<JointId> joints;
    PendingForces pending;
    btVector3 velocityBeforeSolve{0, 0, 0};
};

struct ColliderRecord {
    ColliderId id;
    std::string name;
    UserHandle user = 0;
    Shape shape;
    Pose pose;
    Vector3 scale = Vector3::one;
    bool trigger = false;
    bool enabled = true;
    Material material;
    int layer = 0;
    BodyId body;
    std::unique_ptr<btCollisionShape> bullet;
    btTransform shapeOffset = btTransform::getIdentity();  // centre, scaled
    // Static scenery and triggers are collision objects of their own.
    std::unique_ptr<btCollisionObject> object;
    bool inWorld = false;
    bool refilter = false;
};

enum class JointKind { Hinge, Fixed, Configurable, Spring };

struct JointRecord {
    JointId id;
    JointKind kind = JointKind::Fixed;
    std::string name;
    UserHandle user = 0;
    BodyId body, connected;
    btTransform frameInBody, frameInConnected;  // object frames, not centre-of-mass frames
    float breakForce = kUnbreakable;
    float breakTorque = kUnbreakable;
    // A hinge constraint for hinges, a six-axis one for fixed and configurable joints, none for
    // springs.
    std::unique_ptr<btTypedConstraint> constraint;
    btTransform bulletFrameA = btTransform::getIdentity();  // the joint frame in A's centre-of-mass frame
    btJointFeedback feedback;
    bool inWorld = false;
    bool broken = false;
    bool autoConnectedAnchor = true;
    HingeDesc hinge;        // hinge settings, kept for run-time changes
    ConfigurableDesc config;
    SpringDesc spring;
    float restLength = 0.0f;
};

// Last step's state of a touching or overlapping pair.
struct PairState {
    ColliderId a, b;  // contact: a < b; trigger: a is the trigger
    bool trigger = false;
    std::pair<bool, std::uint64_t> Key() const {
        return {trigger, (static_cast<std::uint64_t>(a.value) << 32) | b.value};
    }
};

class LayerFilter;

struct World::Impl {
    Impl(World& owner, Vector3 gravity);
    ~Impl();

    World& owner;
    btVector3 gravity;
    CollisionMatrix matrix;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<PartnerPairCache> pairCache;  // the broadphase's; outlives it
    std::unique_ptr<btDbvtBroadphase> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    std::unique_ptr<LayerFilter> filter;

    // Indexed by id value; slot 0 is never used.
    std::vector<std::unique_ptr<BodyRecord>> bodies{1};
    std::vector<std::unique_ptr<ColliderRecord>> colliders{1};
    std::vector<std::unique_ptr<JointRecord>> joints{1};

    std::vector<PairState> pairs;  // sorted by Key()
    StepReports reports;
    // Scratch space of the report pass, kept between steps so it does not allocate each time.
    struct Touch {
        PairState state;
        const ColliderRecord* a = nullptr;
        const ColliderRecord* b = nullptr;
        bool newlyTouching = false;
        bool reported = true;  // someone wants this pair's contact report
        btVector3 impulse{0, 0, 0};
        std::uint32_t firstPoint = 0, pointCount = 0;
    };
    World::ContactInterest contactInterest;
    bool Wanted(const ColliderRecord& collider) const {
        return !contactInterest || contactInterest(collider.id, collider.user);
    }
    std::vector<Touch> touches;
    std::vector<ContactPoint> touchPoints;
    std::vector<PairState> nextPairs;
    std::size_t contactCount = 0;
    bool aabbsStale = false;
    float lastDt = 0.02f;

    BodyRecord* Find(BodyId id) const;
    ColliderRecord* Find(ColliderId id) const;
    JointRecord* Find(JointId id) const;

    // Bodies
    void RebuildShape(BodyRecord& body);
    void ApplyMassProperties(BodyRecord& body);
    void ApplyFreeze(BodyRecord& body);
    void ApplyDetection(BodyRecord& body);
    void ApplyGravity(BodyRecord& body);
    void AddToWorld(BodyRecord& body);
    void RemoveFromWorld(BodyRecord& body);
    btTransform BodyFrame(const BodyRecord& body) const;  // the object's frame in the world
    void PrepareBodies(float dt);

    // Colliders
    void BuildBulletShape(ColliderRecord& collider);
    btTransform LocalShapeFrame(const ColliderRecord& collider) const;  // in the owner's frame
    void UpdateStandalone(ColliderRecord& collider);  // create, pose, add or remove its object
    void PlaceStandalone(ColliderRecord& collider);
    void RemoveStandalone(ColliderRecord& collider);
    bool Standalone(const ColliderRecord& collider) const { return !collider.body || collider.trigger; }
    void SyncAttachedTriggers(const BodyRecord& body);
    void ForgetPairs(ColliderId collider);

    // Joints
    void BuildConstraint(JointRecord& joint);
    void RefreshJointFrames(BodyRecord& body);
    void AddJointToWorld(JointRecord& joint);
    void RemoveJointFromWorld(JointRecord& joint);
    void ApplySprings(float dt);
    void CheckBreaks(float dt);
    JointId AddJoint(std::unique_ptr<JointRecord> joint);
    // The connected frame from the current poses: turned like the body's frame, so angles start
    // at zero, and at the body's anchor unless the connected anchor is given.
    void PlaceConnectedFrame(JointRecord& joint, bool autoAnchor, Vector3 connectedAnchor);
    bool PrepareJoint(JointCommon& desc, const char* kind);

    // Reports
    void CollectReports();
    // Which of our colliders a Bullet object (and compound child) is, if any.
    static ColliderRecord* ColliderOf(const btCollisionObject* object, int childIndex);
    static BodyRecord* BodyOf(const btCollisionObject* object);
    int EffectiveLayer(const btCollisionObject* object) const { return object->getUserIndex3(); }
    bool PassesQuery(const btCollisionObject* object, const QueryFilter& filter) const;
    void RefreshAabbs();
};

void InstallMaterialCallback();
// Bullet objects point back at our record (a BodyRecord or a ColliderRecord, by kind).
void TagObject(btCollisionObject& object, void* record, OwnerKind kind, int layer);

} // namespace platform::physics
