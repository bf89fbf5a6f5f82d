/*
 * Runs boosters as timed coroutines and decides when to offer a reward. Two paths lead to an
 * offer: the player's move event, for a booster or a skin, and the per-frame fall check, for a
 * flying vehicle. Both end in ShowAds, which hands the gift screen a callback that grants the
 * reward. isShowingAds is shared by both paths and keeps a second offer from opening until the
 * first screen closes.
 */
#include "game/flow/BoosterManagerC.h"

#include "api/ads/AdManager.h"
#include "api/logevent/DataAnalytics.h"
#include "api/remoteconfig/AppRemoteDatas.h"
#include "api/remoteconfig/RemoteDefaults.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "extension/ListExtension.h"
#include "extension/gui/GUIController.h"
#include "game/data/DataManagerC.h"
#include "game/data/ListShopDataC.h"
#include "game/data/ShopDataC.h"
#include "game/flow/DevelopmentKeys.h"
#include "game/flow/GameplayManagerC.h"
#include "game/player/CharacterGraphicC.h"
#include "game/player/PlayerC.h"
#include "game/screens/GiftGUIC.h"

using API::Ads::AdManager;
using API::RemoteConfig::RemoteDefaults;

namespace {
PlayerC* ThePlayer() { return GameplayManagerC::Ins() ? GameplayManagerC::Ins()->Player() : nullptr; }
} // namespace

void BoosterManagerC::UseBooster(BoosterC* booster) {
    if (!booster) return;
    DataAnalytics::LogEvent("use_booster", "id", booster->ID);
    StartCoroutine(IEBoost(booster));
}

// The ID goes in before the start event and comes out after the end event, so a listener that
// calls GetUnuseBooster during either one still finds this booster in use. The player is looked up
// again after the wait, because the one that was boosted may be gone by then; without a player the
// boost calls are skipped but both events still fire.
engine::Routine BoosterManagerC::IEBoost(BoosterC* booster) {
    usingBoosterIDs.insert(booster->ID);
    if (PlayerC* player = ThePlayer()) booster->Boost(*player);
    OnUpdateBoosterState.Invoke(booster, true);
    co_await engine::WaitForSeconds(static_cast<float>(booster->TimeUse));
    OnUpdateBoosterState.Invoke(booster, false);
    if (PlayerC* player = ThePlayer()) booster->RemoveBoost(*player);
    usingBoosterIDs.erase(booster->ID);
}

// Null entries are skipped, and use is judged by ID, so two entries sharing an ID are in use
// together.
BoosterC* BoosterManagerC::GetUnuseBooster() const {
    std::vector<BoosterC*> unused;
    for (BoosterC* booster : boosters)
        if (booster && !usingBoosterIDs.contains(booster->ID)) unused.push_back(booster);
    return unused.empty() ? nullptr : KeloExtension::ListExtension::RandomElement(unused);
}

// Holds only when every condition does; a missing player, data manager or ad manager means no
// offer.
bool BoosterManagerC::CanShowBooster() const {
    PlayerC* player = ThePlayer();
    DataManagerC* data = DataManagerC::Ins();
    AdManager* ads = AdManager::Ins();
    return player && player->IsGrounded() && data && data->IsReachFirstLand() && ads && ads->IsInterReady() &&
           ads->CanShowFull() && !isShowingAds;
}

void BoosterManagerC::OnPlayerMove() {
    // The pacing check comes first, so the other conditions are not evaluated on a move that it
    // turns down.
    if (!caller.Call() || !CanShowBooster()) return;
    BoosterC* booster = GetUnuseBooster();
    DataManagerC* data = DataManagerC::Ins();
    std::vector<ShopDataC*> skins;
    if (data && data->ShopSkins()) skins = data->ShopSkins()->GetCanOwnSkins();
    // The kind is drawn before the item, so list sizes do not weigh on it: one unused booster and
    // nine skins still give {0, 1}, one entry each.
    std::vector<int> kinds; // 0 a booster, 1 a skin
    if (booster) kinds.push_back(0);
    if (!skins.empty()) kinds.push_back(1);
    if (kinds.empty()) return;
    if (KeloExtension::ListExtension::RandomElement(kinds) == 0) ShowGetBooster(booster);
    else ShowGetSkin(KeloExtension::ListExtension::RandomElement(skins));
}

void BoosterManagerC::Update() {
    // B must be held while 1 or 2 goes down; the booster then starts at once, without an offer.
    if (engine::Input::GetKey(engine::Key::B) && DevelopmentKeys::Enabled()) {
        if (engine::Input::GetKeyDown(engine::Key::Alpha1) && !boosters.empty()) UseBooster(boosters[0]);
        if (engine::Input::GetKeyDown(engine::Key::Alpha2) && boosters.size() > 1) UseBooster(boosters[1]);
    }
    CheckFastFall();
}

// Does not ask CanShowBooster, which requires a grounded player. With the default limit of -20, a
// vertical velocity of -20 is not yet a fast fall, while -20.5 is.
void BoosterManagerC::CheckFastFall() {
    if (isShowingAds) return;
    PlayerC* player = ThePlayer();
    if (!player || player->Velocity().y >= fallVelocityHelp) return;
    if (!fallHelpCaller.Call()) return;
    // Counted before the screen opens, so an offer lengthens the next wait unless its reward
    // callback sets the count back to zero. The count also grows when there is no vehicle to
    // offer.
    ++timeShowFly;
    UpdateFlyDelay();
    if (flyVehicles.empty()) {
        engine::Log::Info("BoosterManagerC: no flying vehicle to offer to a falling player");
        return;
    }
    ShowGetVehicle(KeloExtension::ListExtension::RandomElement(flyVehicles), [this] {
        timeShowFly = 0;
        UpdateFlyDelay();
    });
}

// With a base delay of 30 and an increase of 10, the wait is 30 at a count of 0 and 50 at a count
// of 2. The built-in defaults stand in when the remote values are absent.
void BoosterManagerC::UpdateFlyDelay() {
    const auto* remote = API::RemoteConfig::AppRemoteDatas::Ins();
    const float delay = remote ? remote->TimeDelayShowFlyVehicle : RemoteDefaults::TimeDelayShowFlyVehicle;
    const float increase = remote ? remote->TimeDelayShowFlyVehicleIncrease : RemoteDefaults::TimeDelayShowFlyVehicleIncrease;
    fallHelpCaller.SetTimeDelay(delay + increase * static_cast<float>(timeShowFly));
    fallHelpCaller.ResetNextTime();
}

void BoosterManagerC::ShowGetBooster(BoosterC* booster) {
    if (!booster) return;
    ShowAds(booster->ID, booster->Name, booster->Description, booster->Price, booster->Avatar,
            [this, booster] { UseBooster(booster); });
}

void BoosterManagerC::ShowGetSkin(ShopDataC* skin) {
    if (!skin) return;
    ShowAds(skin->ID, skin->Name, skin->Description, skin->Price, skin->Avatar, [skin] { skin->Own(); });
}

void BoosterManagerC::ShowGetVehicle(VehicleDataC* vehicle, std::function<void()> sucess) {
    if (!vehicle) return;
    ShowAds(vehicle->ID, vehicle->Name, vehicle->Description, vehicle->Price, vehicle->Avatar,
            [vehicle, sucess = std::move(sucess)] {
                // The player is looked up when the reward is granted, not when the offer opens.
                // The caller's callback runs even if there is no player or graphic to put the
                // vehicle on.
                if (PlayerC* player = ThePlayer())
                    if (CharacterGraphicC* graphic = player->Graphic()) graphic->SetVehicle(vehicle);
                if (sucess) sucess();
            });
}

void BoosterManagerC::ShowAds(const std::string& id, const std::string& name, const std::string& desc, int price,
                              const engine::ResourcePath& avatar, std::function<void()> sucess) {
    isShowingAds = true;
    GiftGUIC* gift = KeloExtension::GUI::GUIController::Ins()->Open<GiftGUIC>();
    if (!gift) {
        // No screen means no close callback, so the flag must be cleared here or no further offer
        // would ever show.
        isShowingAds = false;
        return;
    }
    gift->SetUp(id, name, desc, price, avatar, false, std::move(sucess));
    // The screen may close after this manager is gone, so the callback holds a checked reference
    // instead of a bare pointer.
    engine::Ref<BoosterManagerC> self(this);
    gift->CloseCallback = [self] {
        if (self) self->isShowingAds = false;
    };
}

void BoosterManagerC::Start() {
    moveToken = PlayerC::OnMove.Subscribe([this] { OnPlayerMove(); });
    UpdateFlyDelay();
}

void BoosterManagerC::OnDestroy() {
    // The subscribed callback captures this object, so it must not stay in the event after the
    // object is destroyed.
    PlayerC::OnMove.Unsubscribe(moveToken);
    Singleton::OnDestroy();
}

void BoosterManagerC::Describe(engine::FieldList& f) {
    f.field("boosters", &BoosterManagerC::boosters)
        .field("vehicles", &BoosterManagerC::vehicles)
        .field("flyVehicles", &BoosterManagerC::flyVehicles)
        .field("caller", &BoosterManagerC::caller)
        .field("fallHelpCaller", &BoosterManagerC::fallHelpCaller)
        .field("fallVelocityHelp", &BoosterManagerC::fallVelocityHelp);
}
