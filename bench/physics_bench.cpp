// Cost of a physics step for the same scenes built straight in Bullet and through our world:
// 1 000 spheres falling into a box, and 20 ragdolls of 11 bodies dropped on a floor.
// Every run steps the same sequence from the same start, so the two sides do the same work.
// The same scenes are also built as scene objects with physics components.
// The last line is "overhead: <ratio>", the worse of the two components / Bullet ratios: what
// the game pays. The world lines are for finding where the cost is (a bare world with no
// listener filter reports every touching pair).
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/physics/components/colliders.h"
#include "platform/physics/components/joint_types.h"
#include "platform/physics/components/physics_space.h"
#include "platform/physics/components/physics_types.h"
#include "platform/physics/components/rigid_body.h"
#include "platform/physics/world.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "best_of.h"

namespace {

using namespace platform;
using namespace platform::physics;
using World = platform::physics::World;  // not the scene world

// Turns one set of plain scene descriptions into three kinds of scene, a raw Bullet one, one in
// our physics world and one of scene objects with components, and times a physics step in each.
// The builders read the shared tables and return a scene that owns what it made. StepScene calls a
// builder before timing starts, then makes one step per iteration. main runs the benchmarks, looks
// up the reporter's figures by benchmark name and prints the ratios. A ratio means something only
// while the builders make the same scene, so a change to one of them has to be made in the others
// too.
constexpr float kStep = 0.02f;
constexpr int kSteps = 250;  // 5 s: spheres land and pile, ragdolls fall and settle
// Degrees in one radian. Bullet takes joint limits in radians, so its builder divides by this: 30
// degrees become about 0.524.
constexpr float kDegrees = 57.29577951308232f;

// --- scene descriptions shared by both sides

struct BoxPart {
    // Full edge lengths and the centre. Bullet's box shape wants half extents, so that side halves
    // the size, while the other two pass it on whole.
    Vector3 size, position;
};

// An open box: the floor's top lies at y = 0 (centre -0.5, thickness 1), the inner wall faces at 6
// from the middle (6.5 less half of 1), and the walls reach up to y = 8.
std::vector<BoxPart> Container() {
    return {{{12, 1, 12}, {0, -0.5f, 0}},
            {{1, 8, 12}, {-6.5f, 4, 0}},
            {{1, 8, 12}, {6.5f, 4, 0}},
            {{12, 8, 1}, {0, 4, -6.5f}},
            {{12, 8, 1}, {0, 4, 6.5f}}};
}

std::vector<Vector3> SpherePositions() {
    std::vector<Vector3> positions;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            for (int z = 0; z < 10; ++z)
                positions.push_back({-4.5f + x * 1.0f + 0.05f * y, 1.0f + y * 1.0f, -4.5f + z * 1.0f + 0.03f * x});
    return positions;
}

constexpr float kSphereRadius = 0.3f;

// A ragdoll: capsules (radius, height along y) at offsets from the pelvis, and joints between them.
struct Bone {
    // The height includes both round caps, so it must be at least twice the radius.
    float radius, height;
    Vector3 offset;
    float mass;
};
// Both numbers are indexes into Bones(), so reordering that table breaks the joints. Ten links tie
// the eleven bones into one tree rooted at the pelvis.
struct Link {
    int child, parent;
    // Builders subtract a bone's offset to get the pivot in that bone's own frame. For the spine
    // on the pelvis, 0.2 - 0.45 = -0.25 is the lower tip of the spine capsule, and 0.2 - 0 is the
    // upper tip of the pelvis.
    Vector3 pivot;  // offset from the pelvis
};

const std::vector<Bone>& Bones() {
    static const std::vector<Bone> bones = {
        {0.15f, 0.40f, {0, 0, 0}, 3.0f},          // pelvis
        {0.15f, 0.50f, {0, 0.45f, 0}, 3.0f},      // spine
        {0.12f, 0.30f, {0, 0.85f, 0}, 1.5f},      // head
        {0.07f, 0.45f, {-0.12f, -0.45f, 0}, 1.5f}, // left thigh
        {0.06f, 0.45f, {-0.12f, -0.90f, 0}, 1.0f}, // left shin
        {0.07f, 0.45f, {0.12f, -0.45f, 0}, 1.5f},  // right thigh
        {0.06f, 0.45f, {0.12f, -0.90f, 0}, 1.0f},  // right shin
        {0.05f, 0.35f, {-0.35f, 0.55f, 0}, 0.8f},  // left upper arm
        {0.05f, 0.35f, {-0.35f, 0.20f, 0}, 0.6f},  // left forearm
        {0.05f, 0.35f, {0.35f, 0.55f, 0}, 0.8f},   // right upper arm
        {0.05f, 0.35f, {0.35f, 0.20f, 0}, 0.6f},   // right forearm
    };
    return bones;
}

const std::vector<Link>& Links() {
    static const std::vector<Link> links = {
        {1, 0, {0, 0.2f, 0}},       {2, 1, {0, 0.7f, 0}},       {3, 0, {-0.12f, -0.2f, 0}},
        {4, 3, {-0.12f, -0.68f, 0}}, {5, 0, {0.12f, -0.2f, 0}},  {6, 5, {0.12f, -0.68f, 0}},
        {7, 1, {-0.35f, 0.72f, 0}}, {8, 7, {-0.35f, 0.38f, 0}}, {9, 1, {0.35f, 0.72f, 0}},
        {10, 9, {0.35f, 0.38f, 0}},
    };
    return links;
}

std::vector<Vector3> RagdollPositions() {
    std::vector<Vector3> positions;
    for (int i = 0; i < 20; ++i) positions.push_back({-8.0f + (i % 5) * 4.0f, 1.6f + 0.1f * i, -6.0f + (i / 5) * 4.0f});
    return positions;
}

// Joint limits in degrees, applied to both sides of the rest pose.
constexpr float kTwist = 30.0f, kSwing = 45.0f;

// --- straight in Bullet

struct BulletScene {
    // The world keeps pointers to the four objects declared before it, so it must stay after them:
    // members are built in this order and destroyed in reverse.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    // Bullet owns none of these. Reverse destruction frees joints before the bodies they refer to,
    // and bodies before their shapes, so the order of these four lists matters too.
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> statics;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<std::unique_ptr<btTypedConstraint>> joints;

    BulletScene() { world.setGravity({0, -9.81f, 0}); }
    // Takes everything out of the world while it is still alive. The lists are destroyed before
    // the world, whose own destructor would otherwise visit freed objects. Joints go first because
    // they refer to the bodies.
    ~BulletScene() {
        for (auto& j : joints) world.removeConstraint(j.get());
        for (auto& b : bodies) world.removeRigidBody(b.get());
        for (auto& s : statics) world.removeCollisionObject(s.get());
    }

    void AddStatic(btCollisionShape* shape, btVector3 position) {
        // A plain collision object is static by default and needs no mass or inertia.
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(shape);
        object->setWorldTransform(btTransform(btQuaternion::getIdentity(), position));
        object->setFriction(0.7745967f);  // Bullet multiplies the two; ours averages 0.6 and 0.6
        world.addCollisionObject(object.get());
        statics.push_back(std::move(object));
    }

    // The returned pointer stays valid while the scene lives: when the list grows, it moves the
    // owning pointers and not the bodies.
    btRigidBody* AddBody(btCollisionShape* shape, btVector3 position, float mass) {
        btVector3 inertia;
        // Bullet does not work out inertia from mass and shape by itself; left at zero, the body
        // would not turn under contacts.
        shape->calculateLocalInertia(mass, inertia);
        // There is no motion state, so the start pose has to come through the construction info
        // below.
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        info.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), position);
        // Must equal the value in AddStatic: Bullet's product is then 0.7745967 * 0.7745967 = 0.6
        // for both body against body and body against static.
        info.m_friction = 0.7745967f;
        // Far below Bullet's defaults of 0.8 and 1.0, so slowly moving bodies stay awake and go on
        // costing time.
        info.m_linearSleepingThreshold = 0.05f;
        info.m_angularSleepingThreshold = 0.05f;
        bodies.push_back(std::make_unique<btRigidBody>(info));
        world.addRigidBody(bodies.back().get());
        return bodies.back().get();
    }

    // The scene keeps the shape and hands out a plain pointer, so one shape can serve many bodies.
    template <typename T, typename... Args>
    T* Shape(Args... args) {
        shapes.push_back(std::make_unique<T>(args...));
        return static_cast<T*>(shapes.back().get());
    }
};

btVector3 Bt(Vector3 v) { return {v.x, v.y, v.z}; }

std::unique_ptr<BulletScene> BulletSpheres() {
    auto scene = std::make_unique<BulletScene>();
    for (const BoxPart& part : Container())
        scene->AddStatic(scene->Shape<btBoxShape>(Bt(part.size * 0.5f)), Bt(part.position));
    // One shape is shared by the thousand bodies.
    btSphereShape* sphere = scene->Shape<btSphereShape>(kSphereRadius);
    for (Vector3 p : SpherePositions()) scene->AddBody(sphere, Bt(p), 1.0f);
    return scene;
}

std::unique_ptr<BulletScene> BulletRagdolls() {
    auto scene = std::make_unique<BulletScene>();
    // Half extents of a 40 x 1 x 40 floor with its top at y = 0. The floor is not in the shared
    // tables: the other two ragdoll builders repeat it as a full size.
    scene->AddStatic(scene->Shape<btBoxShape>(btVector3(20, 0.5f, 20)), btVector3(0, -0.5f, 0));
    for (Vector3 origin : RagdollPositions()) {
        // Filled in the order of Bones(), so that a link's indexes find their bodies.
        std::vector<btRigidBody*> parts;
        for (const Bone& bone : Bones())
            parts.push_back(scene->AddBody(scene->Shape<btCapsuleShape>(bone.radius, bone.height - 2 * bone.radius),
                                           Bt(origin + bone.offset), bone.mass));
        for (const Link& link : Links()) {
            // Twist about y (the bone), swings about z and x, as the world's configurable joint does.
            const btMatrix3x3 basis(0, 0, 1, 1, 0, 0, 0, 1, 0);  // columns: x = up, y = forward, z = right
            // Bodies start unrotated, so the same basis fits both frames, and the two pivots are
            // one point in the world. The joint therefore starts at zero angle with nothing to
            // correct.
            const btTransform frameChild(basis, Bt(link.pivot - Bones()[link.child].offset));
            const btTransform frameParent(basis, Bt(link.pivot - Bones()[link.parent].offset));
            auto joint = std::make_unique<btGeneric6DofSpring2Constraint>(*parts[link.child], *parts[link.parent],
                                                                          frameChild, frameParent, RO_XYZ);
            // Equal lower and upper limits lock an axis, so the bones cannot pull apart. Axes 0 to
            // 2 are linear, 3 to 5 angular.
            for (int axis = 0; axis < 3; ++axis) joint->setLimit(axis, 0, 0);
            joint->setLimit(3, -kTwist / kDegrees, kTwist / kDegrees);
            joint->setLimit(4, -kSwing / kDegrees, kSwing / kDegrees);
            joint->setLimit(5, -kSwing / kDegrees, kSwing / kDegrees);
            // The flag turns off collision between the two linked bodies. Neighbouring capsules
            // touch or overlap at the joints, and contacts would push against the locked axes.
            scene->world.addConstraint(joint.get(), true);
            scene->joints.push_back(std::move(joint));
        }
    }
    return scene;
}

// --- through our world

void OurStatic(World& world, Vector3 size, Vector3 position) {
    ColliderDesc desc;
    desc.shape = Shape::Box(size);
    desc.pose.position = position;
    world.CreateCollider(desc);
}

// The body has to exist first, because the collider is attached to it by its id.
BodyId OurBody(World& world, Shape shape, Vector3 position, float mass) {
    BodyDesc desc;
    desc.pose.position = position;
    desc.mass = mass;
    desc.angularDrag = 0.0f;  // Bullet's side has no damping either
    const BodyId body = world.CreateBody(desc);
    ColliderDesc collider;
    collider.shape = std::move(shape);
    world.CreateCollider(collider, body);
    return body;
}

std::unique_ptr<World> OurSpheres() {
    auto world = std::make_unique<World>();
    for (const BoxPart& part : Container()) OurStatic(*world, part.size, part.position);
    for (Vector3 p : SpherePositions()) OurBody(*world, Shape::Sphere(kSphereRadius), p, 1.0f);
    return world;
}

std::unique_ptr<World> OurRagdolls() {
    auto world = std::make_unique<World>();
    OurStatic(*world, {40, 1, 40}, {0, -0.5f, 0});
    for (Vector3 origin : RagdollPositions()) {
        std::vector<BodyId> parts;
        for (const Bone& bone : Bones())
            parts.push_back(OurBody(*world, Shape::Capsule(bone.radius, bone.height), origin + bone.offset, bone.mass));
        for (const Link& link : Links()) {
            ConfigurableDesc joint;
            joint.body = parts[link.child];
            joint.connected = parts[link.parent];
            // Only the child's side of the pivot is given here; Bullet's builder computes both
            // frames.
            joint.anchor = link.pivot - Bones()[link.child].offset;
            // Up and forward match the first two columns of the basis in BulletRagdolls, so twist
            // and swings turn about the same axes. The limits below stay in degrees.
            joint.axis = Vector3::up;
            joint.secondaryAxis = Vector3::forward;
            joint.angularXMotion = joint.angularYMotion = joint.angularZMotion = Motion::Limited;
            joint.twist = {-kTwist, kTwist};
            joint.swing1Limit = kSwing;
            joint.swing2Limit = kSwing;
            world->CreateConfigurable(joint);
        }
    }
    return world;
}

// --- through the scene components: objects with colliders, bodies and joints, one world step
// (hand-over, simulation, transforms written back, listener pass) per iteration

struct ComponentScene {
    platform::World world;
    // Initialised from the world, so it must be declared after it.
    Scene& scene = world.Scenes().CreateScene("Bench");
    SceneObject& Object(const char* name, Vector3 position) {
        SceneObject& object = scene.CreateObject(name);
        object.GetTransform().SetPosition(position);
        return object;
    }
    void StaticBox(Vector3 size, Vector3 position) { Object("Static", position).Add<BoxCollider>().SetSize(size); }
    RigidBody& Body(SceneObject& object, float mass) {
        RigidBody& body = object.Add<RigidBody>();
        body.SetMass(mass);
        body.SetAngularDrag(0.0f);  // Bullet's side has no damping either
        return body;
    }
};

std::unique_ptr<ComponentScene> ComponentSpheres() {
    // Registration comes before the first component is added.
    RegisterPhysicsTypes();
    auto scene = std::make_unique<ComponentScene>();
    for (const BoxPart& part : Container()) scene->StaticBox(part.size, part.position);
    // Built inactive, so that each sphere reaches the simulation whole, as from a scene file.
    SceneObject& holder = scene->Object("Spheres", {});
    holder.SetActive(false);
    for (Vector3 p : SpherePositions()) {
        SceneObject& ball = holder.CreateChild("Sphere");
        ball.GetTransform().SetPosition(p);
        ball.Add<SphereCollider>().radius = kSphereRadius;
        RigidBody& body = ball.Add<RigidBody>();
        body.angularDrag = 0.0f;  // Bullet's side has no damping either
    }
    holder.SetActive(true);
    return scene;
}

std::unique_ptr<ComponentScene> ComponentRagdolls() {
    RegisterPhysicsTypes();
    auto scene = std::make_unique<ComponentScene>();
    scene->StaticBox({40, 1, 40}, {0, -0.5f, 0});
    for (Vector3 origin : RagdollPositions()) {
        // Pointers to the bodies, again in the order of Bones(), kept until the joints are made.
        std::vector<RigidBody*> parts;
        for (const Bone& bone : Bones()) {
            SceneObject& part = scene->Object("Bone", origin + bone.offset);
            auto& capsule = part.Add<CapsuleCollider>();
            capsule.SetRadius(bone.radius);
            capsule.SetHeight(bone.height);
            parts.push_back(&scene->Body(part, bone.mass));
        }
        for (const Link& link : Links()) {
            // The joint sits on the child's object and points to the parent's body. This second
            // loop runs once the ragdoll's eleven bodies exist.
            auto& joint = parts[link.child]->Object().Add<ConfigurableJoint>();
            joint.connectedBody = parts[link.parent];
            joint.anchor = link.pivot - Bones()[link.child].offset;
            joint.axis = Vector3::up;
            joint.secondaryAxis = Vector3::forward;
            joint.angularXMotion = joint.angularYMotion = joint.angularZMotion = Motion::Limited;
            joint.twistLimits = {-kTwist, kTwist};
            joint.swing1Limit = kSwing;
            joint.swing2Limit = kSwing;
        }
    }
    return scene;
}

// Takes no step length, so changing kStep alters the other two sides but not this one, and the
// ratios would then compare different steps.
void StepComponents(ComponentScene& scene) { PhysicsSpace::Of(scene.world).RunStep(); }

// The scene type follows from the builder passed in. Building happens outside the timed loop, and
// each repetition calls this again, so it starts from a fresh scene rather than a settled pile.
template <typename Scene, typename StepFn>
void StepScene(benchmark::State& state, std::unique_ptr<Scene> (*build)(), StepFn step) {
    auto scene = build();
    for (auto _ : state) step(*scene);
}

void BulletSpheresStep(benchmark::State& s) {
    // With zero substeps allowed, Bullet makes exactly one step of the given length, without
    // collecting leftover time or interpolating.
    StepScene(s, &BulletSpheres, [](BulletScene& scene) { scene.world.stepSimulation(kStep, 0, kStep); });
}
void WorldSpheresStep(benchmark::State& s) {
    StepScene(s, &OurSpheres, [](World& world) { world.Step(kStep); });
}
void BulletRagdollsStep(benchmark::State& s) {
    StepScene(s, &BulletRagdolls, [](BulletScene& scene) { scene.world.stepSimulation(kStep, 0, kStep); });
}
void WorldRagdollsStep(benchmark::State& s) {
    StepScene(s, &OurRagdolls, [](World& world) { world.Step(kStep); });
}

void ComponentSpheresStep(benchmark::State& s) { StepScene(s, &ComponentSpheres, &StepComponents); }
void ComponentRagdollsStep(benchmark::State& s) { StepScene(s, &ComponentRagdolls, &StepComponents); }

// The iteration count is fixed because the cost changes as the scene falls, collides and settles.
// If the library chose the count, a faster side would run longer and average over a different part
// of the sequence.
BENCHMARK(BulletSpheresStep)->Iterations(kSteps)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(WorldSpheresStep)->Iterations(kSteps)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BulletRagdollsStep)->Iterations(kSteps)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(WorldRagdollsStep)->Iterations(kSteps)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(ComponentSpheresStep)->Iterations(kSteps)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(ComponentRagdollsStep)->Iterations(kSteps)->Repetitions(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench_support::BestOf reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    double overhead = 0.0;
    const auto compare = [&](const char* label, const std::string& bullet, const std::string& ours) {
        // A benchmark left out by a filter, or renamed without changing the names below, loses its
        // line without a message.
        if (!reporter.best.count(bullet) || !reporter.best.count(ours)) return;
        const double a = reporter.best[bullet], b = reporter.best[ours];
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test on the benchmark's name.
        const char* side = ours.rfind("Component", 0) == 0 ? "components" : "world";
        std::printf("%s: bullet %.3f ms/step, %s %.3f ms/step, ratio %.3f\n", label, a, side, b, b / a);
        // Only component ratios count, and the larger wins: with 1.10 for spheres and 1.25 for
        // ragdolls the result is 1.25.
        if (ours.rfind("Component", 0) == 0) overhead = std::max(overhead, b / a);
    };
    compare("1000 spheres", "BulletSpheresStep", "WorldSpheresStep");
    compare("20 ragdolls", "BulletRagdollsStep", "WorldRagdollsStep");
    compare("1000 spheres", "BulletSpheresStep", "ComponentSpheresStep");
    compare("20 ragdolls", "BulletRagdollsStep", "ComponentRagdollsStep");
    // Prints 0.000 when no component benchmark could be compared, which means not measured rather
    // than free.
    std::printf("overhead: %.3f\n", overhead);
    benchmark::Shutdown();
    return 0;
}
