// The advert-break screen: a short countdown over the paused game, then the "ad_break"
// interstitial, then it closes. The countdown runs on real time, since the game is paused.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "extension/gui/BasePauseGUI.h"

class WaitAdsGUIC : public KeloExtension::GUI::BasePauseGUI {
public:
    engine::Ref<engine::Text> timeText;
    float timeWait = 3; // seconds
    engine::Ref<engine::Image> progressImage;
    engine::tween::OwnedTween tween;

    void Open() override;

    static void Describe(engine::FieldList& f) {
        f.field("timeText", &WaitAdsGUIC::timeText)
            .field("timeWait", &WaitAdsGUIC::timeWait).Range(0, 600)
            .field("progressImage", &WaitAdsGUIC::progressImage);
    }

private:
    void Show(float value);
    void ShowAdvert();

    float remaining = 0;
    int shownSecond = -1;
};
ENGINE_SERIALIZABLE(WaitAdsGUIC);
