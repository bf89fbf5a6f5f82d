// The game's values that the remote configuration can change.
#pragma once

#include "api/remoteconfig/RemoteDefaults.h"
#include "api/remoteconfig/RemoteValueAttribute.h"
#include "engine/assets/TypeRegistry.h"
#include "extension/Singleton.h"

#include <vector>

namespace API::RemoteConfig {

class AppRemoteDatas : public KeloExtension::Singleton<AppRemoteDatas> {
public:
    std::vector<RemoteValueAttribute*> remoteValues;

    // The new-land screen may offer the rating screen.
    bool UseRate = RemoteDefaults::UseRate;
    RemoteValueAttribute useRateKey{remoteValues, "use_rate", UseRate};
    // Seconds before the first flying-vehicle offer to a falling player, and the wait added per
    // offer already shown.
    float TimeDelayShowFlyVehicle = RemoteDefaults::TimeDelayShowFlyVehicle;
    RemoteValueAttribute timeDelayShowFlyVehicleKey{remoteValues, "time_delay_show_fly_vehicle", TimeDelayShowFlyVehicle};
    float TimeDelayShowFlyVehicleIncrease = RemoteDefaults::TimeDelayShowFlyVehicleIncrease;
    RemoteValueAttribute timeDelayShowFlyVehicleIncreaseKey{remoteValues, "time_delay_show_fly_vehicle_increase",
                                                            TimeDelayShowFlyVehicleIncrease};

    AppRemoteDatas() = default;
    // A clone marks its own fields: the markings are made afresh, the values copied.
    AppRemoteDatas(const AppRemoteDatas& other)
        : Singleton(other), UseRate(other.UseRate), TimeDelayShowFlyVehicle(other.TimeDelayShowFlyVehicle),
          TimeDelayShowFlyVehicleIncrease(other.TimeDelayShowFlyVehicleIncrease) {}

    // Binds itself to the scene's remote configuration manager, when there is one.
    void SetUp() override;

    static void Describe(engine::FieldList& f) {
        f.field("UseRate", &AppRemoteDatas::UseRate)
            .field("TimeDelayShowFlyVehicle", &AppRemoteDatas::TimeDelayShowFlyVehicle)
            .field("TimeDelayShowFlyVehicleIncrease", &AppRemoteDatas::TimeDelayShowFlyVehicleIncrease);
    }
};
ENGINE_SERIALIZABLE(AppRemoteDatas);

} // namespace API::RemoteConfig
