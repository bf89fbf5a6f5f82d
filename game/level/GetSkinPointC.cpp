/*
 * Hides the stand if its skin is owned, otherwise dresses it with an idle model. Two subscriptions
 * then drive it: the trigger unlocks the record, and the ownership event hides the stand.
 */
#include "game/level/GetSkinPointC.h"

#include "engine/anim/Animator.h"
#include "game/data/SkinDataC.h"
#include "game/level/PlayerEnterTriggerC.h"
#include "game/player/CharacterAnimatorC.h"
#include "game/player/CharacterModelC.h"

void GetSkinPointC::Init() {
    if (!shopData) return;
    if (shopData->IsOwned()) {
        SetShown(false);
    } else if (auto* skin = dynamic_cast<SkinDataC*>(shopData); skin && skin->ModelPrefab) {
        auto* model = engine::Instantiate(*skin->ModelPrefab.Get(), &ModelParent());
        model->transform().SetLocalScale({1, 1, 1});
        // A model on show needs no pose while nobody can see it.
        if (auto* rig = model->gameObject().GetComponent<engine::Animator>()) rig->cullWhenUnseen = true;
        if (auto* character = model->gameObject().GetComponent<CharacterModelC>())
            if (CharacterAnimatorC* animator = character->Animator()) animator->SetState(AnimationState::Idle);
    }
    // The handler captures the record alone, so it needs nothing from the stand.
    ShopDataC* record = shopData;
    if (trigger) enterToken = trigger->OnPlayerEnter.Subscribe([record] { record->Unlock(); });
    ownedToken = LockedFeatureData::OnOwned.Subscribe([this](const std::string& id) { OwnSkin(id); });
}

void GetSkinPointC::Get() {
    if (!shopData) return;
    shopData->Own();
    SetShown(false);
}

// The event is shared by all records, so the ID decides whether this stand is concerned.
void GetSkinPointC::OwnSkin(const std::string& id) {
    if (shopData && shopData->ID == id) SetShown(false);
}

// OnOwned is static and outlives the stand; a handler left subscribed would call into a destroyed
// object.
void GetSkinPointC::OnDestroy() {
    if (trigger) trigger->OnPlayerEnter.Unsubscribe(enterToken);
    LockedFeatureData::OnOwned.Unsubscribe(ownedToken);
}
