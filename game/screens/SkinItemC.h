// One row of the skin screen: the skin's picture and name, and what the player can do with it:
// get it (for coins, by an advert, or free), put it on, or see that it is worn. Rows follow the
// skin list's item in use, so putting on one skin updates every row at once.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "extension/gui/ItemView.h"
#include "game/screens/RewardButtonC.h"

#include <string>

class ShopDataC;

class SkinItemC : public KeloExtension::GUI::ItemView<ShopDataC*> {
public:
    engine::Ref<engine::Image> avatarImage;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::GameObject> lockedGroup;
    engine::Ref<engine::GameObject> unlockedGroup;
    engine::Ref<engine::GameObject> usingGroup;
    engine::Ref<engine::Button> useButton;
    engine::Ref<RewardButtonC> rewardButton;

    void SetData(ShopDataC* const& data, int index) override;
    void ResetStates();
    void OnChangeUsing(const std::string& listID, ShopDataC* data);
    void OnClickUse();
    void OwnSkin();

    void Start() override;
    void OnDestroy() override;

    static void Describe(engine::FieldList& f) {
        f.field("avatarImage", &SkinItemC::avatarImage)
            .field("nameText", &SkinItemC::nameText)
            .field("lockedGroup", &SkinItemC::lockedGroup)
            .field("unlockedGroup", &SkinItemC::unlockedGroup)
            .field("usingGroup", &SkinItemC::usingGroup)
            .field("useButton", &SkinItemC::useButton)
            .field("rewardButton", &SkinItemC::rewardButton);
    }

private:
    void ShowUse();

    engine::EventToken usingToken;
};
ENGINE_SERIALIZABLE(SkinItemC);
