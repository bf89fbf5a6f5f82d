/*
 * Hands the marked fields to the configuration manager at set-up; with no manager they keep their
 * present values.
 */
#include "api/remoteconfig/AppRemoteDatas.h"

#include "api/remoteconfig/RemoteConfigManager.h"

namespace API::RemoteConfig {

void AppRemoteDatas::SetUp() {
    Singleton::SetUp();
    if (RemoteConfigManager* manager = RemoteConfigManager::Ins()) manager->Bind(*this, remoteValues);
}

} // namespace API::RemoteConfig
