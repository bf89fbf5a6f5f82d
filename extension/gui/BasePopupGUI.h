// A pop-up screen: its close buttons run the screen's own `Close`, and the class counts the
// pop-ups opened against those whose closing has finished.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "extension/gui/BaseGUI.h"

#include <vector>

namespace KeloExtension::GUI {

class BasePopupGUI : public BaseGUI {
public:
    static void Describe(engine::FieldList& f) { f.field("closeButtons", &BasePopupGUI::closeButtons); }

    std::vector<engine::Ref<engine::Button>> closeButtons;

    // Raised by every `Open` (also of an open pop-up), lowered at the end of every close.
    static inline int OpeningCount = 0;
    static bool HasOpeningPopup() { return OpeningCount > 0; }

    void Open() override;
    void OnClosed() override;

protected:
    void SetUp() override;
};

} // namespace KeloExtension::GUI
