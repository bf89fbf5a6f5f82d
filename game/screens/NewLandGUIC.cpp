/*
 * Presents a reached land and pays out its reward in stages. SetLand fills the texts and raises
 * the unlock count, OnOpened grants the coins, Close unlocks the land after the full-screen ad
 * step, and OnClosed may ask for a rating. SetLand has to come before the opening, since the later
 * stages read the land it stores.
 */
#include "game/screens/NewLandGUIC.h"

#include "api/ads/AdManager.h"
#include "api/logevent/DataAnalytics.h"
#include "api/remoteconfig/AppRemoteDatas.h"
#include "api/remoteconfig/RemoteDefaults.h"
#include "extension/GameExtensions.h"
#include "extension/DateTimeExtension.h"
#include "game/data/DataManagerC.h"
#include "game/data/LandDataC.h"
#include "game/data/ListWorldDataC.h"
#include "game/flow/GameplayManagerC.h"
#include "game/race/RaceClockC.h"
#include "game/race/RaceTime.h"
#include "engine/math/Saturating.h"
#include "engine/ui/SpriteResources.h"

#include <algorithm>
#include <string>

void NewLandGUIC::SetLand(LandDataC* land) {
    data = land;
    if (nameText) nameText->SetText(land ? land->Name : std::string());
    if (avatarImage && land && !land->Avatar.IsEmpty()) avatarImage->sprite = engine::SpriteResources::LoadSprite(land->Avatar.path);
    const float playTime = GameplayManagerC::Ins() ? GameplayManagerC::Ins()->PlayTime() : 0.0f;
    if (timeText) timeText->SetPattern("Total time: {0}", {KeloExtension::DateTimeExtension::ToMinuteFormat(playTime)});
    if (rewardText) rewardText->SetText("+" + std::to_string(land ? land->CoinReward : 0));
    ShowSplit(land);
    // Each call counts as one more land, so call this once per showing. The saturating add holds
    // the count at its limit instead of overflowing.
    if (DataManagerC* manager = DataManagerC::Ins())
        manager->SetLandUnlockCount(engine::math::AddSaturated(manager->LandUnlockCount(), 1));
}

void NewLandGUIC::ShowSplit(const LandDataC* land) {
    if (!splitText) return;
    const RaceClockC* clock = RaceClockC::Ins();
    // Without a clock, a land or a matching climb this is null, and the line is hidden.
    const RaceResult* climb = clock && land ? clock->ClimbReaching(*land) : nullptr;
    splitText->gameObject().SetActive(climb != nullptr);
    if (!climb) return;
    // The climb that reached this land is the land below's, named when it is another.
    std::string time = RaceTime::Text(climb->seconds);
    // The split is appended only when the climb has one; otherwise the time stands alone.
    if (const std::optional<float> split = climb->Split()) time += "  " + RaceTime::Split(*split);
    if (climb->id == land->ID) splitText->SetPattern(climb->newBest ? "Climbed {0}  NEW BEST!" : "Climbed {0}", {time});
    else splitText->SetPattern(climb->newBest ? "{0}: {1}  NEW BEST!" : "{0}: {1}", {climb->name, time});
    splitText->color = climb->newBest ? newBestColor : behindColor;
}

void NewLandGUIC::OnOpened() {
    BasePauseGUI::OnOpened();
    // One coin picture per ten coins, up to five, fly into the coin bar.
    const int coins = data ? data->CoinReward : 0;
    // The division drops the remainder: 35 coins send 3 pictures, 5 coins still send 1, and 80
    // stop at 5. The full amount is granted either way.
    if (DataManagerC* manager = DataManagerC::Ins(); manager && coins > 0) manager->GetCoin(coins, std::clamp(coins / 10, 1, 5));
}

void NewLandGUIC::OnClosed() {
    BasePauseGUI::OnClosed();
    DataManagerC* manager = DataManagerC::Ins();
    const auto* remote = API::RemoteConfig::AppRemoteDatas::Ins();
    const bool useRate = remote ? remote->UseRate : API::RemoteConfig::RemoteDefaults::UseRate;
    // SetLand has already counted this land, so the first one gives 1 and brings no rating
    // request.
    if (manager && manager->LandUnlockCount() > 1 && useRate) KeloExtension::GameExtensions::RateApp();
}

void NewLandGUIC::Close() {
    engine::Ref<NewLandGUIC> self(this);
    // Holds all of the closing work, so that it can be handed to the ad or run directly when there
    // is no ad manager. The Ref is tested in case the screen is gone by then.
    auto close = [self] {
        if (!self) return;
        if (LandDataC* land = self->data) {
            DataManagerC* manager = DataManagerC::Ins();
            ListWorldDataC* worlds = manager ? manager->Worlds() : nullptr;
            DataAnalytics::LogEvent("unlock_land", {{"id", land->ID},
                                                    {"selected_world_id", worlds ? worlds->SelectedWorldID() : ""}});
            land->Unlock();
        }
        // The qualified call goes straight to the base; a plain Close would enter this override
        // again and request another ad.
        self->BasePauseGUI::Close();
    };
    if (API::Ads::AdManager* ads = API::Ads::AdManager::Ins()) ads->ShowFull("new_land", close);
    else close();
}
