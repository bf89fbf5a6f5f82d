/*
 * Fills in the end screen and handles its replay button. The race clock's last course result
 * decides what is shown: with one, the timed course and its comparison with the best; without one,
 * the play time passed in and no best line. SetClimb only writes the labels, so its caller must
 * run it for each finish to be shown.
 */
#include "game/screens/CompleteGameGUIC.h"

#include "engine/math/Saturating.h"
#include "extension/DateTimeExtension.h"
#include "game/data/DataManagerC.h"
#include "game/data/LandDataC.h"
#include "game/data/ListWorldDataC.h"
#include "game/flow/LandManagerC.h"
#include "game/race/RaceClockC.h"
#include "game/race/RaceTime.h"


#include <string>

void CompleteGameGUIC::SetUp() {
    BasePauseGUI::SetUp();
    engine::Ref<CompleteGameGUIC> self(this);
    if (replayButton)
        replayButton->onClick.Subscribe([self] {
            if (self) self->OnClickReplay();
        });
}

void CompleteGameGUIC::SetClimb(float seconds, float height) {
    const RaceClockC* clock = RaceClockC::Ins();
    // Empty when there is no clock or no course was timed; every choice below hangs on this one
    // value.
    const std::optional<RaceResult> course = clock ? clock->LastResult(RaceScope::Course) : std::nullopt;
    if (timeText)
        timeText->SetPattern(course ? "Course time: {0}" : "Total time: {0}",
                             {course ? RaceTime::Text(course->seconds) : KeloExtension::DateTimeExtension::ToMinuteFormat(seconds)});
    if (bestText) {
        // The course has no id of its own, so its best is stored under an empty one.
        const std::optional<BestTime> best = course ? PersonalBests::Get(RaceScope::Course, "") : std::nullopt;
        bestText->gameObject().SetActive(best.has_value());
        // The stored best is then this very climb, so the split is taken against the one before:
        // 600 s after 605 s reads "-5.0". A first finish has nothing to compare with and shows the
        // words alone.
        if (best && course->newBest) {
            if (course->previousBest) bestText->SetPattern("NEW BEST! {0}", {RaceTime::Split(*course->Split())});
            else bestText->SetText("NEW BEST!");
            bestText->color = newBestColor;
        } else if (best) {
            // Not a new best, so the split is against the standing one: 610 s against 600 s reads
            // "+10.0".
            bestText->SetPattern("Best: {0} on {1}  {2}", {RaceTime::Text(best->seconds), RaceTime::Day(best->date),
                                                           RaceTime::Split(course->seconds - best->seconds)});
        }
    }
    if (heightText) heightText->SetPattern("Height: {0}m", {std::to_string(engine::math::TruncateToInt32(height))});
}

void CompleteGameGUIC::OnClickReplay() {
    DataManagerC* data = DataManagerC::Ins();
    const ListWorldDataC* worlds = data ? data->Worlds() : nullptr;
    const LandDataC* first = worlds ? worlds->FirstLand() : nullptr;
    // The jump needs both the land manager and a first land, but the pop-up closes either way, so
    // the player is not left stuck in it.
    if (LandManagerC* lands = LandManagerC::Ins(); lands && first) lands->Go(first->ID);
    Close();
}
