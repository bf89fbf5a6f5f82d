#include "game/data/DataManagerC.h"

#include "engine/services/PlayerPrefs.h"
#include "game/data/SaveKeysC.h"

using engine::PlayerPrefs;

int DataManagerC::Coin() const { return PlayerPrefs::GetInt(SaveKeysC::COIN, 0); }

void DataManagerC::SetCoin(int value) {
    PlayerPrefs::SetInt(SaveKeysC::COIN, value);
    OnChangeCoin.Invoke(value);
}

void DataManagerC::GetCoin(int value, int quantity) {
    SetCoin(Coin() + value);
    OnGetCoin.Invoke(quantity);
}

bool DataManagerC::SpendCoin(int value) {
    const int coin = Coin();
    if (coin < value) return false;
    SetCoin(coin - value);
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

std::string DataManagerC::StandingLandID() const {
    if (PlayerPrefs::HasKey(SaveKeysC::STANDING_LAND_ID)) return PlayerPrefs::GetString(SaveKeysC::STANDING_LAND_ID);
    return FirstLandID();
}

void DataManagerC::SetStandingLandID(std::string_view id) { PlayerPrefs::SetString(SaveKeysC::STANDING_LAND_ID, id); }

int DataManagerC::LandUnlockCount() const { return PlayerPrefs::GetInt(SaveKeysC::LAND_UNLOCK_COUNT, 0); }

void DataManagerC::SetLandUnlockCount(int value) { PlayerPrefs::SetInt(SaveKeysC::LAND_UNLOCK_COUNT, value); }

void DataManagerC::Start() { StartCoroutine(IELoadDatas()); }

void DataManagerC::HandleDevelopmentKeys(bool coinKeyDown, bool resetKeyDown) {
    if (coinKeyDown) GetCoin(10, 1);
    if (resetKeyDown) SetCoin(0);
}

// Catalogues: the skin, hat, booster and world lists, loaded at start-up. The catalogue loading
// fills in the members below.

engine::Routine DataManagerC::IELoadDatas() {
    isLoaded = false;
    isLoaded = true;
    co_return;
}

std::string DataManagerC::FirstLandID() const { return {}; }
