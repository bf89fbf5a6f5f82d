/*
 * Listens to one event shared by all buttons instead of subscribing to each, so buttons need no
 * set-up of their own.
 */
#include "game/screens/ButtonClickSoundC.h"

#include "engine/ui/Button.h"
#include "extension/audio/AudioManager.h"
#include "extension/gui/ButtonScale.h"

void ButtonClickSoundC::Awake() {
    clickToken = engine::Button::OnAnyPointerClick.Subscribe([](engine::Button& button) {
        // Without this return such a button would sound twice.
        if (dynamic_cast<KeloExtension::GUI::ButtonScale*>(&button)) return;
        if (auto* audio = KeloExtension::Audio::AudioManager::Ins()) audio->PlayButtonClickSFX();
    });
}

void ButtonClickSoundC::OnDestroy() { engine::Button::OnAnyPointerClick.Unsubscribe(clickToken); }
