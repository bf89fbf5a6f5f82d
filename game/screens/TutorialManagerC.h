// The first-play hint panel of the play screen: shown in the course's first world each time the
// play screen opens, until the player closes it or has both walked and jumped; either is saved and
// the hint never shows again. It stays out of every later world, and lets touches through to the
// joystick and the view around its button.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Button.h"

#include <string>

class LandDataC;

class TutorialManagerC : public engine::Component {
public:
    engine::Ref<engine::Button> closeButton;
    // The saved flag that the hint was closed.
    std::string showKey = "ShowTutorial";

    void CheckShow();
    void Close();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void Describe(engine::FieldList& f) {
        f.field("closeButton", &TutorialManagerC::closeButton).field("showKey", &TutorialManagerC::showKey);
    }

private:
    bool isShowed() const;
    void setIsShowed(bool value);
    // The standing land lies in the course's first world (the hub).
    static bool InFirstWorld(const LandDataC* standing);

    bool moved = false;
    bool jumped = false;
    engine::EventToken moveToken, landToken;
};
ENGINE_SERIALIZABLE(TutorialManagerC);
