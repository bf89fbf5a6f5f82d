#include "game/screens/CompleteGameGUIC.h"

#include "engine/math/Saturating.h"
#include "extension/DateTimeExtension.h"
#include "game/data/DataManagerC.h"
#include "game/data/LandDataC.h"
#include "game/data/ListWorldDataC.h"
#include "game/flow/LandManagerC.h"

#include <string>

void CompleteGameGUIC::SetUp() {
    BasePauseGUI::SetUp();
    engine::Ref<CompleteGameGUIC> self(this);
    if (replayButton)
        replayButton->onClick.Subscribe([self] {
            if (self) self->OnClickReplay();
        });
}

void CompleteGameGUIC::SetClimb(float seconds, float height) {
    if (timeText) timeText->SetPattern("Total time: {0}", {KeloExtension::DateTimeExtension::ToMinuteFormat(seconds)});
    if (heightText) heightText->SetPattern("Height: {0}m", {std::to_string(engine::math::TruncateToInt32(height))});
}

void CompleteGameGUIC::OnClickReplay() {
    DataManagerC* data = DataManagerC::Ins();
    const ListWorldDataC* worlds = data ? data->Worlds() : nullptr;
    const LandDataC* first = worlds ? worlds->FirstLand() : nullptr;
    if (LandManagerC* lands = LandManagerC::Ins(); lands && first) lands->Go(first->ID);
    Close();
}
