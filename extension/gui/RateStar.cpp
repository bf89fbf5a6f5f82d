/*
 * Forwards clicks on the object's button as the star's number, read at click time, so SetStar
 * works before or after Start.
 */
#include "extension/gui/RateStar.h"

#include "engine/core/GameObject.h"

namespace KeloExtension::GUI {

void RateStar::Start() {
    getButton = GetComponent<engine::Button>();
    if (!getButton) return;
    engine::Ref<RateStar> self(this);
    getButton->onClick.Subscribe([self] {
        if (self) self->OnSelect.Invoke(self->star);
    });
}

void RateStar::SetSprite(std::shared_ptr<engine::Sprite> sprite) {
    if (!starImage) return;
    starImage->sprite = std::move(sprite);
    // Done after the swap, so that the size comes from the new sprite.
    starImage->SetNativeSize();
}

} // namespace KeloExtension::GUI
