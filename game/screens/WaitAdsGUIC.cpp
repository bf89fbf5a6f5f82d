/*
 * Counts timeWait down to zero in a tween, then asks the ad manager for the interstitial and hands
 * it Close as the callback. The tween's value lives in remaining, and Show turns each value into
 * the number and the bar.
 */
#include "game/screens/WaitAdsGUIC.h"

#include "api/ads/AdManager.h"
#include "engine/core/Log.h"

#include <cmath>
#include <string>

void WaitAdsGUIC::Open() {
    BasePauseGUI::Open();
    engine::Log::Info("Show ads: ");
    tween.Kill();
    shownSecond = -1;
    // A wait of zero or less, or a NaN, skips the tween and goes straight to the advert.
    if (!(timeWait > 0)) {
        Show(0);
        ShowAdvert();
        return;
    }
    remaining = timeWait;
    Show(timeWait);
    engine::Ref<WaitAdsGUIC> self(this);
    tween = engine::tween::Tween::To([this] { return remaining; },
                                     [this](float value) {
                                         remaining = value;
                                         Show(value);
                                     },
                                     0.0f, timeWait)
                .SetEase(engine::tween::Ease::Linear)
                .SetUpdate(engine::tween::UpdateType::Unscaled)
                .SetTarget(*this)
                .OnComplete([self] {
                    if (self) self->ShowAdvert();
                });
}

void WaitAdsGUIC::Show(float value) {
    // Rounded up, so 2.1 shows 3 and 0 appears only at the end. The text is set only when this
    // number changes, the bar on each call.
    const int second = static_cast<int>(std::ceil(value));
    if (timeText && second != shownSecond) timeText->SetText(std::to_string(second));
    shownSecond = second;
    if (progressImage) progressImage->SetFillAmount(timeWait > 0 ? value / timeWait : 0);
}

void WaitAdsGUIC::ShowAdvert() {
    engine::Ref<WaitAdsGUIC> self(this);
    auto close = [self] {
        if (self) self->Close();
    };
    if (API::Ads::AdManager* ads = API::Ads::AdManager::Ins()) ads->ShowFull("ad_break", close);
    else close();
}
