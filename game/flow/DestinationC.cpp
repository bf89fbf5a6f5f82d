/*
 * Handles the player's arrival at a goal and, on the final land, the end of the course. The
 * trigger takes the time and height at once and passes them to a coroutine, which logs, waits for
 * other screens to close and then opens the final one.
 */
#include "game/flow/DestinationC.h"

#include "api/logevent/DataAnalytics.h"
#include "engine/core/Time.h"
#include "extension/KeloEManager.h"
#include "extension/audio/AudioManager.h"
#include "extension/gui/GUIController.h"
#include "game/data/DataManagerC.h"
#include "game/data/LandDataC.h"
#include "game/data/ListWorldDataC.h"
#include "game/data/WorldDatasC.h"
#include "game/flow/GameplayManagerC.h"
#include "game/flow/LandC.h"
#include "game/screens/CompleteGameGUIC.h"

#include <cmath>
#include <string>

void DestinationC::Awake() { _collider = GetComponent<engine::Collider>(); }

void DestinationC::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    if (reachParticle) reachParticle->Play();
    if (guide) guide->SetActive(false);
    if (auto* audio = KeloExtension::Audio::AudioManager::Ins(); audio && reachSound) audio->PlaySFX(reachSound);
    // With its collider off, the goal cannot be triggered again, so the effects and the course's
    // end come once.
    if (_collider) _collider->SetEnabled(false);
    if (!EndsTheCourse()) return;
    // Read before the coroutine waits, so time spent on the reward screen does not count toward
    // the climb.
    const float seconds = GameplayManagerC::Ins() ? GameplayManagerC::Ins()->PlayTime() : 0.0f;
    StartCoroutine(IECompleteCourse(seconds, other.transform().Position().y));
}

// The empty and null checks run from the outside in, because calling back() on an empty list is
// undefined. A goal outside any LandC never ends the course.
bool DestinationC::EndsTheCourse() const {
    const DataManagerC* data = DataManagerC::Ins();
    const ListWorldDataC* worlds = data ? data->Worlds() : nullptr;
    if (!worlds || worlds->Datas.empty() || !worlds->Datas.back() || worlds->Datas.back()->Datas.empty()) return false;
    const LandC* land = gameObject().GetComponentInParent<LandC>();
    const LandDataC* last = worlds->Datas.back()->Datas.back();
    return land && last && land->IsMine(*last);
}

engine::Routine DestinationC::IECompleteCourse(float seconds, float height) {
    const DataManagerC* data = DataManagerC::Ins();
    const size_t worlds = data && data->Worlds() ? data->Worlds()->Datas.size() : 0;
    // Logged before the waits, so the event does not depend on the final screen opening. Seconds
    // are rounded to the nearest whole number: 83.6 is sent as "84".
    DataAnalytics::LogEvent("course_complete", {{"seconds", std::to_string(static_cast<long long>(std::lround(seconds)))},
                                                {"world_count", std::to_string(worlds)}});
    // The last land's checkpoint beside the goal opens its reward a moment later; the end of the
    // course comes once every pausing screen is closed.
    co_await engine::WaitForSecondsRealtime(0.5f);
    // The half second before this outlasts the checkpoint's 0.2 second delay; without it, the
    // count could still be zero because the reward had not opened yet. A missing manager counts as
    // nothing paused.
    co_await engine::WaitUntil([] {
        auto* manager = KeloExtension::KeloEManager::Ins();
        return !manager || manager->numPaused <= 0;
    });
    auto* controller = KeloExtension::GUI::GUIController::Ins();
    if (auto* screen = controller ? controller->Open<CompleteGameGUIC>() : nullptr) screen->SetClimb(seconds, height);
}
