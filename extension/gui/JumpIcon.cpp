/*
 * Hands the picture to the shared sprite helper, which also sizes the image.
 */
#include "extension/gui/JumpIcon.h"

#include "extension/gui/CanvasUIExtension.h"

void JumpIcon::SetIcon(std::shared_ptr<engine::Sprite> icon) {
    KeloExtension::CanvasUIExtension::SetSprite(iconImage.Get(), std::move(icon));
}
