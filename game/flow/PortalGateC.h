// A portal to the next or the previous world: it loads its world and puts the player at the
// start of the first land (next) or at the end point of the last land (previous). Used once per
// creation of its land.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/audio/AudioClipField.h"
#include "engine/physics/Collider.h"
#include "game/data/WorldDatasC.h"
#include "engine/render/TextMesh.h"

#include <memory>
#include <string>
#include <utility>

enum class PortalGateType { Next = 0, Previous = 1 };
inline const auto& EnumNames(PortalGateType) {
    static constexpr std::pair<const char*, PortalGateType> names[] = {{"Next", PortalGateType::Next},
                                                                       {"Previous", PortalGateType::Previous}};
    return names;
}

class PortalGateC : public engine::Component {
public:
    WorldDatasC* destinationWorld = nullptr;
    PortalGateType type = PortalGateType::Next;
    std::shared_ptr<engine::AudioClip> teleportSound;
    engine::Ref<engine::TextMesh> titleText;

    std::string GetTitle() const;
    // Read when called: after a world load it is a point of the newly loaded world. None while
    // no land is loaded.
    engine::Transform* GetDestination() const;

    void Start() override;
    // Its trigger callbacks act on the player alone.
    static constexpr const char* TriggerTag = "Player";
    void OnTriggerEnter(engine::Collider& other) override;

    // Content names `type` "portalType": "type" names the component itself.
    static void Describe(engine::FieldList& f) {
        f.field("destinationWorld", &PortalGateC::destinationWorld)
            .field("portalType", &PortalGateC::type)
            .field("teleportSound", &PortalGateC::teleportSound)
            .field("titleText", &PortalGateC::titleText);
    }

private:
    static engine::Transform* DestinationOf(PortalGateType type);
};
ENGINE_SERIALIZABLE(PortalGateC);
