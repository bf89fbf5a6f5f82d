/*
 * Hangs the advert on the end of the button's press tween. Entering starts the press, and leaving
 * starts the move back, which kills the press first; both moves share buttonTween, so one at a
 * time drives the button.
 */
#include "game/level/WatchAdsTriggerC.h"

#include "api/ads/AdManager.h"
#include "engine/tween/TransformTweens.h"
#include "game/data/DataManagerC.h"

#include <algorithm>

void WatchAdsTriggerC::Start() { ResetButton(); }

void WatchAdsTriggerC::ResetButton() { MoveButton(startPos); }

void WatchAdsTriggerC::MoveButton(const engine::Vector3& to) {
    buttonTween.Kill();
    if (button) buttonTween = engine::tween::DOLocalMove(button->transform(), to, timeDo).SetTarget(*this);
}

void WatchAdsTriggerC::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    MoveButton(clickPos);
    // The tween and the advert call back later, when the pad may be gone, so each callback tests
    // this reference first.
    engine::Ref<WatchAdsTriggerC> self(this);
    buttonTween.OnComplete([self] {
        if (!self) return;
        if (auto* ads = API::Ads::AdManager::Ins())
            ads->ShowRewardedVideo("get_" + self->id, [self](bool watched) {
                if (!watched || !self) return;
                // The second argument is a tenth of the coins, held to 1..5: 5 coins give 1, 30
                // give 3, 200 give 5.
                if (DataManagerC* data = DataManagerC::Ins(); data && self->coinReward > 0)
                    data->GetCoin(self->coinReward, std::clamp(self->coinReward / 10, 1, 5));
                self->OnWatchSucess.Invoke();
            });
    });
}

void WatchAdsTriggerC::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().CompareTag("Player")) ResetButton();
}
