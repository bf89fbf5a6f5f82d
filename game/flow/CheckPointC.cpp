/*
 * Switches a checkpoint between its coin and its model, and answers the player's arrival. The
 * event, log, particle, cue and sound come with every reach; the growing model and the new-land
 * screen follow only while the land record is still locked. This code shows the model as unlocked
 * but leaves the record itself unchanged.
 */
#include "game/flow/CheckPointC.h"

#include "api/logevent/DataAnalytics.h"
#include "engine/tween/TransformTweens.h"
#include "extension/audio/AudioManager.h"
#include "extension/gui/GUIController.h"
#include "game/flow/GameFeelC.h"
#include "game/data/LandDataC.h"
#include "game/screens/NewLandGUIC.h"

void CheckPointC::SetUnlock(bool isUnlocked) {
    if (checkPointModel) checkPointModel->SetActive(isUnlocked);
    if (coin) coin->SetActive(!isUnlocked);
}

// A checkpoint without a land record starts as locked, with its coin showing.
void CheckPointC::Start() { SetUnlock(landData && landData->IsUnlocked()); }

void CheckPointC::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player") || !landData) return;
    OnReach.Invoke(*this);
    DataAnalytics::LogEvent("reach_land", "id", landData->ID);
    if (particle) particle->Play();
    GameFeelC::Play(FeelCue::Checkpoint, transform().Position());
    if (auto* audio = KeloExtension::Audio::AudioManager::Ins(); audio && reachAudio) audio->PlaySFX(reachAudio);
    if (landData->IsUnlocked()) return;
    SetUnlock(true);
    if (checkPointModel) {
        engine::Transform& model = checkPointModel->transform();
        // A reach during an earlier growth would leave two tweens driving the same scale, so the
        // old one is stopped before the model restarts from zero.
        growTween.Kill();
        model.SetLocalScale({0, 0, 0});
        growTween = engine::tween::DOScale(model, 1.0f, 0.5f).SetEase(engine::tween::Ease::OutBack).SetTarget(*this);
    }
    // Copied to a local so that the delayed callback captures the record and not this component.
    LandDataC* land = landData;
    engine::tween::Tween::DelayedCall(
        NewLandDelay,
        [land] {
            if (auto* screen = KeloExtension::GUI::GUIController::Ins()->Open<NewLandGUIC>()) screen->SetLand(land);
        },
        true)
        .SetTarget(*this);
}

void CheckPointC::Describe(engine::FieldList& f) {
    f.field("landData", &CheckPointC::landData)
        .field("coin", &CheckPointC::coin)
        .field("checkPointModel", &CheckPointC::checkPointModel)
        .field("particle", &CheckPointC::particle)
        .field("reachAudio", &CheckPointC::reachAudio)
        .field("_collider", &CheckPointC::_collider);
}
