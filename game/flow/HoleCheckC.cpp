/*
 * Logs the fall of a collider tagged as the player, then leaves the move and the go-back check to
 * LandManagerC.
 */
#include "game/flow/HoleCheckC.h"

#include "api/logevent/DataAnalytics.h"
#include "engine/core/GameObject.h"
#include "game/flow/LandManagerC.h"

void HoleCheckC::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    DataAnalytics::LogEvent("fall_into_hole");
    if (LandManagerC* lands = LandManagerC::Ins()) lands->EnterHole();
}
