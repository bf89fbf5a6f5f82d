/*
 * Numbers the stars from 1 in list order and listens to each; the first tap is taken and later
 * ones are ignored until Open clears the flag.
 */
#include "extension/gui/RateGUI.h"

#include "extension/GameExtensions.h"

namespace KeloExtension::GUI {

void RateGUI::SetUp() {
    BasePopupGUI::SetUp();
    engine::Ref<RateGUI> self(this);
    int number = 0;
    for (auto& star : stars) {
        if (!star) continue;
        // An empty slot uses up no number: with the second of three empty, the others become 1 and
        // 2.
        star->SetStar(++number);
        star->SetSprite(deactiveSprite);
        star->OnSelect.Subscribe([self](int chosen) {
            if (self) self->OnSelect(chosen);
        });
    }
}

void RateGUI::Open() {
    BasePopupGUI::Open();
    rated = false;
}

void RateGUI::OnSelect(int star) {
    if (rated) return;
    rated = true;
    // With 3 chosen, stars 1 to 3 get the active sprite and higher ones the other.
    for (auto& s : stars)
        if (s) s->SetSprite(s->star <= star ? activeSprite : deactiveSprite);
    engine::Ref<RateGUI> self(this);
    int minimum = minStar;
    closeCall = engine::tween::Tween::DelayedCall(timeDelayClose, [self, star, minimum] {
                    if (star >= minimum) GameExtensions::OpenGoogleStore();
                    if (self) self->Close();
                }).SetTarget(*this);
}

} // namespace KeloExtension::GUI
