#include "game/flow/AppManagerC.h"

#include "game/data/PlayerOptions.h"

#include "api/ads/LoadingGUI.h"
#include "extension/audio/AudioManager.h"
#include "extension/gui/GUIController.h"
#include "game/flow/LandManagerC.h"
#include "game/screens/PlayGUIC.h"

using KeloExtension::GUI::GUIController;

void AppManagerC::Start() {
    // The player's language, text size and motion before the first screen shows.
    PlayerOptions::Apply();
    if (auto* audio = KeloExtension::Audio::AudioManager::Ins()) audio->ChangeBGMusic(bgSound, false);
    if (API::LoadingGUI* loading = GUIController::Ins()->Open<API::LoadingGUI>()) {
        loading->SetWait([] { return LandManagerC::Ins() && LandManagerC::Ins()->IsInitilized(); });
        loading->CloseCallback = [] { GUIController::Ins()->Open<PlayGUIC>(); };
    }
    StartCoroutine(IEInitAddressable());
}

engine::Routine AppManagerC::IEInitAddressable() {
    // The downloadable content lives in the local content folder, which is ready a frame later.
    co_await engine::NextFrame();
    IsInitilizedAdressable = true;
}
