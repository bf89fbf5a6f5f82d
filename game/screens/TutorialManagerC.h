// The first-play hint panel of the play screen: shown each time the play screen opens until the
// player closes it once, which is saved.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"

#include <string>

class TutorialManagerC : public engine::Component {
public:
    engine::Ref<engine::Button> closeButton;
    // The saved flag that the hint was closed.
    std::string showKey = "ShowTutorial";

    void CheckShow();
    void Close();

    void Start() override;

    static void Describe(engine::FieldList& f) {
        f.field("closeButton", &TutorialManagerC::closeButton).field("showKey", &TutorialManagerC::showKey);
    }

private:
    bool isShowed() const;
    void setIsShowed(bool value);
};
ENGINE_SERIALIZABLE(TutorialManagerC);
