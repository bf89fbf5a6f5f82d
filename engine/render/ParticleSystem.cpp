#include "engine/render/ParticleSystem.h"

#include "engine/render/ViewCulling.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
std::vector<ParticleSystem*>& Registry() {
    static std::vector<ParticleSystem*> all;
    return all;
}
} // namespace

// Each system gets a different seed that depends only on creation order, so a run creating them in
// the same order repeats its random numbers. The first seed is 12345 + 7919 = 20264.
uint32_t ParticleSystem::NextSeed() {
    static uint32_t next = 12345;
    return next += 7919;
}

float ParticleSystem::RandomRange(const Vector2& range) {
    std::uniform_real_distribution<float> d(0.0f, 1.0f);
    return range.x + (range.y - range.x) * d(rng);
}

void ParticleSystem::Play() {
    // A second call while playing must not restart the cycle or add another burst.
    if (playing) return;
    playing = true;
    cycleTime = 0;
    pending = 0;
    Emit(settings.burstCount);
}

void ParticleSystem::Stop(bool clear) {
    playing = false;
    if (clear) particles.clear();
}

void ParticleSystem::Emit(int count) {
    // Never more than there is room for: a huge count costs no more than a full effect.
    const int room = settings.maxParticles - static_cast<int>(particles.size());
    for (int i = 0; i < std::min(count, room); ++i) Spawn();
}

void ParticleSystem::Spawn() {
    if (static_cast<int>(particles.size()) >= settings.maxParticles) return;
    // A direction inside the cone around local up, or anywhere for a sphere.
    const float u = RandomRange({0, 1}), v = RandomRange({0, 1});
    Vector3 dir;
    if (settings.shape == ParticleShape::Cone) {
        const float cosMax = std::cos(settings.coneAngle * math::Deg2Rad);
        // Picking the cosine evenly between cosMax and 1 spreads directions evenly over the cone's
        // cap; picking the angle evenly would crowd the axis. At 25 degrees cosMax is about 0.906,
        // so u = 0 gives straight up and u = 1 the cone's edge.
        const float c = 1.0f - u * (1.0f - cosMax), s = std::sqrt(std::max(0.0f, 1.0f - c * c));
        const float a = v * 2.0f * math::Pi;
        dir = {s * std::cos(a), c, s * std::sin(a)};
    } else {
        // An even height from -1 to 1 covers the sphere evenly. Point takes this branch too, so it
        // emits in all directions from the origin.
        const float z = u * 2.0f - 1.0f, s = std::sqrt(std::max(0.0f, 1.0f - z * z)), a = v * 2.0f * math::Pi;
        dir = {s * std::cos(a), z, s * std::sin(a)};
    }
    Vector3 offset(0);
    if (settings.shape != ParticleShape::Point) offset = dir * (settings.shapeRadius * RandomRange({0, 1}));
    // The 0.01 s floor keeps the age / lifetime divisions in ColorOf and SizeOf away from zero.
    Particle p{offset, dir * RandomRange(settings.speed), 0, std::max(0.01f, RandomRange(settings.lifetime)),
               RandomRange(settings.size)};
    // Converted once at birth, so later movement of the object doesn't drag the particle along.
    if (settings.worldSpace) {
        const Transform& t = transform();
        p.position = t.TransformPoint(p.position);
        p.velocity = t.TransformDirection(p.velocity);
    }
    particles.push_back(p);
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    return math::Lerp(settings.startColor, settings.endColor, p.age / p.lifetime);
}

float ParticleSystem::SizeOf(const Particle& p) const {
    return p.size * math::Lerp(1.0f, settings.sizeAtEnd, p.age / p.lifetime);
}

void ParticleSystem::Update() {
    const float dt = settings.unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    // A looping system no camera shows (the glints of far coins) neither emits nor moves: it has
    // nothing to finish, and starts afresh when it comes into view.
    if (playing && settings.looping) {
        if (sightCheckIn == 0) {
            constexpr uint32_t kFramesBetweenLooks = 8;
            const float reach = settings.shapeRadius + std::max(std::abs(settings.speed.x), std::abs(settings.speed.y)) *
                                                           std::max(settings.lifetime.x, settings.lifetime.y) +
                                std::max(settings.size.x, settings.size.y);
            unseen = !ViewCulling::Visible(transform().Position(), reach);
            // Spread over the frames, so that a land of glints does not look all at once.
            sightCheckIn = kFramesBetweenLooks + static_cast<uint32_t>(GetInstanceID()) % kFramesBetweenLooks / 2;
        }
        --sightCheckIn;
        if (unseen) {
            particles.clear();
            return;
        }
    }
    if (playing) {
        cycleTime += dt;
        // Kept below what fits an int: beyond a full effect more particles change nothing.
        pending = std::min(pending + std::max(0.0f, settings.rateOverTime) * dt,
                           static_cast<float>(std::max(0, settings.maxParticles)) + 1.0f);
        const int n = static_cast<int>(pending);
        pending -= static_cast<float>(n);
        Emit(n);
        if (settings.duration > 0 && cycleTime >= settings.duration) {
            if (settings.looping) {
                // Whole cycles at once: a cycle far shorter than the frame would otherwise loop
                // for ever once the subtraction stops changing the time.
                const float cycles = std::floor(cycleTime / settings.duration);
                cycleTime = std::max(0.0f, cycleTime - cycles * settings.duration);
                if (cycleTime >= settings.duration) cycleTime = 0;
                if (settings.burstCount > 0) {
                    const int room = std::max(0, settings.maxParticles - static_cast<int>(particles.size()));
                    const int bursts = static_cast<int>(std::min(cycles, static_cast<float>(room / settings.burstCount + 1)));
                    for (int i = 0; i < bursts; ++i) Emit(settings.burstCount);
                }
            } else {
                playing = false;
            }
        }
    }
    const Vector3 gravity(0, -9.81f * settings.gravityModifier, 0);
    const float keep = std::max(0.0f, 1.0f - settings.drag * dt);
    for (Particle& p : particles) {
        p.age += dt;
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });
}

const std::vector<ParticleSystem*>& ParticleSystem::All() { return Registry(); }

void ParticleSystem::OnEnable() {
    Registry().push_back(this);
    if (settings.playOnAwake) Play();
}

// Only leaves the list: `playing` and the particles stay as they were, so enabling again resumes
// the effect and Play in OnEnable does nothing if it was still playing.
void ParticleSystem::OnDisable() { std::erase(Registry(), this); }

} // namespace engine
