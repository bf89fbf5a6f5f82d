// Marks a field as following a remote value, in one line beside the field:
//
//   float TimeDelayShowFlyVehicle = 30;
//   RemoteValueAttribute timeDelayShowFlyVehicleKey{remoteValues, "time_delay_show_fly_vehicle", TimeDelayShowFlyVehicle};
//
// where `remoteValues` is the object's `std::vector<RemoteValueAttribute*>`, declared before the
// marked fields and handed to `RemoteConfigManager::Bind`. Fields are bool, int, float or string.
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace API::RemoteConfig {

class RemoteValueAttribute {
public:
    using Field = std::variant<bool*, int*, float*, std::string*>;

    template <class T>
    RemoteValueAttribute(std::vector<RemoteValueAttribute*>& list, std::string key, T& field)
        : Key(std::move(key)), target(&field) {
        list.push_back(this);
    }
    RemoteValueAttribute(const RemoteValueAttribute&) = delete;
    RemoteValueAttribute& operator=(const RemoteValueAttribute&) = delete;

    const std::string Key;
    const Field target;
};

} // namespace API::RemoteConfig
