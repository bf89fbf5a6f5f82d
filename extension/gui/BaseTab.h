// One tab of a tab group: shows whether it is selected and asks the group to select it when an
// unselected tab is clicked.
#pragma once

#include "engine/assets/FieldList.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

template <class TData>
class BaseTab : public engine::Component {
public:
    // For concrete tabs to call from their own `Describe`.
    static void Describe(engine::FieldList& f) {
        f.field("titleText", &BaseTab::titleText)
            .field("bgImage", &BaseTab::bgImage)
            .field("selectedSprite", &BaseTab::selectedSprite)
            .field("unselectedSprite", &BaseTab::unselectedSprite)
            .field("setBGNativeSize", &BaseTab::setBGNativeSize);
    }

    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Image> bgImage;
    std::shared_ptr<engine::Sprite> selectedSprite;
    std::shared_ptr<engine::Sprite> unselectedSprite;
    bool setBGNativeSize = false;
    bool isSelected = false;
    TData Data{};
    engine::Event<BaseTab*> OnSelect;

    void Start() override {
        if (auto* button = GetComponent<engine::Button>()) {
            engine::Ref<BaseTab> self(this);
            button->onClick.Subscribe([self] {
                if (self) self->OnClick();
            });
        }
    }

    virtual void OnClick() {
        if (!isSelected) OnSelect.Invoke(this);
    }
    virtual void SetData(const TData& data) { Data = data; }

    void SetSelect(bool isSelect) {
        isSelected = isSelect;
        if (!bgImage) return;
        bgImage->sprite = isSelect ? selectedSprite : unselectedSprite;
        if (setBGNativeSize) bgImage->SetNativeSize();
    }
    // An underscore in a title starts a new line.
    void SetTitle(const std::string& title) {
        std::string text = title;
        for (char& c : text)
            if (c == '_') c = '\n';
        if (titleText) titleText->SetText(text);
    }
};
