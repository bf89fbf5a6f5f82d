#include "extension/gui/BasePopupGUI.h"

#include "engine/core/EngineReset.h"

namespace KeloExtension::GUI {
namespace {
// The comma expression exists to register the hook during static initialisation; its value is just
// `true`.
const bool resetCount = (engine::AddResetHook([] { BasePopupGUI::OpeningCount = 0; }), true);
}

void BasePopupGUI::SetUp() {
    BaseGUI::SetUp();
    engine::Ref<BasePopupGUI> self(this);
    for (auto& button : closeButtons) {
        if (!button) continue;
        button->onClick.Subscribe([self] {
            if (self) self->Close();
        });
    }
}

void BasePopupGUI::Open() {
    BaseGUI::Open();
    ++OpeningCount;
}

// Lowered here and not in `Close`, so `HasOpeningPopup` stays true while the hide animation plays.
void BasePopupGUI::OnClosed() {
    BaseGUI::OnClosed();
    --OpeningCount;
}

} // namespace KeloExtension::GUI
