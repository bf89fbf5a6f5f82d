// The built-in values of the remote settings, before any remote or saved value.
#pragma once

namespace API::RemoteConfig {

struct RemoteDefaults {
    // Whether the new-land screen may offer the rating pop-up.
    static constexpr bool UseRate = true;
    // Seconds between flying-vehicle offers to a falling player, and the growth per declined one.
    static constexpr float TimeDelayShowFlyVehicle = 30.0f;
    static constexpr float TimeDelayShowFlyVehicleIncrease = 30.0f;
};

} // namespace API::RemoteConfig
