/*
 * Keeps the shown quantity in step with the inventory by listening for its changes, and refreshes
 * it again when won icons have landed.
 */
#include "game/screens/InventoryBar.h"

#include "extension/audio/AudioManager.h"

#include <string>

void InventoryBar::Start() {
    UpdateQuantities();
    quantityToken = InventoryData::OnChangeQuantity.Subscribe([this](InventoryData* changed, bool) {
        if (changed && data && changed->ID == data->ID) UpdateQuantities();
    });
}

// The handler holds a bare `this`, so it must be removed before the bar goes.
void InventoryBar::OnDestroy() { InventoryData::OnChangeQuantity.Unsubscribe(quantityToken); }

void InventoryBar::UpdateQuantities() {
    if (quantityText && data) quantityText->SetText(std::to_string(data->Quantity()));
}

void InventoryBar::Get(engine::Vector3 position, int /*quantities*/, std::function<void()> complete) {
    engine::Ref<InventoryBar> self(this);
    auto arrived = [self, complete = std::move(complete)] {
        if (!self) return;
        if (auto* audio = KeloExtension::Audio::AudioManager::Ins(); audio && self->getSound) audio->PlaySFX(self->getSound);
        // Runs before the refresh, so a quantity that `complete` changes is already counted in the
        // text.
        if (complete) complete();
        self->UpdateQuantities();
    };
    if (getPointBar) getPointBar->Get(FlyingIcons, position, {}, arrived);
    else arrived();
}
