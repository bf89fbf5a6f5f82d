/*
 * Runs a pane through a cycle of whole, fading, shattered and whole again. A touch clears the
 * whole flag and starts the fade, whose completion calls Break; Break hides the pane and schedules
 * ResetRender, which restores it. With the default times a pane is back 0.6 seconds after the
 * touch, if game time runs at normal speed.
 */
#include "game/level/GlassC.h"

#include "engine/audio/AudioClipField.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "extension/PoolObjects.h"
#include "extension/RecylableObject.h"
#include "extension/audio/AudioManager.h"
#include "game/flow/GameFeelC.h"
#include "game/level/RenderUltilities.h"

namespace tween = engine::tween;

void GlassC::Describe(engine::FieldList& f) {
    f.field("_renderer", &GlassC::_renderer)
        .field("brokenGlass", &GlassC::brokenGlass)
        .field("timeRegen", &GlassC::timeRegen).Range(0, engine::MaxContentSeconds)
        .field("timeFade", &GlassC::timeFade).Range(0, engine::MaxContentSeconds)
        .field("breakSound", &GlassC::breakSound);
}

void GlassC::Start() {
    ResetRender();
}

void GlassC::OnTriggerEnter(engine::Collider& /*other*/) {
    // A pane already giving way ignores further touches until it is whole again.
    if (!whole || !_renderer) return;
    // Cleared before the fade starts, so a second collider entering meanwhile cannot restart it.
    whole = false;
    fadeTween.Kill();
    // The fade starts from the material's current alpha; from 1, a 0.3 second linear fade is at
    // 0.5 after 0.15 seconds.
    fadeTween = tween::Tween::To(
                    [this] { return _renderer ? _renderer->material().GetColor("_BaseColor").a : 0.0f; },
                    [this](float alpha) {
                        if (_renderer) RenderUltilities::SetAlpha(*_renderer, alpha);
                    },
                    0.0f, timeFade)
                    .SetEase(tween::Ease::Linear)
                    .SetTarget(gameObject())
                    .OnComplete([this] { Break(); });
}

void GlassC::OnDestroy() {
    fadeTween.Kill();
    regenTween.Kill();
}

// Stops both tweens first, so a reset in the middle of a cycle is not undone by a late fade or
// repeated by a pending return.
void GlassC::ResetRender() {
    fadeTween.Kill();
    regenTween.Kill();
    whole = true;
    if (!_renderer) return;
    _renderer->gameObject().SetActive(true);
    RenderUltilities::SetAlpha(*_renderer, 1.0f);
}

void GlassC::Break() {
    whole = false;
    if (_renderer) _renderer->gameObject().SetActive(false);
    if (breakSound)
        if (auto* audio = KeloExtension::Audio::AudioManager::Ins()) audio->PlaySFX(breakSound);
    if (brokenGlass)
        if (auto* pool = KeloExtension::PoolObjects::Ins()) pool->Spawn(brokenGlass.Get(), transform().Position());
    GameFeelC::Play(FeelCue::Glass, transform().Position());
    // Breaking again restarts the countdown instead of leaving two returns pending.
    regenTween.Kill();
    regenTween = tween::Tween::DelayedCall(timeRegen, [this] { ResetRender(); }, true).SetTarget(gameObject());
}
