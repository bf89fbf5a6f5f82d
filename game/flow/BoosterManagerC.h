// Applies boosters for their duration and runs the reward offers: now and then, while the player
// walks, a free booster or a skin; during a fast fall, a flying vehicle, each for a rewarded
// advert in the gift screen. Each declined vehicle offer makes the next one wait longer.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "extension/DelayCaller.h"
#include "extension/Singleton.h"
#include "game/data/BoosterC.h"
#include "game/data/VehicleDataC.h"

#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

class ShopDataC;

class BoosterManagerC : public KeloExtension::Singleton<BoosterManagerC> {
public:
    std::vector<BoosterC*> boosters;
    std::vector<VehicleDataC*> vehicles; // not read by the offers
    std::vector<VehicleDataC*> flyVehicles;
    KeloExtension::DelayCaller caller;         // paces walking offers
    KeloExtension::DelayCaller fallHelpCaller; // paces falling offers
    float fallVelocityHelp = -20.0f;           // m/s; falling faster than this counts as a fast fall
    std::unordered_set<std::string> usingBoosterIDs;
    bool isShowingAds = false;
    int timeShowFly = 0; // vehicle offers since the last accepted one

    // The booster, and true when it starts or false when it ends.
    static inline engine::Event<BoosterC*, bool> OnUpdateBoosterState;

    // Logs "use_booster" and applies it for `TimeUse` seconds of game time.
    void UseBooster(BoosterC* booster);
    // A random booster not in use; none when all are.
    BoosterC* GetUnuseBooster() const;
    bool CanShowBooster() const;
    void ShowGetBooster(BoosterC* booster);
    void ShowGetSkin(ShopDataC* skin);
    void ShowGetVehicle(VehicleDataC* vehicle, std::function<void()> sucess);

    void Start() override;
    void OnDestroy() override;
    void Update() override;

    static void Describe(engine::FieldList& f);

private:
    engine::Routine IEBoost(BoosterC* booster);
    void OnPlayerMove();
    void CheckFastFall();
    // The falling offers' wait: the base delay plus one increase per unanswered offer.
    void UpdateFlyDelay();
    void ShowAds(const std::string& id, const std::string& name, const std::string& desc, int price,
                 const engine::ResourcePath& avatar, std::function<void()> sucess);

    engine::EventToken moveToken;
};
ENGINE_SERIALIZABLE(BoosterManagerC);
