#pragma once
// Short-lived coloured points thrown out of a shape, drawn as camera-facing squares.
//
// Playback: Play() starts emitting (children's systems too); emission runs for `duration`
// seconds of scaled game time, again and again when looping. Stop() ends emission, and the
// particles already out live out their lifetime; Clear() removes them at once. Deactivating
// the object stops it and clears its particles. Random draws come from the engine's shared
// random source, so a seeded run repeats.
#include <cstddef>
#include <vector>

#include "platform/render/components/renderer.h"

namespace platform {

enum class ParticleShape { Sphere, Cone };
enum class SimulationSpace { Local, World };

// `count` particles at once when playback reaches `time` (each loop).
struct ParticleBurst {
    float time = 0.0f;
    int count = 10;
};

class ParticleSystem : public Renderer {
public:
    static constexpr float kGravity = 9.81f;

    // Authored.
    float duration = 5.0f;
    bool looping = true;
    bool playOnActivate = true;  // starts each time the object becomes active
    float lifetime = 5.0f;
    float speed = 5.0f;
    float size = 1.0f;
    Color color = Color::white;
    float gravityScale = 0.0f;   // times 9.81 downwards
    float emissionRate = 10.0f;  // particles per second while emitting
    std::vector<ParticleBurst> bursts;
    ParticleShape shape = ParticleShape::Cone;
    float radius = 1.0f;
    float coneAngle = 25.0f;  // degrees off the object's forward axis
    SimulationSpace simulationSpace = SimulationSpace::Local;
    int maxParticles = 1000;

    // These reach the systems on the object's descendants too (Play only the active ones);
    // pass false for this system alone.
    void Play() { Play(true); }
    void Play(bool withChildren);
    void Stop() { Stop(true); }
    void Stop(bool withChildren);
    void Clear() { Clear(true); }
    void Clear(bool withChildren);

    // From Play until Stop or Clear, or until a non-looping system has run its duration and
    // its last particle has died.
    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return emitting_; }
    std::size_t ParticleCount() const { return particles_.size(); }
    // Seconds into the current loop.
    float PlaybackTime() const { return playback_; }

    // Advances by dt seconds; the per-frame hook calls it with the scaled frame time.
    void Simulate(float dt);

    std::optional<Bounds> WorldBounds(RenderDevice& device) const override;
    void Collect(RenderDevice& device, DrawList& draws) const override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    struct Particle {
        Vector3 position;  // in the simulation space
        Vector3 velocity;
        float age = 0.0f;
        float lifetime = 0.0f;
        float size = 1.0f;
        Color color;
    };
    void PlaySelf();
    void StopSelf();
    void ClearSelf();
    void Emit(int count);
    void EmitOverLoop(float from, float to);
    Vector3 ToWorld(Vector3 position) const;

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    float playback_ = 0.0f;
    float owed_ = 0.0f;  // fraction of a particle the rate has built up
};

} // namespace platform
