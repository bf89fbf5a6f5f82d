#include "extension/RecylableObject.h"

#include "engine/core/GameObject.h"
#include "extension/PoolObjects.h"

namespace KeloExtension {

const std::string& RecylableObject::PoolName() const { return poolName.empty() ? gameObject().Name() : poolName; }

void RecylableObject::Recyle() {
    if (isInPool) return;
    PoolObjects::Ins()->Destroy(this);
    OnRecyle();
}

void RecylableObject::OnSpawn() {
    // The wait belongs to this object: parking deactivates it, which ends the wait.
    if (isAutoRecyle) StartCoroutine(AutoRecyle());
}

engine::Routine RecylableObject::AutoRecyle() {
    co_await engine::WaitForSeconds(timeAutoRecyle);
    Recyle();
}

} // namespace KeloExtension
