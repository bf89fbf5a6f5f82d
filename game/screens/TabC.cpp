/*
 * Click only hands the tab to OnSelect; its look and list change when Select or Deselect is
 * called.
 */
#include "game/screens/TabC.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

void TabC::Start() {
    if (auto* button = GetComponent<engine::Button>()) {
        engine::Ref<TabC> self(this);
        button->onClick.Subscribe([self] {
            if (self) self->Click();
        });
    }
    if (titleText) titleText->SetText(title);
}

void TabC::Click() {
    if (!isSelected && OnSelect) OnSelect(this);
}

void TabC::ShowSelected(bool value) {
    isSelected = value;
    const size_t look = value ? 1 : 0;
    // With fewer than two sprites set, the selected look is skipped and the background keeps the
    // sprite it has.
    if (bgImage && look < bgSprites.size()) bgImage->sprite = bgSprites[look];
    if (listItem) listItem->gameObject().SetActive(value);
}

void TabC::Select() {
    ShowSelected(true);
    if (listItem) listItem->SetUp();
}

void TabC::Deselect() {
    ShowSelected(false);
    if (listItem) listItem->Clear();
}
