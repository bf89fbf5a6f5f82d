// A particle effect: bursts and continuous emission of camera-facing, fading dots. Simulated in
// `Update` (so headless runs and tests see the same particles), drawn by the renderer as one
// batch per effect.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/render/Texture.h"

#include <array>
#include <cstdint>
#include <utility>
#include <memory>
#include <random>
#include <vector>

namespace engine {

enum class ParticleShape { Point, Sphere, Cone };

inline auto EnumNames(ParticleShape) {
    return std::array<std::pair<const char*, ParticleShape>, 3>{
        {{"Point", ParticleShape::Point}, {"Sphere", ParticleShape::Sphere}, {"Cone", ParticleShape::Cone}}};
}

struct ParticleSettings {
    // The most particles one effect may hold, emit at once or emit per second.
    static constexpr int MaxParticles = 10000;

    float duration = 1.0f;           // seconds of one emission cycle
    bool looping = true;
    bool playOnAwake = true;
    Vector2 lifetime{0.8f, 1.2f};    // seconds, picked between min and max
    Vector2 speed{2.0f, 4.0f};       // metres per second
    Vector2 size{0.15f, 0.3f};       // metres
    float sizeAtEnd = 0.5f;          // size multiplier at the end of a particle's life
    Color startColor = Color::White();
    Color endColor{1, 1, 1, 0};
    float gravityModifier = 0.0f;    // times 9.81 m/s² downward
    float drag = 0.0f;               // fraction of speed lost per second
    float rateOverTime = 10.0f;      // particles per second while playing
    int burstCount = 0;              // particles at the start of each cycle
    ParticleShape shape = ParticleShape::Cone;
    float shapeRadius = 0.1f;
    float coneAngle = 25.0f;         // degrees around the object's up axis
    bool worldSpace = true;          // particles stay where they were emitted when the object moves
    bool unscaledTime = false;
    int maxParticles = 1000;

    static void Describe(FieldList& f) {
        using S = ParticleSettings;
        f.field("duration", &S::duration).Range(0.01, 3600).field("looping", &S::looping)
            .field("playOnAwake", &S::playOnAwake)
            .field("lifetime", &S::lifetime).Range(0, 3600).field("speed", &S::speed).Range(-1000, 1000)
            .field("size", &S::size).Range(0, 1000).field("sizeAtEnd", &S::sizeAtEnd).Range(0, 1000)
            .field("startColor", &S::startColor).field("endColor", &S::endColor)
            .field("gravityModifier", &S::gravityModifier).Range(-100, 100).field("drag", &S::drag).Range(0, 100)
            .field("rateOverTime", &S::rateOverTime).Range(0, MaxParticles)
            .field("burstCount", &S::burstCount).Range(0, MaxParticles).field("shape", &S::shape)
            .field("shapeRadius", &S::shapeRadius).Range(0, 1000).field("coneAngle", &S::coneAngle).Range(0, 180)
            .field("worldSpace", &S::worldSpace).field("unscaledTime", &S::unscaledTime)
            .field("maxParticles", &S::maxParticles).Range(0, MaxParticles);
    }
};

struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age;
    float lifetime;
    float size;
};

class ParticleSystem : public Component {
public:
    ParticleSettings settings;
    // Drawn with this texture (a soft round dot when empty).
    std::shared_ptr<Texture> texture;

    void Play();
    // Stops emitting; particles in flight live out their lives unless `clear` is set.
    void Stop(bool clear = false);
    void Emit(int count);
    void Clear() { particles.clear(); }
    bool IsPlaying() const { return playing; }
    // Playing, or particles still in flight.
    bool IsAlive() const { return playing || !particles.empty(); }
    int ParticleCount() const { return static_cast<int>(particles.size()); }
    // Positions in world space (or local space without `worldSpace`).
    const std::vector<Particle>& Particles() const { return particles; }
    // The colour and size a particle has now.
    Color ColorOf(const Particle& p) const;
    float SizeOf(const Particle& p) const;

    static const std::vector<ParticleSystem*>& All();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static void Describe(FieldList& f) { f.field("settings", &ParticleSystem::settings); }

private:
    float RandomRange(const Vector2& range);
    void Spawn();

    std::vector<Particle> particles;
    bool playing = false;
    float cycleTime = 0;
    float pending = 0;
    // Whether a looping system was out of sight when last asked, and the frames until it is
    // asked again: a look every few frames is soon enough for ambient sparkle.
    bool unseen = false;
    uint32_t sightCheckIn = 0;
    std::minstd_rand rng{NextSeed()};
    static uint32_t NextSeed();
};

ENGINE_SERIALIZABLE(ParticleSystem);

} // namespace engine
