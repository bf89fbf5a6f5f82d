// The held quantity of one inventory item, with icons that fly into the bar when some are won.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipField.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Text.h"
#include "extension/gui/GetPointBar.h"
#include "game/data/InventoryData.h"

#include <functional>
#include <memory>

class InventoryBar : public engine::Component {
public:
    static constexpr int FlyingIcons = 5;

    InventoryData* data = nullptr;
    engine::Ref<engine::Text> quantityText;
    engine::Ref<KeloExtension::UI::GetPointBar> getPointBar;
    std::shared_ptr<engine::AudioClip> getSound;

    void UpdateQuantities();
    // Flies five icons from `position` (whatever `quantities` is); when the last lands, plays
    // `getSound`, runs `complete` and shows the quantity.
    void Get(engine::Vector3 position, int quantities, std::function<void()> complete = {});

    void Start() override;
    void OnDestroy() override;

    static void Describe(engine::FieldList& f) {
        f.field("data", &InventoryBar::data).field("quantityText", &InventoryBar::quantityText)
            .field("getPointBar", &InventoryBar::getPointBar).field("getSound", &InventoryBar::getSound);
    }

private:
    engine::EventToken quantityToken;
};
ENGINE_SERIALIZABLE(InventoryBar);
