/*
 * Ties a land's entry volume to the rest of the game. Start subscribes to the volume and OnDestroy
 * gives the token back. In between, each entry first records this land as the standing one with
 * LandManagerC and then resets its transporters.
 */
#include "game/flow/LandC.h"

#include "game/flow/GameplayManagerC.h"
#include "game/flow/LandManagerC.h"
#include "game/level/PlayerEnterTriggerC.h"
#include "game/level/TransporterC.h"
#include "game/player/PlayerC.h"

engine::Transform& LandC::PlayerStartPosition() {
    return playerStartPosition ? playerStartPosition->transform() : transform();
}

// Falls back in two steps: the end point, then the start point, then the land's own transform.
engine::Transform& LandC::EndPoint() { return endPosition ? endPosition->transform() : PlayerStartPosition(); }

// A land without a catalogue entry matches no identifier.
bool LandC::IsMine(std::string_view landID) const { return data && data->ID == landID; }

void LandC::Start() {
    if (trigger) enterToken = trigger->OnPlayerEnter.Subscribe([this] { OnPlayerEnter(); });
}

void LandC::OnDestroy() {
    // The subscribed lambda holds this land's pointer, so it must not outlive the land.
    if (trigger) trigger->OnPlayerEnter.Unsubscribe(enterToken);
}

void LandC::OnPlayerEnter() {
    if (LandManagerC* manager = LandManagerC::Ins(); manager && data) manager->SetStandingLand(data);
    PlayerC* player = GameplayManagerC::Ins() ? GameplayManagerC::Ins()->Player() : nullptr;
    for (auto& transporter : transporters) {
        if (!transporter) continue;
        // One carrying the player (a ride that left the land's area and came back) goes on: sent
        // home, it would drop the player.
        if (player && player->transform().IsChildOf(transporter->transform())) continue;
        transporter->ResetPosition();
    }
}

void LandC::Describe(engine::FieldList& f) {
    f.field("isFirstLand", &LandC::isFirstLand)
        .field("data", &LandC::data)
        .field("playerStartPosition", &LandC::playerStartPosition)
        .field("endPosition", &LandC::endPosition)
        .field("trigger", &LandC::trigger)
        .field("transporters", &LandC::transporters);
}
