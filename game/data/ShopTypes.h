// The small enumerations of the shop catalogue, with the names content may use for them.
#pragma once

#include <utility>

enum class HatSlot { Hat = 0, Glass = 1 };
// The animation family of a vehicle.
enum class VehicleType { Foot = 0, HoverBike = 1, Scooter = 2, Pattin = 3, Jetpack = 4 };
// Which attachment points of the character model a vehicle's parts use.
enum class VehicleSlot { Normal = 0, Foot = 1, Jetpack = 2, HoverBike = 3 };
// How a shop entry is bought on the shop screens.
enum class BuyType { Coin = 0, Ads = 1 };

inline const auto& EnumNames(HatSlot) {
    static constexpr std::pair<const char*, HatSlot> names[] = {{"Hat", HatSlot::Hat}, {"Glass", HatSlot::Glass}};
    return names;
}
inline const auto& EnumNames(VehicleType) {
    static constexpr std::pair<const char*, VehicleType> names[] = {
        {"Foot", VehicleType::Foot}, {"HoverBike", VehicleType::HoverBike}, {"Scooter", VehicleType::Scooter},
        {"Pattin", VehicleType::Pattin}, {"Jetpack", VehicleType::Jetpack}};
    return names;
}
inline const auto& EnumNames(VehicleSlot) {
    static constexpr std::pair<const char*, VehicleSlot> names[] = {
        {"Normal", VehicleSlot::Normal}, {"Foot", VehicleSlot::Foot}, {"Jetpack", VehicleSlot::Jetpack},
        {"HoverBike", VehicleSlot::HoverBike}};
    return names;
}
inline const auto& EnumNames(BuyType) {
    static constexpr std::pair<const char*, BuyType> names[] = {{"Coin", BuyType::Coin}, {"Ads", BuyType::Ads}};
    return names;
}
