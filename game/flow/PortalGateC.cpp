/*
 * Moves the player through a portal by handing TeleportTo a callback that finds the destination
 * and places the player there. The destination depends only on the portal's type and on the lands
 * loaded at the moment of the lookup, so a static function can find it without the portal.
 * Colliders that yield no player, and portals with no world, are ignored.
 */
#include "game/flow/PortalGateC.h"

#include "game/flow/GateSupport.h"
#include "game/flow/LandC.h"
#include "game/flow/LandManagerC.h"
#include "game/player/PlayerC.h"

std::string PortalGateC::GetTitle() const { return type == PortalGateType::Previous ? "PREVIOUS WORLD" : "NEXT WORLD"; }

engine::Transform* PortalGateC::GetDestination() const { return DestinationOf(type); }

engine::Transform* PortalGateC::DestinationOf(PortalGateType type) {
    LandManagerC* lands = LandManagerC::Ins();
    if (!lands) return nullptr;
    if (type == PortalGateType::Previous) return lands->lastLand() ? &lands->lastLand()->EndPoint() : nullptr;
    return lands->firstLand() ? &lands->firstLand()->PlayerStartPosition() : nullptr;
}

void PortalGateC::Start() {
    if (titleText) titleText->SetText(GetTitle());
}

void PortalGateC::OnTriggerEnter(engine::Collider& other) {
    PlayerC* player = GateSupport::PlayerOf(other);
    if (!player || !destinationWorld) return;
    // The callback holds a checked reference, so it does nothing if the player no longer exists.
    engine::Ref<PlayerC> ref(player);
    // The portal's own land goes with the old world, so the placing keeps only the kind of portal.
    const PortalGateType portal = type;
    GateSupport::TeleportTo(*this, teleportSound, destinationWorld, [ref, portal] {
        if (engine::Transform* destination = DestinationOf(portal); ref && destination) ref->SetPosition(*destination);
    });
}
