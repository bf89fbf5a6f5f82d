/*
 * Resets the transporter whatever state it is in, even in mid-journey; an unset reference is
 * ignored.
 */
#include "game/level/TransportReseterC.h"

#include "engine/physics/Collider.h"

void TransportReseterC::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player") || !transporter) return;
    transporter->ResetPosition();
}
