// A skin stand: a character model wearing a skin the player does not own yet. Its second volume
// unlocks the skin as the player comes near; taking the reward owns it, and the stand goes away
// once the skin is owned, here or in the shop.
#pragma once

#include "engine/core/Event.h"
#include "game/data/ShopDataC.h"
#include "game/level/GetPointC.h"

class PlayerEnterTriggerC;

class GetSkinPointC : public GetPointC {
public:
    ShopDataC* shopData = nullptr;
    engine::Ref<PlayerEnterTriggerC> trigger;

    int Price() const override { return shopData ? shopData->Price : 0; }
    std::string ID() const override { return shopData ? shopData->ID : std::string(); }
    std::string Name() const override { return shopData ? shopData->Name : std::string(); }
    std::string Description() const override { return shopData ? shopData->Description : std::string(); }
    engine::ResourcePath Avatar() const override { return shopData ? shopData->Avatar : engine::ResourcePath{}; }
    void Init() override;
    void Get() override;
    void OnDestroy() override;

    static void Describe(engine::FieldList& f) {
        GetPointC::Describe(f);
        f.field("shopData", &GetSkinPointC::shopData).field("trigger", &GetSkinPointC::trigger);
    }

private:
    void OwnSkin(const std::string& id);

    engine::EventToken enterToken, ownedToken;
};
ENGINE_SERIALIZABLE(GetSkinPointC);
