/*
 * Feeds the play time to a clock label, once at the start and then on each event, and drops values
 * that fall in the second already shown.
 */
#include "game/screens/TimeDisplayC.h"

#include "engine/math/Saturating.h"
#include "extension/DateTimeExtension.h"
#include "game/flow/GameplayManagerC.h"

void TimeDisplayC::Start() {
    if (GameplayManagerC* gameplay = GameplayManagerC::Ins()) UpdateTime(gameplay->PlayTime());
    timeToken = GameplayManagerC::OnUpdatePlayTime.Subscribe([this](float value) { UpdateTime(value); });
}

void TimeDisplayC::OnDestroy() { GameplayManagerC::OnUpdatePlayTime.Unsubscribe(timeToken); }

void TimeDisplayC::UpdateTime(float value) {
    if (!timeText) return;
    // 75.2 and 75.9 both become 75, so the second one writes nothing.
    const int whole = engine::math::TruncateToInt32(value);
    // Raised every frame: rebuild the text only when the shown second changes.
    if (hasShown && whole == shown) return;
    shown = whole;
    hasShown = true;
    timeText->SetText(KeloExtension::DateTimeExtension::GetMinuteFormat(whole));
}
