// The slow-motion switch of the HUD: shows whether slow motion is on and flips it when tapped.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteField.h"

#include <memory>

class SlomoButtonC : public engine::Component {
public:
    engine::Ref<engine::Image> graphicImage;
    std::shared_ptr<engine::Sprite> activeSprite;
    std::shared_ptr<engine::Sprite> disableSprite;

    void Active(bool value);
    void Click();

    void Start() override;
    void OnDestroy() override;

    static void Describe(engine::FieldList& f) {
        f.field("graphicImage", &SlomoButtonC::graphicImage).field("activeSprite", &SlomoButtonC::activeSprite)
            .field("disableSprite", &SlomoButtonC::disableSprite);
    }

private:
    engine::EventToken slomoToken;
};
ENGINE_SERIALIZABLE(SlomoButtonC);
