/*
 * Moves, ages and spawns particles on each frame's time step, then hands them out as one billboard
 * sprite each. Two flags carry the playback state: emitting_ allows new particles, while playing_
 * can outlast it until the last particle dies. Simulate works on existing particles first and
 * emits afterwards, so a new particle is not aged in the step that made it. Positions stay in the
 * simulation space and are converted to world space when bounds or draws are asked for.
 */
#include "platform/render/components/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/math/random.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace platform {

namespace {
constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;
}

void ParticleSystem::Play(bool withChildren) {
    if (!withChildren) return PlaySelf();
    for (ParticleSystem* system : Object().FindAllInChildren<ParticleSystem>()) system->PlaySelf();
}

void ParticleSystem::Stop(bool withChildren) {
    if (!withChildren) return StopSelf();
    // Passing true takes in systems on inactive objects too, which Play leaves out.
    for (ParticleSystem* system : Object().FindAllInChildren<ParticleSystem>(true)) system->StopSelf();
}

void ParticleSystem::Clear(bool withChildren) {
    if (!withChildren) return ClearSelf();
    for (ParticleSystem* system : Object().FindAllInChildren<ParticleSystem>(true)) system->ClearSelf();
}

void ParticleSystem::PlaySelf() {
    // Playing again while emitting carries on; after a stop it starts a fresh loop.
    if (!emitting_) {
        playback_ = 0.0f;
        owed_ = 0.0f;
    }
    playing_ = true;
    emitting_ = true;
}

void ParticleSystem::StopSelf() {
    playing_ = false;
    emitting_ = false;
}

void ParticleSystem::ClearSelf() {
    particles_.clear();
    // While emission runs, the system keeps playing and refills; once emission has ended, no
    // particles are left to wait for.
    if (!emitting_) playing_ = false;
}

void ParticleSystem::OnEnabled() {
    if (playOnActivate) PlaySelf();
}

void ParticleSystem::OnDisabled() {
    StopSelf();
    particles_.clear();
    // The base call resets the renderer's visibility flag, so it must stay in this override.
    Renderer::OnDisabled();
}

void ParticleSystem::OnFrame() {
    World* world = GetWorld();
    if (world) Simulate(world->GetTime().DeltaTime());
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0.0f) return;
    Vector3 gravity{0.0f, -kGravity * gravityScale, 0.0f};
    // Local particles are stored in the object's axes, so world-down gravity is turned into those
    // axes; otherwise a tilted object would make them fall sideways.
    if (simulationSpace == SimulationSpace::Local) gravity = GetTransform().InverseTransformDirection(gravity);
    for (Particle& p : particles_) {
        p.age += dt;
        // Velocity is updated before position, so the move already uses this step's gravity.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (emitting_) {
        float from = playback_;
        float to = playback_ + dt;
        // A step may cross the end of one or more loops, and each stretch is emitted separately.
        // With duration 5, playback 4.9 and dt 0.3, it emits over 4.9 to 5, then over 0 to 0.2,
        // and playback ends at about 0.2.
        while (emitting_ && to >= duration) {
            EmitOverLoop(from, duration);
            if (!looping) {
                emitting_ = false;
                playback_ = duration;
                break;
            }
            // A zero duration would loop forever within one step.
            if (duration <= 0.0f) break;
            from = 0.0f;
            to -= duration;
        }
        if (emitting_) {
            EmitOverLoop(from, to);
            playback_ = to;
        }
    }
    // A non-looping system ends here, once its emission is over and its last particle has been
    // erased.
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

// Bursts due in [from, to) of the loop, and what the rate owes for that stretch.
void ParticleSystem::EmitOverLoop(float from, float to) {
    for (const ParticleBurst& burst : bursts)
        if (burst.time >= from && burst.time < to) Emit(burst.count);
    // The fraction is carried between steps so that low rates still emit. At 10 per second and
    // steps of 0.016, each step owes 0.16; the seventh reaches 1.12, emits one particle and keeps
    // 0.12.
    owed_ += std::max(emissionRate, 0.0f) * (to - from);
    const int whole = static_cast<int>(owed_);
    owed_ -= static_cast<float>(whole);
    Emit(whole);
}

void ParticleSystem::Emit(int count) {
    Random& random = Random::ForLooks();
    const Transform& t = GetTransform();
    // Particles beyond maxParticles are dropped, not postponed: the caller has already taken them
    // off what is owed.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Vector3 position;
        Vector3 direction;
        if (shape == ParticleShape::Sphere) {
            position = random.InsideUnitSphere() * radius;
            direction = random.OnUnitSphere();
        } else {
            const Vector2 disc = random.InsideUnitCircle();
            position = Vector3{disc.x, disc.y, 0.0f} * radius;
            // Spread grows towards the rim of the base, like a cone opening forwards.
            const float spread = std::sin(coneAngle * kDegreesToRadians);
            direction = Vector3{disc.x * spread, disc.y * spread, 1.0f}.Normalized();
        }
        Particle p;
        p.position = position;
        p.velocity = direction * speed;
        // World particles are placed and aimed once, at birth, so later moves of the object leave
        // them behind. Local ones stay untransformed and follow the object.
        if (simulationSpace == SimulationSpace::World) {
            p.position = t.TransformPoint(position);
            p.velocity = t.TransformDirection(p.velocity);
        }
        p.lifetime = lifetime;
        p.size = size;
        p.color = color;
        particles_.push_back(p);
    }
}

Vector3 ParticleSystem::ToWorld(Vector3 position) const {
    return simulationSpace == SimulationSpace::World ? position : GetTransform().TransformPoint(position);
}

std::optional<Bounds> ParticleSystem::WorldBounds(RenderDevice&) const {
    if (particles_.empty()) return std::nullopt;
    Bounds box(ToWorld(particles_.front().position), Vector3::zero);
    float largest = 0.0f;
    for (const Particle& p : particles_) {
        box.Encapsulate(ToWorld(p.position));
        largest = std::max(largest, p.size);
    }
    // The box so far covers only the centres; the largest size makes room for the squares around
    // them.
    box.Expand(largest);
    return box;
}

void ParticleSystem::Collect(RenderDevice&, DrawList& draws) const {
    for (const Particle& p : particles_) {
        SpriteDraw sprite;
        sprite.billboard = true;
        sprite.color = p.color;
        sprite.size = {p.size, p.size};
        sprite.world = Matrix4x4::Translate(ToWorld(p.position));
        sprite.layer = Layer();
        draws.sprites.push_back(sprite);
    }
}

} // namespace platform
