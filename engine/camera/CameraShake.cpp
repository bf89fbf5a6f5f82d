/*
 * Adds fading position and field-of-view impulses on top of whatever pose the camera has each
 * frame. Shake and KickFieldOfView only set strengths and timers; LateUpdate runs the timers down,
 * finds the pose without the impulse, and writes that pose plus the new offset. It remembers both
 * the clean and the written values, so an offset is never added on top of an earlier one. The
 * enabled shakes share one list and one reduced-motion flag.
 */
#include "engine/camera/CameraShake.h"

#include "engine/core/EngineReset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {
std::vector<CameraShake*>& Shakes() {
    static std::vector<CameraShake*> all;
    return all;
}
bool& Reduced() {
    static bool reduced = false;
    return reduced;
}
// The bool exists only so that the hook is registered during static initialisation.
const bool resets = (AddResetHook([] { Reduced() = false; }), true);
} // namespace

bool CameraShake::ReducedMotion() { return Reduced(); }

void CameraShake::SetReducedMotion(bool reduced) {
    Reduced() = reduced;
    if (!reduced) return;
    // Only the timers are cleared; each shake's next LateUpdate puts the clean pose back.
    for (CameraShake* shake : Shakes()) shake->shakeLeft = shake->kickLeft = 0;
}

CameraShake* CameraShake::Main() { return Shakes().empty() ? nullptr : Shakes().back(); }

void CameraShake::OnEnable() { Shakes().push_back(this); }

void CameraShake::OnDisable() {
    std::erase(Shakes(), this);
    Restore();
}

void CameraShake::Shake(float amplitude, float seconds) {
    // Written as negated comparisons so that NaN is refused as well.
    if (!(amplitude > 0) || !(seconds > 0) || Reduced()) return;
    const float now = shakeDuration > 0 ? shakeAmplitude * shakeLeft / shakeDuration : 0.0f;
    if (amplitude < now) return;
    shakeAmplitude = std::min(amplitude, maxAmplitude);
    shakeDuration = shakeLeft = seconds;
}

void CameraShake::KickFieldOfView(float degrees, float seconds) {
    if (!(seconds > 0) || degrees == 0 || Reduced()) return;
    const float now = kickDuration > 0 ? kickDegrees * kickLeft / kickDuration : 0.0f;
    // Kicks add up, unlike shakes: 12 degrees over 0.4 s with 0.2 s left counts as 6, so a new
    // kick of 18 makes 24, held to 20 by the default limit.
    kickDegrees = std::clamp(now + degrees, -maxFieldOfViewKick, maxFieldOfViewKick);
    kickDuration = kickLeft = seconds;
}

void CameraShake::Restore() {
    if (!applied) return;
    applied = false;
    // Anything that has moved the camera since our last write wins; only our own value is undone.
    if (transform().Position() == written) transform().SetPosition(base);
    if (Camera* camera = GetComponent<Camera>(); camera && camera->FieldOfView() == writtenFov)
        camera->SetFieldOfView(baseFov);
}

void CameraShake::LateUpdate() {
    const float dt = Time::UnscaledDeltaTime();
    clock += dt;
    shakeLeft = std::max(0.0f, shakeLeft - dt);
    kickLeft = std::max(0.0f, kickLeft - dt);

    // A pose the brain did not rewrite since our last frame still carries our offset.
    Camera* camera = GetComponent<Camera>();
    const Vector3 position = transform().Position();
    base = applied && position == written ? base : position;
    if (camera) baseFov = applied && camera->FieldOfView() == writtenFov ? baseFov : camera->FieldOfView();

    offset = {0, 0, 0};
    if (shakeLeft > 0) {
        // Sines at unrelated rates read as a random jolt but stay smooth from frame to frame.
        const float fade = shakeLeft / shakeDuration;
        // Squared, so the jitter dies away quickly: with half the time left, a 0.4 m shake moves
        // by at most 0.1 m per axis.
        const float a = shakeAmplitude * fade * fade;
        const Vector3 local(std::sin(clock * 47.0f) * 0.6f + std::sin(clock * 83.0f + 1.3f) * 0.4f,
                            std::sin(clock * 59.0f + 2.1f) * 0.6f + std::sin(clock * 97.0f + 0.4f) * 0.4f, 0.0f);
        // The jitter has no depth part and is turned into the camera's own axes, so the view moves
        // sideways and up or down but not forward.
        offset = transform().Rotation() * (local * a);
    }
    // Eases back out of the kick: fast at first, gently at the end.
    fovOffset = kickLeft > 0 ? kickDegrees * (kickLeft / kickDuration) * (kickLeft / kickDuration) : 0.0f;

    if (shakeLeft <= 0 && kickLeft <= 0 && fovOffset == 0 && offset == Vector3(0, 0, 0)) {
        if (applied) {
            // The base was refreshed above, so this keeps a newly written pose and otherwise
            // removes our last offset.
            transform().SetPosition(base);
            if (camera) camera->SetFieldOfView(baseFov);
            applied = false;
        }
        return;
    }
    written = base + offset;
    transform().SetPosition(written);
    if (camera) {
        camera->SetFieldOfView(baseFov + fovOffset);
        // Read back rather than assumed, so next frame's equality test compares against what the
        // camera really reports.
        writtenFov = camera->FieldOfView();
    }
    applied = true;
}

} // namespace engine
