/*
 * Turns the player's touch into a logged and stored world choice, then has GateSupport load that
 * world, with a callback that places the player in it.
 */
#include "game/flow/SelectWorldGateC.h"

#include "api/logevent/DataAnalytics.h"
#include "game/data/DataManagerC.h"
#include "game/data/ListWorldDataC.h"
#include "game/data/WorldDatasC.h"
#include "game/flow/GateSupport.h"
#include "game/flow/LandC.h"
#include "game/flow/LandManagerC.h"
#include "game/player/PlayerC.h"

void SelectWorldGateC::OnTriggerEnter(engine::Collider& other) {
    PlayerC* player = GateSupport::PlayerOf(other);
    if (!player || !destinationWorld) return;
    DataAnalytics::LogEvent("select_land", "id", destinationWorld->ID);
    if (DataManagerC* data = DataManagerC::Ins(); data && data->Worlds())
        data->Worlds()->SetSelectedWorldID(destinationWorld->ID);
    // The callback checks this reference and looks the land manager up afresh, because the player,
    // manager or land may differ by the time it runs.
    engine::Ref<PlayerC> ref(player);
    GateSupport::TeleportTo(*this, teleportSound, destinationWorld, [ref] {
        LandManagerC* lands = LandManagerC::Ins();
        if (ref && lands && lands->firstLand()) ref->SetPosition(lands->firstLand()->PlayerStartPosition());
    });
}
