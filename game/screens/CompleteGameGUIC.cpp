#include "game/screens/CompleteGameGUIC.h"

#include "game/data/DataManagerC.h"
#include "game/data/LandDataC.h"
#include "game/data/ListWorldDataC.h"
#include "game/flow/LandManagerC.h"

void CompleteGameGUIC::SetUp() {
    BasePauseGUI::SetUp();
    engine::Ref<CompleteGameGUIC> self(this);
    if (replayButton)
        replayButton->onClick.Subscribe([self] {
            if (self) self->OnClickReplay();
        });
}

void CompleteGameGUIC::OnClickReplay() {
    DataManagerC* data = DataManagerC::Ins();
    const ListWorldDataC* worlds = data ? data->Worlds() : nullptr;
    const LandDataC* first = worlds ? worlds->FirstLand() : nullptr;
    if (LandManagerC* lands = LandManagerC::Ins(); lands && first) lands->Go(first->ID);
    Close();
}
