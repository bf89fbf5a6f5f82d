// One star of the rating pop-up: a click reports its number.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <memory>

namespace KeloExtension::GUI {

class RateStar : public engine::Component {
public:
    static void Describe(engine::FieldList& f) {
        f.field("starImage", &RateStar::starImage).field("getButton", &RateStar::getButton).field("star", &RateStar::star).Range(0, 100);
    }

    engine::Ref<engine::Image> starImage;
    engine::Ref<engine::Button> getButton;
    int star = 0;
    engine::Event<int> OnSelect;

    void Start() override;
    void SetStar(int number) { star = number; }
    // At the sprite's native size.
    void SetSprite(std::shared_ptr<engine::Sprite> sprite);
};
ENGINE_SERIALIZABLE(RateStar);

} // namespace KeloExtension::GUI
