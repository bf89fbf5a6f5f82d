/*
 * Wires two buttons to the data and land managers: one adds coins, the other looks up the standing
 * land's index in the course and goes to the one after it.
 */
#include "game/screens/CheatPanelC.h"

#include "game/data/DataManagerC.h"
#include "game/data/LandDataC.h"
#include "game/data/ListWorldDataC.h"
#include "game/flow/LandManagerC.h"

void CheatPanelC::Start() {
    engine::Ref<CheatPanelC> self(this);
    if (coinButton)
        coinButton->onClick.Subscribe([self] {
            if (self) self->AddCoins();
        });
    if (nextLandButton)
        nextLandButton->onClick.Subscribe([self] {
            if (self) self->GoToNextLand();
        });
}

void CheatPanelC::AddCoins() {
    if (DataManagerC* data = DataManagerC::Ins()) data->GetCoin(coinAmount, 5);
}

void CheatPanelC::GoToNextLand() {
    DataManagerC* data = DataManagerC::Ins();
    LandManagerC* lands = LandManagerC::Ins();
    const ListWorldDataC* worlds = data ? data->Worlds() : nullptr;
    const LandDataC* standing = lands ? lands->StandingLand() : nullptr;
    // Does nothing until the catalogue is there and the player stands on a land, as there is no
    // index to step from.
    if (!worlds || !standing) return;
    const std::vector<LandDataC*> all = worlds->GetAllLands();
    const size_t next = static_cast<size_t>(worlds->GetLandIndex(*standing)) + 1;
    // With 10 lands, standing on index 9 gives 10, which fails the bound, so the last land leads
    // nowhere.
    if (next < all.size() && all[next]) lands->Go(all[next]->ID);
}
