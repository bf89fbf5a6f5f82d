// A cell of a shop list (a skin or a hat): its picture and price, and a buy, watch or equip
// button by what the player may do with it; pooled, so a list takes its cells back and forth.
// It offers what the skin screen's row offers for the same item: the coin price while the player
// can pay it, otherwise a rewarded advert (placement: the item's ID), and "FREE" at price 0.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "extension/RecylableObject.h"
#include "game/data/ShopTypes.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

class ShopItemC : public KeloExtension::RecylableObject {
public:
    engine::Ref<engine::Image> avatarImage;
    engine::Ref<engine::Button> watchButton;
    engine::Ref<engine::Button> buyButton;
    engine::Ref<engine::Button> equipButton;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::GameObject> selectedGroup;
    engine::Ref<engine::GameObject> usingGroup;
    bool isSelected = false;
    bool isOwned = false;
    bool isUsing = false;
    int price = 0;

    std::function<void(ShopItemC*)> OnSelect;
    std::function<void(ShopItemC*)> OnUnlockSucess;
    std::function<void(ShopItemC*)> OnEquip;

    const std::string& id() const { return itemID; }
    void SetId(std::string value) { itemID = std::move(value); }
    int index() const { return itemIndex; }
    void SetIndex(int value) { itemIndex = value; }
    // `Ads` while the player has fewer coins than the price, else `Coin`; kept up to date.
    BuyType buyType() const { return type; }

    void SetAvatar(std::shared_ptr<engine::Sprite> sprite);
    void SetPrice(int value);
    void Own(bool value);
    void Use(bool value);
    void Select(bool value);

    void OnClick();
    void OnClickBuy();
    void OnClickWatch();
    void OnClickEquip();

    void Start() override;
    void OnDestroy() override;

    static void Describe(engine::FieldList& f) {
        RecylableObject::Describe(f);
        f.field("avatarImage", &ShopItemC::avatarImage)
            .field("watchButton", &ShopItemC::watchButton)
            .field("buyButton", &ShopItemC::buyButton)
            .field("equipButton", &ShopItemC::equipButton)
            .field("priceText", &ShopItemC::priceText)
            .field("selectedGroup", &ShopItemC::selectedGroup)
            .field("usingGroup", &ShopItemC::usingGroup);
    }

private:
    void ColorPrice();
    void ShowButtons();
    // The buy type the coins allow, and the buttons that go with it.
    void RefreshOffer();

    std::string itemID;
    int itemIndex = 0;
    BuyType type = BuyType::Coin;
    engine::EventToken coinToken;
};
ENGINE_SERIALIZABLE(ShopItemC);
