// The default values of the remote settings the game reads, used until remote configuration
// exists.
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
