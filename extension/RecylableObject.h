// The base of every object that is handed out by `PoolObjects` and parked there again instead of
// being destroyed (character models, hats, effects, coins, markers). A deriving component that
// overrides `OnSpawn` calls the base first.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Component.h"

#include <string>

namespace KeloExtension {

class RecylableObject : public engine::Component {
public:
    bool isAutoRecyle = false;   // return to the pool by itself `timeAutoRecyle` after each spawn
    float timeAutoRecyle = 0;    // seconds of the game clock
    std::string poolName;        // the pool key on copies; empty on templates

    // The pool key: `poolName`, or the object's name for a template.
    const std::string& PoolName() const;
    void SetPoolName(std::string name) { poolName = std::move(name); }
    bool IsInPool() const { return isInPool; }
    void SetIsInPool(bool value) { isInPool = value; }

    // Parks this object in the pool; nothing when it is parked already.
    void Recyle();

    // Called after every hand-out.
    virtual void OnSpawn();
    // Called after every parking.
    virtual void OnRecyle() {}

    static void Describe(engine::FieldList& f) {
        f.field("isAutoRecyle", &RecylableObject::isAutoRecyle).field("timeAutoRecyle", &RecylableObject::timeAutoRecyle).Range(0, engine::MaxContentSeconds);
    }

private:
    engine::Routine AutoRecyle();

    bool isInPool = false;
};
ENGINE_SERIALIZABLE(RecylableObject);

} // namespace KeloExtension
