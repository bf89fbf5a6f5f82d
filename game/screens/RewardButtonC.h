// A price button: pays in coins when the player has enough, otherwise offers a rewarded advert
// whose placement is the button's `ID`; a price of 0 is a free offer. Its groups show which of
// the three the player is offered, refreshed on every coin change.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>

class RewardButtonC : public engine::Component {
public:
    int price = 0;
    engine::Ref<engine::GameObject> adsGroup;
    engine::Ref<engine::GameObject> buyGroup;
    engine::Ref<engine::GameObject> freeGroup;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Button> button;
    bool canBuy = false;
    // Runs once per coin purchase or advert watched to the end.
    std::function<void()> OnGetSucess;

    const std::string& ID() const { return id; }
    void SetID(std::string value) { id = std::move(value); }
    bool Interactable() const { return button && button->interactable(); }
    void SetInteractable(bool value);

    void SetPrice(int value);
    void OnClick();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void Describe(engine::FieldList& f) {
        f.field("price", &RewardButtonC::price).Range(0, 1e9).field("adsGroup", &RewardButtonC::adsGroup)
            .field("buyGroup", &RewardButtonC::buyGroup).field("freeGroup", &RewardButtonC::freeGroup)
            .field("priceText", &RewardButtonC::priceText).field("ID", &RewardButtonC::id);
    }

private:
    void Refresh();

    std::string id;
    engine::EventToken coinToken;
};
ENGINE_SERIALIZABLE(RewardButtonC);
