// A full-screen house advert of the local ad network: a colour panel with a title, a line of
// text and a call to action, a countdown in real time, and a close button that appears when the
// countdown is over. The back key (Escape) closes it at any time, as a phone's back button does.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/services/LocalAdNetworkSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>

namespace engine {

class HouseAdvertScreen : public Component {
public:
    Ref<Image> panel;
    Ref<Text> titleText;
    Ref<Text> bodyText;
    Ref<Text> actionText;
    Ref<Text> countdownText;
    Ref<Button> actionButton;
    Ref<Button> closeButton;

    std::function<void()> onCountdownEnd;
    std::function<void(bool watchedToEnd)> onClose;
    std::function<void()> onClick;

    // `rewarded` changes the countdown's wording; `seconds` is real time.
    void Present(const HouseAdvert& advert, float seconds, bool rewarded);
    bool CountdownOver() const { return remaining <= 0; }
    float Remaining() const { return remaining; }
    // Closes the advert, as the close button (after the countdown) or the back key do.
    void Close();

    void Update() override;

    static void Describe(FieldList& f) {
        f.field("panel", &HouseAdvertScreen::panel).field("titleText", &HouseAdvertScreen::titleText)
            .field("bodyText", &HouseAdvertScreen::bodyText).field("actionText", &HouseAdvertScreen::actionText)
            .field("countdownText", &HouseAdvertScreen::countdownText)
            .field("actionButton", &HouseAdvertScreen::actionButton)
            .field("closeButton", &HouseAdvertScreen::closeButton);
    }

private:
    void ShowCountdown();

    float remaining = 0;
    bool rewardedAdvert = false;
    bool ended = false;
    bool closed = false;
    bool wired = false;
};
ENGINE_SERIALIZABLE(HouseAdvertScreen);

} // namespace engine
