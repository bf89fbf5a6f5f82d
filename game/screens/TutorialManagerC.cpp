/*
 * Decides when the hint panel is active and when it is done for good. Each change of standing land
 * runs CheckShow, which weighs the saved flag and the land's world. Walking and jumping are
 * gathered in two flags, and once both are set Update calls Close, which hides the panel and saves
 * the flag.
 */
#include "game/screens/TutorialManagerC.h"

#include "engine/core/GameObject.h"
#include "extension/PreferenceStoreExtension.h"
#include "game/data/DataManagerC.h"
#include "game/data/ListWorldDataC.h"
#include "game/flow/GameplayManagerC.h"
#include "game/flow/LandManagerC.h"
#include "game/player/PlayerC.h"

using KeloExtension::PreferenceStoreExtension;

void TutorialManagerC::Start() {
    engine::Ref<TutorialManagerC> self(this);
    if (closeButton)
        closeButton->onClick.Subscribe([self] {
            if (self) self->Close();
        });
    // Subscribed for the screen's whole life: the panel is inactive most of it.
    moveToken = PlayerC::OnMove.Subscribe([self] {
        if (self) self->moved = true;
    });
    landToken = LandManagerC::OnChangeStandingLand.Subscribe([self](LandDataC*) {
        if (self) self->CheckShow();
    });
}

void TutorialManagerC::OnDestroy() {
    PlayerC::OnMove.Unsubscribe(moveToken);
    LandManagerC::OnChangeStandingLand.Unsubscribe(landToken);
}

void TutorialManagerC::Update() {
    const GameplayManagerC* game = GameplayManagerC::Ins();
    const PlayerC* player = game ? game->Player() : nullptr;
    // Jumping is polled, unlike moving, so a jump counts only if this Update runs while it lasts.
    if (player && player->IsJumping()) jumped = true;
    if (moved && jumped) Close();
}

bool TutorialManagerC::isShowed() const { return PreferenceStoreExtension::GetBool(showKey, false); }

void TutorialManagerC::setIsShowed(bool value) { PreferenceStoreExtension::SetBool(showKey, value); }

bool TutorialManagerC::InFirstWorld(const LandDataC* standing) {
    const DataManagerC* data = DataManagerC::Ins();
    const ListWorldDataC* worlds = data ? data->Worlds() : nullptr;
    // Without world data or a standing land the answer is yes, so only the saved flag can hold the
    // hint back.
    if (!worlds || !standing) return true;
    const LandDataC* first = worlds->FirstLand();
    return !first || worlds->FindWorld(*standing) == worlds->FindWorld(*first);
}

void TutorialManagerC::CheckShow() {
    const LandManagerC* lands = LandManagerC::Ins();
    gameObject().SetActive(!isShowed() && InFirstWorld(lands ? lands->StandingLand() : nullptr));
}

void TutorialManagerC::Close() {
    gameObject().SetActive(false);
    setIsShowed(true);
}
