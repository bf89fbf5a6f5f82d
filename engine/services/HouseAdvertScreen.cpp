/*
 * Runs one full-screen advert from its first display to its close. Present fills the widgets and
 * starts the clock, Update counts it down, and Close tells onClose once whether the countdown had
 * ended. The ended and closed flags, both reset by Present, carry the state between them.
 */
#include "engine/services/HouseAdvertScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

#include <cmath>

namespace engine {

void HouseAdvertScreen::Present(const HouseAdvert& advert, float seconds, bool rewarded) {
    // The buttons are subscribed on the first call alone; a second subscription would make one tap
    // call onClick twice. The handlers look the callbacks up when tapped, so the owner may assign
    // them after Present.
    if (!wired) {
        wired = true;
        Ref<HouseAdvertScreen> self(this);
        if (closeButton) closeButton->onClick.Subscribe([self] {
            if (self) self->Close();
        });
        if (actionButton) actionButton->onClick.Subscribe([self] {
            if (self && self->onClick) self->onClick();
        });
    }
    remaining = seconds;
    rewardedAdvert = rewarded;
    ended = false;
    closed = false;
    if (panel) panel->color = advert.color;
    if (titleText) titleText->SetText(advert.title);
    if (bodyText) bodyText->SetText(advert.body);
    if (actionText) actionText->SetText(advert.action);
    if (closeButton) closeButton->gameObject().SetActive(false);
    ShowCountdown();
}

void HouseAdvertScreen::Update() {
    if (closed) return;
    // Adverts run on the real clock: a paused game does not hold them up.
    if (!ended) {
        remaining -= Time::UnscaledDeltaTime();
        if (remaining <= 0) {
            remaining = 0;
            ended = true;
            if (closeButton) closeButton->gameObject().SetActive(true);
            if (onCountdownEnd) onCountdownEnd();
        }
        ShowCountdown();
    }
    if (Input::GetKeyDown(Key::Escape)) Close();
}

void HouseAdvertScreen::Close() {
    if (closed) return;
    closed = true;
    // Moved to a local first, so the callback stays alive while it runs even if the owner replaces
    // onClose.
    auto done = std::move(onClose);
    onClose = nullptr;
    if (done) done(ended);
}

void HouseAdvertScreen::ShowCountdown() {
    if (!countdownText) return;
    // Rounded up, so 4.2 seconds left reads as 5.
    const int seconds = static_cast<int>(std::ceil(remaining));
    if (ended) countdownText->SetText(rewardedAdvert ? "Reward earned" : "");
    else countdownText->SetPattern(rewardedAdvert ? "Reward in {0} s" : "Close in {0} s", {std::to_string(seconds)});
}

} // namespace engine
