// The gift screen: one offered reward (a booster, a skin, a vehicle) with its picture, name and
// description, got by watching a rewarded advert (or, where allowed, for coins). Pauses the game
// while open.
#pragma once

#include "engine/assets/ResourcePath.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "extension/gui/BasePauseGUI.h"
#include "game/screens/BuyButtonC.h"

#include <functional>
#include <string>

class GiftGUIC : public KeloExtension::GUI::BasePauseGUI {
public:
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> descText;
    engine::Ref<engine::Image> avatarImage;
    engine::Ref<engine::Button> getButton;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<BuyButtonC> buyButton; // shown only when the offer may be bought for coins
    std::string id; // the offer's ID, also the rewarded advert's placement
    std::function<void()> OnGet;

    // Called right after `Open`.
    void SetUp(const std::string& offerID, const std::string& name, const std::string& desc, int offerPrice,
               const engine::ResourcePath& avatar, bool canBuy, std::function<void()> sucessCallback);
    void OnClickGet();
    void OnClickClose();
    void OnBuy();
    void GetReward();

    static void Describe(engine::FieldList& f) {
        f.field("nameText", &GiftGUIC::nameText)
            .field("descText", &GiftGUIC::descText)
            .field("avatarImage", &GiftGUIC::avatarImage)
            .field("getButton", &GiftGUIC::getButton)
            .field("closeButton", &GiftGUIC::closeButton)
            .field("buyButton", &GiftGUIC::buyButton);
    }

protected:
    void SetUp() override;
};
ENGINE_SERIALIZABLE(GiftGUIC);
