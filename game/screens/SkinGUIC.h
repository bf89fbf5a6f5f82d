// The skin screen, opened by the play screen's shop button: every skin as a row to get or put
// on. It pauses the game while open.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "extension/gui/BasePauseGUI.h"
#include "game/screens/SelectSkinListC.h"

class SkinGUIC : public KeloExtension::GUI::BasePauseGUI {
public:
    engine::Ref<SelectSkinListC> list;

    // Rebuilds the rows from the skin catalogue and logs "show_select_skin".
    void Open() override;

    static void Describe(engine::FieldList& f) {
        BasePopupGUI::Describe(f);
        f.field("list", &SkinGUIC::list);
    }
};
ENGINE_SERIALIZABLE(SkinGUIC);
