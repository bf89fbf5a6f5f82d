// A watch-ad pad: stepping on it presses its button down, and a full press plays a rewarded
// advert ("get_" and the pad's ID) whose reward is the pad's coins. Stepping off lets the button
// back up and cancels a press that has not finished.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"

#include <string>

class WatchAdsTriggerC : public engine::Component {
public:
    engine::Ref<engine::GameObject> button;
    engine::Vector3 startPos{0, 0, 0}; // the button's local position at rest
    engine::Vector3 clickPos{0, 0, 0}; // and pressed
    float timeDo = 0.3f;               // seconds of each move
    int coinReward = 0;                // coins given for a fully watched advert
    // Raised after a fully watched advert.
    engine::Event<> OnWatchSucess;

    const std::string& ID() const { return id; }
    void SetID(std::string value) { id = std::move(value); }

    void Start() override;
    // Its trigger callbacks act on the player alone.
    static constexpr const char* TriggerTag = "Player";
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Describe(engine::FieldList& f) {
        f.field("button", &WatchAdsTriggerC::button)
            .field("startPos", &WatchAdsTriggerC::startPos)
            .field("clickPos", &WatchAdsTriggerC::clickPos)
            .field("timeDo", &WatchAdsTriggerC::timeDo)
            .field("coinReward", &WatchAdsTriggerC::coinReward).Range(0, 1000000)
            .property("ID", &WatchAdsTriggerC::ID, &WatchAdsTriggerC::SetID);
    }

private:
    void ResetButton();
    void MoveButton(const engine::Vector3& to);

    std::string id;
    engine::tween::Tween buttonTween;
};
ENGINE_SERIALIZABLE(WatchAdsTriggerC);
