/*
 * Keeps the player's coins, settings and progress in PlayerPrefs and holds the loaded catalogues.
 * Saved values are read afresh on each call, and the coin and setting setters store first and
 * raise their event afterwards. Start subscribes to the shop lists' shared event and then loads
 * the catalogues in a coroutine, so until that is done the lookups that need the worlds answer
 * with null, false or an empty ID.
 */
#include "game/data/DataManagerC.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/math/Saturating.h"
#include "engine/services/PlayerPrefs.h"
#include "game/data/HatDataC.h"
#include "game/data/ListShopDataC.h"
#include "game/data/ListWorldDataC.h"
#include "game/data/SaveKeysC.h"
#include "game/data/SkinDataC.h"
#include "game/flow/DevelopmentKeys.h"

using engine::PlayerPrefs;

int DataManagerC::Coin() const {
    const int coin = PlayerPrefs::GetInt(SaveKeysC::COIN, 0);
    if (coin >= 0) return coin;
    // A wallet never goes below zero by play; a negative total is damage, and spends as empty.
    if (!negativeCoinLogged) {
        // Warns once per manager, since the total may be read many times.
        negativeCoinLogged = true;
        engine::Log::Warning("DataManagerC: the saved coin total " + std::to_string(coin) + " is negative; it counts as 0");
    }
    return 0;
}

// Stores the value as given and passes the same value to listeners; only Coin turns a negative
// total into 0.
void DataManagerC::SetCoin(int value) {
    PlayerPrefs::SetInt(SaveKeysC::COIN, value);
    OnChangeCoin.Invoke(value);
}

// Adds `value` to the wallet, while `quantity` goes only to the OnGetCoin listeners: GetCoin(10,
// 1) adds 10 coins and reports 1. OnChangeCoin fires first, through SetCoin. The sum stops at the
// integer limit instead of wrapping round to a negative total.
void DataManagerC::GetCoin(int value, int quantity) {
    SetCoin(engine::math::AddSaturated(Coin(), value));
    OnGetCoin.Invoke(quantity);
}

// All or nothing: with 30 coins, a price of 30 leaves 0 and returns true, while 31 returns false
// with nothing stored and no event raised.
bool DataManagerC::SpendCoin(int value) {
    const int coin = Coin();
    if (coin < value) return false;
    SetCoin(engine::math::SubtractSaturated(coin, value));
    return true;
}

float DataManagerC::FOVSeting() const { return PlayerPrefs::GetFloat(SaveKeysC::FOV_SETING, 0.5f); }

void DataManagerC::SetFOVSeting(float value) {
    PlayerPrefs::SetFloat(SaveKeysC::FOV_SETING, value);
    OnChangeFOV.Invoke(value);
}

float DataManagerC::SensitiveSeting() const { return PlayerPrefs::GetFloat(SaveKeysC::SENSITIVE_SETING, 0.5f); }

void DataManagerC::SetSensitiveSeting(float value) {
    PlayerPrefs::SetFloat(SaveKeysC::SENSITIVE_SETING, value);
    OnChangeSensitive.Invoke(value);
}

// Falls back to the first land when nothing is saved. An unknown ID is logged once but still
// returned unchanged, so callers must cope with one that matches no land. The check waits for the
// worlds to load, as there is nothing to compare with before.
std::string DataManagerC::StandingLandID() const {
    std::string id = PlayerPrefs::GetString(SaveKeysC::STANDING_LAND_ID, FirstLandID());
    if (!unknownLandLogged && catalogues.Worlds && !IsLandOfTheCourse(id)) {
        unknownLandLogged = true;
        // A damaged save may hold any text: the line shows its start and its length only.
        constexpr size_t Shown = 40;
        // A 100-byte ID is logged as its first 40 bytes followed by "... (100 bytes)".
        const std::string shown = id.size() > Shown ? id.substr(0, Shown) + "... (" + std::to_string(id.size()) + " bytes)" : id;
        engine::Log::Warning("DataManagerC: the saved standing land \"" + shown +
                             "\" is no land of the course; the player starts on the first land");
    }
    return id;
}

// Needs the worlds to be loaded: it uses the list without a null check, which its caller makes
// first.
bool DataManagerC::IsLandOfTheCourse(std::string_view id) const {
    for (WorldDatasC* world : catalogues.Worlds->Datas)
        if (world && world->Has(id)) return true;
    return false;
}

void DataManagerC::SetStandingLandID(std::string_view id) { PlayerPrefs::SetString(SaveKeysC::STANDING_LAND_ID, id); }

int DataManagerC::LandUnlockCount() const {
    const int count = PlayerPrefs::GetInt(SaveKeysC::LAND_UNLOCK_COUNT, 0);
    if (count >= 0) return count;
    if (!negativeUnlockCountLogged) {
        negativeUnlockCountLogged = true;
        engine::Log::Warning("DataManagerC: the saved land unlock count " + std::to_string(count) +
                             " is negative; it counts as 0");
    }
    return 0;
}

void DataManagerC::SetLandUnlockCount(int value) { PlayerPrefs::SetInt(SaveKeysC::LAND_UNLOCK_COUNT, value); }

void DataManagerC::Start() {
    // The callback captures this object and the event is static, so the token is kept for
    // OnDestroy to unsubscribe with.
    relayToken = ListShopDataC::OnChangeUsing.Subscribe(
        [this](const std::string& listId, ShopDataC* item) { RelayChangeUsing(listId, item); });
    StartCoroutine(IELoadDatas());
}

void DataManagerC::OnDestroy() {
    Singleton<DataManagerC>::OnDestroy();
    ListShopDataC::OnChangeUsing.Unsubscribe(relayToken);
}

// The shared event covers every shop list, so the list's ID decides whether this is a skin or a
// hat change. Changes that come before that catalogue has loaded are dropped. Listeners get null
// when the item is null or of another kind.
void DataManagerC::RelayChangeUsing(const std::string& listId, ShopDataC* item) {
    if (catalogues.ShopSkins && listId == catalogues.ShopSkins->ID)
        OnChangeUsingSkin.Invoke(dynamic_cast<SkinDataC*>(item));
    if (catalogues.Hats && listId == catalogues.Hats->ID) OnChangeUsingHat.Invoke(dynamic_cast<HatDataC*>(item));
}

WorldDatasC* DataManagerC::StandingWorld() const {
    return catalogues.Worlds ? catalogues.Worlds->FindWorld(StandingLandID()) : nullptr;
}

// Also false while the worlds are not loaded or hold no first land.
bool DataManagerC::IsReachFirstLand() const {
    LandDataC* first = catalogues.Worlds ? catalogues.Worlds->FirstLandSorted() : nullptr;
    return first && first->IsUnlocked();
}

void DataManagerC::Update() {
    if (DevelopmentKeys::Enabled())
        HandleDevelopmentKeys(engine::Input::GetKeyDown(engine::Key::G), engine::Input::GetKeyDown(engine::Key::R));
}

// With both keys down in one frame the coins are added first and then cleared, so the total ends
// at 0.
void DataManagerC::HandleDevelopmentKeys(bool coinKeyDown, bool resetKeyDown) {
    if (coinKeyDown) GetCoin(10, 1);
    if (resetKeyDown) SetCoin(0);
}

engine::Routine DataManagerC::IELoadDatas() {
    isLoaded = false;
    co_await CatalogueLoader::LoadCatalogues(catalogues);
    // Means that loading has ended, not that every catalogue was found, so the pointers still need
    // their null checks.
    isLoaded = true;
}

// Empty until the worlds are loaded, which makes it an unusable default for the standing land
// before then.
std::string DataManagerC::FirstLandID() const {
    LandDataC* first = catalogues.Worlds ? catalogues.Worlds->FirstLand() : nullptr;
    return first ? first->ID : std::string();
}
