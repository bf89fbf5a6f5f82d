/*
 * `isMoved` lets one entry start one journey: Go sets it, and further entries are ignored until
 * ResetPosition clears it. Start resets too, so a piece begins waiting whatever value its content
 * gave the flag.
 */
#include "game/level/TransporterC.h"

#include "engine/physics/Collider.h"

void TransporterC::Start() {
    ResetPosition();
}

void TransporterC::OnTriggerEnter(engine::Collider& other) {
    if (isMoved || !other.gameObject().CompareTag("Player")) return;
    Go();
}

void TransporterC::ResetPosition() {
    isMoved = false;
    if (guide) guide->SetActive(true);
}

void TransporterC::Go() {
    isMoved = true;
    if (guide) guide->SetActive(false);
}

// Go is virtual, so this sets off the derived piece's own journey.
void TransporterC::Back() {
    Go();
}
