/*
 * Steps the language and the control size, and shows the current choice of each. A tap only writes
 * the new choice to PlayerOptions; the labels are redrawn from its change event, so they also
 * follow changes made elsewhere. Both labels are read back from PlayerOptions, and no copy of a
 * choice is kept here.
 */
#include "game/screens/AccessGUIC.h"

#include "engine/text/Localization.h"
#include "engine/text/StringTable.h"
#include "game/data/PlayerOptions.h"

#include <vector>

void AccessGUIC::SetUp() {
    BasePopupGUI::SetUp();
    // The handlers hold this Ref and test it, since the button subscriptions are not removed in
    // OnDestroy.
    engine::Ref<AccessGUIC> self(this);
    if (languageButton)
        languageButton->onClick.Subscribe([self] {
            if (self) self->NextLanguage();
        });
    if (controlSizeButton)
        controlSizeButton->onClick.Subscribe([self] {
            if (self) self->NextControlSize();
        });
    optionsToken = PlayerOptions::OnChange.Subscribe([self] {
        if (self) self->ShowChoices();
    });
}

void AccessGUIC::OnDestroy() {
    PlayerOptions::OnChange.Unsubscribe(optionsToken);
    BasePopupGUI::OnDestroy();
}

void AccessGUIC::Open() {
    BasePopupGUI::Open();
    ShowChoices();
}

void AccessGUIC::NextLanguage() {
    const std::vector<engine::StringTable*>& languages = engine::Localization::Languages();
    if (languages.empty()) return;
    const std::string shown = PlayerOptions::ShownLanguage();
    // Stays 0 when the shown language is not in the list, so the tap picks the first one. With
    // three languages, index 2 wraps to 0.
    size_t next = 0;
    for (size_t i = 0; i < languages.size(); ++i)
        if (languages[i]->language == shown) next = (i + 1) % languages.size();
    PlayerOptions::SetLanguage(languages[next]->language);
}

void AccessGUIC::NextControlSize() {
    const int next = (static_cast<int>(PlayerOptions::Controls()) + 1) % 3;
    PlayerOptions::SetControls(static_cast<ControlSize>(next));
}

void AccessGUIC::ShowChoices() {
    if (languageText) {
        // A language by its own name, which no table translates.
        const std::string shown = PlayerOptions::ShownLanguage();
        for (const engine::StringTable* table : engine::Localization::Languages())
            if (table->language == shown) languageText->SetText(table->name);
    }
    if (controlSizeText) {
        // Indexed by the ControlSize value, so the order must match the enum. A fourth size needs
        // a name here and a larger modulus in NextControlSize.
        static constexpr const char* names[] = {"SMALL", "MEDIUM", "LARGE"};
        controlSizeText->SetText(names[static_cast<int>(PlayerOptions::Controls())]);
    }
}
