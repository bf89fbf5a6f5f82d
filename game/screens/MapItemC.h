// One row of the world map: a land's picture and name (or "???" while it is locked), a marker on
// the land the player stands on, and a teleport offer to every other open land. Rows alternate
// sides, so the map climbs in a zig-zag.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteField.h"
#include "engine/ui/Text.h"
#include "extension/gui/ItemView.h"
#include "game/screens/RewardButtonC.h"

#include <memory>
#include <vector>

class LandDataC;

class MapItemC : public KeloExtension::GUI::ItemView<LandDataC*> {
public:
    // 0: a normal land, 1: a big land.
    std::vector<std::shared_ptr<engine::Sprite>> bgSprites;
    float teleportPositionX = 0;
    float teleportPositionBigX = 0;
    float bgPositionX = 0;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::Image> avatarImage;
    engine::Ref<RewardButtonC> teleportButton;
    engine::Ref<engine::GameObject> lockedGroup;
    engine::Ref<engine::GameObject> currentPointer;
    engine::Color lockColor{0.25f, 0.25f, 0.3f, 1};
    // The land's place in the course, counted from 1, on its picture.
    engine::Ref<engine::Text> numberText;

    void SetData(LandDataC* const& land, int index) override;
    // The teleport offer was paid: close the map and send the player to this land.
    void OnTeleport();

    void Start() override;

    static void Describe(engine::FieldList& f) {
        f.field("bgSprites", &MapItemC::bgSprites)
            .field("teleportPositionX", &MapItemC::teleportPositionX).Range(-4000, 4000)
            .field("teleportPositionBigX", &MapItemC::teleportPositionBigX).Range(-4000, 4000)
            .field("bgPositionX", &MapItemC::bgPositionX).Range(-4000, 4000)
            .field("nameText", &MapItemC::nameText).field("bgImage", &MapItemC::bgImage)
            .field("avatarImage", &MapItemC::avatarImage).field("teleportButton", &MapItemC::teleportButton)
            .field("lockedGroup", &MapItemC::lockedGroup).field("currentPointer", &MapItemC::currentPointer)
            .field("lockColor", &MapItemC::lockColor).field("numberText", &MapItemC::numberText);
    }
};
ENGINE_SERIALIZABLE(MapItemC);
