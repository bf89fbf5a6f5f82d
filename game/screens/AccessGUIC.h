// The pop-up of how the game reads and holds, opened from the settings: the language (each tap
// shows the next shipped one, by its own name), a left-handed layout of the play controls, their
// size in three steps, reduced motion and larger text. Every choice is saved and takes effect at
// once, behind the pop-up as well.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "extension/gui/BasePopupGUI.h"

class AccessGUIC : public KeloExtension::GUI::BasePopupGUI {
public:
    engine::Ref<engine::Button> languageButton;
    engine::Ref<engine::Text> languageText;
    engine::Ref<engine::Button> controlSizeButton;
    engine::Ref<engine::Text> controlSizeText;

    void Open() override;
    // Shows the next shipped language after the shown one.
    void NextLanguage();
    // Steps the control size: small, medium, large, then small again.
    void NextControlSize();

    static void Describe(engine::FieldList& f) {
        BasePopupGUI::Describe(f);
        f.field("languageButton", &AccessGUIC::languageButton)
            .field("languageText", &AccessGUIC::languageText)
            .field("controlSizeButton", &AccessGUIC::controlSizeButton)
            .field("controlSizeText", &AccessGUIC::controlSizeText);
    }

protected:
    void SetUp() override;
    void OnDestroy() override;

private:
    void ShowChoices();

    engine::EventToken optionsToken;
};
ENGINE_SERIALIZABLE(AccessGUIC);
