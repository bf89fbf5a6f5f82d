// Sits on the real camera beside its brain and adds short, fading impulses to the pose and lens
// the brain shows: a shake (a jitter of the position, in metres) and a field-of-view kick (extra
// degrees that ease back). Runs after the brain, on real time, so slow motion and pauses do not
// stretch an impulse; what the brain writes each frame is never changed for good.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class CameraShake : public Component {
public:
    static constexpr int ExecutionOrder = 10001;

    // The largest jitter any number of stacked shakes adds, in metres.
    float maxAmplitude = 0.6f;
    // The widest kick any number of stacked kicks adds, in degrees.
    float maxFieldOfViewKick = 20.0f;

    // The last enabled shake, or null.
    static CameraShake* Main();
    // With reduced motion (a player's setting) no shake or kick starts, and running ones stop.
    static bool ReducedMotion();
    static void SetReducedMotion(bool reduced);

    // A jitter of up to `amplitude` metres that fades out over `seconds`; a stronger shake replaces
    // a weaker one still running, a weaker one is absorbed.
    void Shake(float amplitude, float seconds);
    // `degrees` more field of view at once, easing back to none over `seconds`.
    void KickFieldOfView(float degrees, float seconds);

    // What this frame adds, after the brain.
    Vector3 Offset() const { return offset; }
    float FieldOfViewOffset() const { return fovOffset; }
    bool IsShaking() const { return shakeLeft > 0; }

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    static void Describe(FieldList& f) {
        f.field("maxAmplitude", &CameraShake::maxAmplitude).Range(0, 10)
            .field("maxFieldOfViewKick", &CameraShake::maxFieldOfViewKick).Range(0, 90);
    }

private:
    void Restore();

    float shakeAmplitude = 0, shakeDuration = 0, shakeLeft = 0;
    float kickDegrees = 0, kickDuration = 0, kickLeft = 0;
    float clock = 0;
    Vector3 offset{0, 0, 0};
    float fovOffset = 0;
    // What was written last frame, to tell whether the brain has written a fresh pose since.
    Vector3 written{0, 0, 0};
    Vector3 base{0, 0, 0};
    float writtenFov = 0, baseFov = 0;
    bool applied = false;
};

ENGINE_SERIALIZABLE(CameraShake);

} // namespace engine
