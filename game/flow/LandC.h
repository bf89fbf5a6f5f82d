// The root of every land template: its catalogue entry, where the player starts and ends in it,
// the volume covering it that records the land as the standing land, and its transporters,
// which are sent home whenever the player enters the land.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "game/data/LandDataC.h"

#include <string_view>
#include <vector>

class PlayerEnterTriggerC;
class TransporterC;

class LandC : public engine::Component {
public:
    bool isFirstLand = false;
    LandDataC* data = nullptr;
    engine::Ref<engine::GameObject> playerStartPosition;
    engine::Ref<engine::GameObject> endPosition; // optional: the top of the land
    engine::Ref<PlayerEnterTriggerC> trigger;
    std::vector<engine::Ref<TransporterC>> transporters;

    LandDataC* Data() const { return data; }
    // The start point's transform; the land's own when the template names none.
    engine::Transform& PlayerStartPosition();
    engine::Transform& EndPoint();
    bool IsMine(std::string_view landID) const;
    bool IsMine(const LandDataC& other) const { return IsMine(other.ID); }

    void Start() override;
    void OnDestroy() override;

    static void Describe(engine::FieldList& f);

private:
    void OnPlayerEnter();

    engine::EventToken enterToken;
};
ENGINE_SERIALIZABLE(LandC);
