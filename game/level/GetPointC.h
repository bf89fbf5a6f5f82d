// The base of the reward points in the lands (skin and vehicle stands): walking into one opens the
// gift screen with its reward, which the player gets for a rewarded advert or for coins.
#pragma once

#include "engine/assets/ResourcePath.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

#include <string>

class GetPointC : public engine::Component {
public:
    engine::Ref<engine::GameObject> main;        // the stand; hidden once the reward is taken
    engine::Ref<engine::GameObject> modelParent; // where the shown model is made

    virtual int Price() const = 0;
    virtual std::string ID() const = 0;
    virtual std::string Name() const = 0;
    virtual std::string Description() const = 0;
    virtual engine::ResourcePath Avatar() const = 0;
    // When the point starts.
    virtual void Init() {}
    // When the gift screen reports the reward taken.
    virtual void Get() {}

    void Start() override;
    // Its trigger callbacks act on the player alone.
    static constexpr const char* TriggerTag = "Player";
    void OnTriggerEnter(engine::Collider& other) override;

    static void Describe(engine::FieldList& f) {
        f.field("main", &GetPointC::main).field("modelParent", &GetPointC::modelParent);
    }

protected:
    void SetShown(bool shown);
    engine::Transform& ModelParent() { return modelParent ? modelParent->transform() : transform(); }
};
