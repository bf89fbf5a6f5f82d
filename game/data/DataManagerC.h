// The game's data manager: the coin wallet, the two camera settings, the standing land and the
// count of new-land screens, all saved; and, once loaded, the game's catalogues.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "extension/Singleton.h"
#include "game/data/CatalogueLoader.h"

#include <string>
#include <string_view>

class SkinDataC;
class HatDataC;
class ShopDataC;
class WorldDatasC;

class DataManagerC : public KeloExtension::Singleton<DataManagerC> {
public:
    // The new coin total.
    static inline engine::Event<int> OnChangeCoin;
    // Coins were earned; the quantity is how many coin pictures the coin bar animates.
    static inline engine::Event<int> OnGetCoin;
    static inline engine::Event<float> OnChangeFOV;
    static inline engine::Event<float> OnChangeSensitive;
    static inline engine::Event<SkinDataC*> OnChangeUsingSkin;
    static inline engine::Event<HatDataC*> OnChangeUsingHat;

    // The saved total; a negative one (a damaged save) reads as 0, logged once.
    int Coin() const;
    // Stores the total and raises `OnChangeCoin`.
    void SetCoin(int value);
    // `Coin` grows by `value` (raising `OnChangeCoin`), then `OnGetCoin(quantity)` is raised.
    // The total stops at the ends of the integer range instead of wrapping.
    void GetCoin(int value, int quantity);
    // Pays `value` when there are enough coins; otherwise changes nothing and returns false.
    // A negative `value` pays the player, up to the largest total.
    bool SpendCoin(int value);

    // Field-of-view and camera-sensitivity settings, 0 to 1, 0.5 when never set.
    float FOVSeting() const;
    void SetFOVSeting(float value);
    float SensitiveSeting() const;
    void SetSensitiveSeting(float value);

    // The land the player last stood on; the world catalogue's first land before that.
    std::string StandingLandID() const;
    void SetStandingLandID(std::string_view id);

    int LandUnlockCount() const;
    void SetLandUnlockCount(int value);

    bool IsLoaded() const { return isLoaded; }
    // The catalogues; none until loaded (or when a catalogue is missing).
    ListShopDataC* ShopSkins() const { return catalogues.ShopSkins; }
    ListShopDataC* Hats() const { return catalogues.Hats; }
    ListBoosterC* Booters() const { return catalogues.Booters; }
    ListWorldDataC* Worlds() const { return catalogues.Worlds; }
    // The world holding the standing land.
    WorldDatasC* StandingWorld() const;
    // Whether the first land of the presented order has been confirmed.
    bool IsReachFirstLand() const;

    void Start() override;
    void OnDestroy() override;
    // Answers the development chords of this frame.
    void Update() override;
    // G earns 10 coins (one coin picture), R empties the wallet; both may come in one frame.
    void HandleDevelopmentKeys(bool coinKeyDown, bool resetKeyDown);

    // Loads the catalogues one after the other, then sets `IsLoaded`.
    engine::Routine IELoadDatas();

private:
    // The `ID` of the world catalogue's first land; empty while there is no catalogue.
    std::string FirstLandID() const;

    // Raises `OnChangeUsingSkin` / `OnChangeUsingHat` when the skin or hat list changes its item in use.
    void RelayChangeUsing(const std::string& listId, ShopDataC* item);

    bool IsLandOfTheCourse(std::string_view id) const;

    bool isLoaded = false;
    mutable bool negativeCoinLogged = false;
    mutable bool negativeUnlockCountLogged = false;
    mutable bool unknownLandLogged = false;
    Catalogues catalogues;
    engine::EventToken relayToken;
};
ENGINE_SERIALIZABLE(DataManagerC);
