#include "game/screens/TutorialManagerC.h"

#include "engine/core/GameObject.h"
#include "extension/PreferenceStoreExtension.h"

using KeloExtension::PreferenceStoreExtension;

void TutorialManagerC::Start() {
    engine::Ref<TutorialManagerC> self(this);
    if (closeButton)
        closeButton->onClick.Subscribe([self] {
            if (self) self->Close();
        });
}

bool TutorialManagerC::isShowed() const { return PreferenceStoreExtension::GetBool(showKey, false); }

void TutorialManagerC::setIsShowed(bool value) { PreferenceStoreExtension::SetBool(showKey, value); }

void TutorialManagerC::CheckShow() { gameObject().SetActive(!isShowed()); }

void TutorialManagerC::Close() {
    gameObject().SetActive(false);
    setIsShowed(true);
}
