// A flying reward icon: a pooled UI object whose inner image shows the picture of what was won
// while it flies into its counter.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "extension/RecylableObject.h"

#include <memory>

class JumpIcon : public KeloExtension::RecylableObject {
public:
    engine::Ref<engine::Image> iconImage;

    // Shows `icon` at its native size.
    void SetIcon(std::shared_ptr<engine::Sprite> icon);

    static void Describe(engine::FieldList& f) {
        RecylableObject::Describe(f);
        f.field("iconImage", &JumpIcon::iconImage);
    }
};
ENGINE_SERIALIZABLE(JumpIcon);
