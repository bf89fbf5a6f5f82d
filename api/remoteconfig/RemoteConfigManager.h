// Brings tuning values from the remote configuration service into plain fields of components.
// A bound field first takes the copy saved on the device (so the last fetched value holds from
// the first frame), registers its value as the service's default, and after the fetch takes the
// fetched (or, offline, the default) value. Every value the service holds is saved as typed
// copies under key + "_remote_string", "_remote_float", "_remote_int" and "_remote_bool".
#pragma once

#include "api/remoteconfig/RemoteValueAttribute.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "extension/Singleton.h"

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace API::RemoteConfig {

using RemoteValue = std::variant<bool, int, float, std::string>;

class RemoteConfigManager : public KeloExtension::Singleton<RemoteConfigManager> {
public:
    bool showLog = true;
    bool autoInit = true;
    // The fetched (or, offline, the cached and default) values have been applied.
    static inline engine::Event<> OnFetchComplete;
    std::map<std::string, RemoteValue> defaults;

    bool IsFetchedDatas() const { return isFetchedDatas; }

    // `values` are the marked fields of `target`; they follow the remote values from now on.
    void Bind(engine::Component& target, const std::vector<RemoteValueAttribute*>& values);
    void Init();
    void AddDefault(const std::string& key, const RemoteValue& data);
    static RemoteValue TryGetSaveValue(const std::string& key, const RemoteValue& defaultValue);

    void Start() override;

    static void Describe(engine::FieldList& f) {
        f.field("showLog", &RemoteConfigManager::showLog).field("autoInit", &RemoteConfigManager::autoInit);
    }

private:
    struct Target {
        engine::Ref<engine::Component> owner;
        std::vector<RemoteValueAttribute*> values;
    };
    bool InitDefaultValues();
    void FetchComplete();
    void SetData();
    void TrySaveValue(const std::string& key, const std::string& value);
    void Log(const std::string& line) const;

    std::vector<Target> bindingTargets;
    bool isFetchedDatas = false;
};
ENGINE_SERIALIZABLE(RemoteConfigManager);

} // namespace API::RemoteConfig
