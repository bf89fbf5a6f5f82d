/*
 * Ties a pad's trigger zone to a button tween and a rewarded advert. Entering starts the press and
 * hangs the advert request on that tween's completion; leaving starts the opposite move, which
 * kills the press and its pending request with it.
 */
#include "game/level/WatchAdsTriggerC.h"

#include "api/ads/AdManager.h"
#include "engine/tween/TransformTweens.h"

void WatchAdsTriggerC::Start() { ResetButton(); }

void WatchAdsTriggerC::ResetButton() { MoveButton(startPos); }

void WatchAdsTriggerC::MoveButton(const engine::Vector3& to) {
    // Killing the earlier move first keeps two tweens from pulling the button in opposite
    // directions.
    buttonTween.Kill();
    if (button) buttonTween = engine::tween::DOLocalMove(button->transform(), to, timeDo).SetTarget(*this);
}

void WatchAdsTriggerC::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    MoveButton(clickPos);
    // The callbacks outlive this call, so they hold a Ref and test it again after the advert, in
    // case the pad is gone by then.
    engine::Ref<WatchAdsTriggerC> self(this);
    buttonTween.OnComplete([self] {
        if (!self) return;
        if (auto* ads = API::Ads::AdManager::Ins())
            ads->ShowRewardedVideo("get_" + self->id, [self](bool watched) {
                if (watched && self) self->OnWatchSucess.Invoke();
            });
    });
}

void WatchAdsTriggerC::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().CompareTag("Player")) ResetButton();
}
