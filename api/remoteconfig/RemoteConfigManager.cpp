/*
 * Carries remote values from the fetch into component fields, with typed copies on the device
 * bridging the time until the fetch ends. Bind fills the fields from those copies, records their
 * defaults and calls Init; Start may call it too, and only the first call gets past
 * InitDefaultValues to the fetch. FetchComplete then runs SetData, which saves the service's
 * values, writes the bound fields and tells the subscribers. `defaults` and `bindingTargets` are
 * the state these steps share.
 */
#include "api/remoteconfig/RemoteConfigManager.h"

#include "api/ads/AdManager.h"
#include "api/ads/AdSavedKeys.h"
#include "api/remoteconfig/RemoteConfigHelper.h"
#include "api/remoteconfig/RemoteSavedKeys.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/services/RemoteConfig.h"
#include "extension/KeloLogger.h"
#include "extension/PreferenceStoreExtension.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace API::RemoteConfig {
namespace {

using engine::PlayerPrefs;
using KeloExtension::PreferenceStoreExtension;

// std::to_chars writes the shortest text that reads back as the same float, whatever the locale:
// 30.0f gives "30" and 0.1f gives "0.1".
std::string FloatText(float value) {
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return ec == std::errc() ? std::string(text, end) : "0";
}

std::string Text(const RemoteValue& value) {
    return std::visit([](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, bool>) return v ? "true" : "false";
        else if constexpr (std::is_same_v<T, int>) return std::to_string(v);
        else if constexpr (std::is_same_v<T, float>) return FloatText(v);
        else return v;
    }, value);
}

std::string AdsRemoteKey() {
    auto* ads = Ads::AdManager::Ins();
    return ads ? ads->Configs().RemoteConfigKey : Ads::AdManagerConfig{}.RemoteConfigKey;
}

} // namespace

void RemoteConfigManager::Log(const std::string& line) const {
    if (showLog) KeloExtension::KeloLogger::Log("[RemoteConfigs] " + line, engine::Color{1, 0.92f, 0.016f, 1});
}

// The type held by `defaultValue` picks the suffix to read, and the result holds that same type;
// the std::get in Bind relies on this and would throw otherwise. A float under "speed" is read
// from "speed_remote_float".
RemoteValue RemoteConfigManager::TryGetSaveValue(const std::string& key, const RemoteValue& defaultValue) {
    return std::visit([&](const auto& v) -> RemoteValue {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, bool>) return PreferenceStoreExtension::GetBool(key + RemoteSavedKeys::BoolSuffix, v);
        else if constexpr (std::is_same_v<T, int>) return PlayerPrefs::GetInt(key + RemoteSavedKeys::IntSuffix, v);
        else if constexpr (std::is_same_v<T, float>) return PlayerPrefs::GetFloat(key + RemoteSavedKeys::FloatSuffix, v);
        else return PlayerPrefs::GetString(key + RemoteSavedKeys::StringSuffix, "");
    }, defaultValue);
}

void RemoteConfigManager::AddDefault(const std::string& key, const RemoteValue& data) {
    // The first registration of a key wins; a second component binding the same key leaves the
    // recorded default as it is.
    if (defaults.contains(key)) return;
    const RemoteValue value = TryGetSaveValue(key, data);
    Log("Add default - saved value: " + key + " -- " + Text(value));
    defaults[key] = value;
}

void RemoteConfigManager::Bind(engine::Component& target, const std::vector<RemoteValueAttribute*>& values) {
    // The attribute pointers lead into the target, so a reference to it is kept beside them to
    // tell SetData whether they may still be followed.
    bindingTargets.push_back({engine::Ref<engine::Component>(&target), values});
    for (RemoteValueAttribute* attribute : values) {
        std::visit([&](auto* field) {
            using T = std::remove_pointer_t<decltype(field)>;
            *field = std::get<T>(TryGetSaveValue(attribute->Key, *field));
            AddDefault(attribute->Key, *field);
        }, attribute->target);
    }
    Init();
}

void RemoteConfigManager::Start() {
    if (autoInit) Init();
}

void RemoteConfigManager::Init() {
    // The local service has no dependencies to check or fix: it is always available.
    if (!InitDefaultValues()) return;
    engine::RemoteConfig::Get().Fetch([this] { FetchComplete(); });
}

bool RemoteConfigManager::InitDefaultValues() {
    const std::string key = AdsRemoteKey();
    // Only the first chain goes on: the key is in place once it has been here.
    if (defaults.contains(key)) return false;
    // Stored before the loop, so that the saved advert settings go to the service as a default
    // along with the rest.
    defaults[key] = PlayerPrefs::GetString(Ads::AdSavedKeys::Settings, "");
    std::map<std::string, std::string> texts;
    for (const auto& [name, value] : defaults) {
        Log("Init default: " + name + " -- " + Text(value));
        texts[name] = Text(value);
    }
    engine::RemoteConfig::Get().SetDefaults(std::move(texts));
    return true;
}

void RemoteConfigManager::FetchComplete() {
    // A failed fetch skips activation only: SetData still runs on what the service already holds,
    // so code waiting for the values is released then as well.
    if (engine::RemoteConfig::Get().LastFetchStatus() == engine::FetchStatus::Success) engine::RemoteConfig::Get().Activate();
    SetData();
}

// The field's type is not known here, so each conversion that succeeds gets its own copy; one that
// fails leaves the earlier copy under that suffix in place.
void RemoteConfigManager::TrySaveValue(const std::string& key, const std::string& value) {
    PlayerPrefs::SetString(key + RemoteSavedKeys::StringSuffix, value);
    if (auto number = engine::RemoteConfig::ToDouble(value)) {
        // Casting a double beyond float's range is undefined, so 1e39 gets no float copy; NaN
        // fails the comparison and is skipped too.
        const double limit = std::numeric_limits<float>::max();
        if (std::fabs(*number) <= limit) PlayerPrefs::SetFloat(key + RemoteSavedKeys::FloatSuffix, static_cast<float>(*number));
    }
    if (auto number = engine::RemoteConfig::ToInt(value))
        if (*number >= std::numeric_limits<int>::min() && *number <= std::numeric_limits<int>::max())
            PlayerPrefs::SetInt(key + RemoteSavedKeys::IntSuffix, static_cast<int>(*number));
    if (auto flag = engine::RemoteConfig::ToBool(value)) PreferenceStoreExtension::SetBool(key + RemoteSavedKeys::BoolSuffix, *flag);
}

void RemoteConfigManager::SetData() {
    Log("<================ Remote config fetch complete ================>");
    for (const auto& [key, value] : engine::RemoteConfig::Get().All()) {
        // A long value (a whole record) is shown by its start only.
        Log(key + ": " + (value.size() > 200 ? value.substr(0, 200) + "... (" + std::to_string(value.size()) + " bytes)" : value));
        TrySaveValue(key, value);
    }
    Log("<===============================================>");
    for (Target& target : bindingTargets) {
        if (!target.owner) continue;
        for (RemoteValueAttribute* attribute : target.values) {
            std::visit([&](auto* field) {
                using T = std::remove_pointer_t<decltype(field)>;
                if constexpr (std::is_same_v<T, bool>) *field = RemoteConfigHelper::GetBool(attribute->Key);
                else if constexpr (std::is_same_v<T, int>) *field = RemoteConfigHelper::GetInt(attribute->Key);
                else if constexpr (std::is_same_v<T, float>) *field = RemoteConfigHelper::GetFloat(attribute->Key);
                else *field = RemoteConfigHelper::GetString(attribute->Key);
            }, attribute->target);
        }
    }
    // Subscribers run before the flag turns, so they find the bound fields updated while
    // IsFetchedDatas still reads false; analytics events wait until they have finished.
    OnFetchComplete.Invoke();
    isFetchedDatas = true;
}

} // namespace API::RemoteConfig
