/*
 * Adds a blast and a timed return to the spring's launch by switching the object off and on.
 */
#include "game/level/BombC.h"

#include "extension/PoolObjects.h"

void BombC::PlayerEnter(PlayerC& player) {
    SpringC::PlayerEnter(player);
    if (explosionPrefab) KeloExtension::PoolObjects::Ins()->Spawn(explosionPrefab.Get(), transform().Position());
    gameObject().SetActive(false);
    // Drops a countdown still pending, so only one is left running.
    regenTween.Kill();
    engine::Ref<engine::GameObject> self(&gameObject());
    regenTween = engine::tween::Tween::DelayedCall(
        timeRegen,
        [self] {
            if (self) self->SetActive(true);
        },
        true);
}

void BombC::OnDestroy() { regenTween.Kill(); }
