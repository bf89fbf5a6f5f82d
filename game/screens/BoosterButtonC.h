// One booster on the play screen: its picture and its price or advert offer while idle; its
// remaining time while in use. Only `BoosterManagerC.OnUpdateBoosterState` switches the two.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteField.h"
#include "game/data/BoosterC.h"
#include "game/screens/CountDownGroupC.h"
#include "game/screens/RewardButtonC.h"

#include <memory>

// Describe exposes the references that the scene fills in, and Start reads them. Every reference
// is checked before use, so a layout may leave out parts such as the countdown or a group.
class BoosterButtonC : public engine::Component {
public:
    // Not owned. Start takes the picture, price and reward ID from it once, so it must be set
    // before then.
    BoosterC* booster = nullptr;
    engine::Ref<RewardButtonC> rewardButton;
    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::Image> avatarImage;
    engine::Ref<CountDownGroupC> countDown;
    engine::Ref<engine::GameObject> useGroup;
    engine::Ref<engine::GameObject> unuseGroup;
    std::shared_ptr<engine::Sprite> useBG;
    std::shared_ptr<engine::Sprite> normalBG;
    // Mirrors the last ToggleUse call and is left out of Describe, being runtime state.
    bool isUse = false;

    // Changes the look only; it neither uses the booster nor starts the countdown.
    void ToggleUse(bool value);
    void OnUpdateState(BoosterC* changed, bool value);
    // Runs when the reward button reports success, not on the bare press.
    void OnClickUse();

    void Start() override;
    void OnDestroy() override;

    static void Describe(engine::FieldList& f) {
        f.field("booster", &BoosterButtonC::booster).field("rewardButton", &BoosterButtonC::rewardButton)
            .field("bgImage", &BoosterButtonC::bgImage).field("avatarImage", &BoosterButtonC::avatarImage)
            .field("countDown", &BoosterButtonC::countDown).field("useGroup", &BoosterButtonC::useGroup)
            .field("unuseGroup", &BoosterButtonC::unuseGroup).field("useBG", &BoosterButtonC::useBG)
            .field("normalBG", &BoosterButtonC::normalBG);
    }

private:
    // Kept so that OnDestroy can drop the handler, which captures a bare this.
    engine::EventToken stateToken;
};
ENGINE_SERIALIZABLE(BoosterButtonC);
